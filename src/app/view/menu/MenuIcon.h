#pragma once
// The base of the options-menu icons: a one-frame clip of menuicons.svg named
// after the icon's class. The icons add nothing of their own. They live in
// namespace menu: the message box has an icon class called HelpIcon too.

#include "runtime/display/MovieClip.h"

namespace menu {

class MenuIcon : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/menuicons.svg");

    ~MenuIcon() override;

protected:
    MenuIcon(const QString& symbol, QGraphicsItem* parent);
};

} // namespace menu
