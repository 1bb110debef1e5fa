#pragma once
// The base of the options-menu icons: a one-frame clip of menuicons.svg named
// after the icon's class, drawn for DPI 160 and shown larger on denser screens
// by the theme's "iconScale" for MenuIcon, like the labels beside them. The
// icons add nothing of their own. They live in namespace menu: the message box
// has an icon class called HelpIcon too.

#include "runtime/display/MovieClip.h"

namespace menu {

class MenuIcon : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/menuicons.svg");
    static inline const QString ICON_SCALE = QStringLiteral("iconScale");
    static inline const QString THEME_TYPE = QStringLiteral("MenuIcon");

    ~MenuIcon() override;

protected:
    MenuIcon(const QString& symbol, QGraphicsItem* parent);
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};

} // namespace menu
