#pragma once
// The title bar at the top of the game screen: the ActionBar art scaled to the
// bar's width, ceil(w x 24 / 320) high. Shows the user name, the balance and
// the shoe-hand number (filled from Param when built) and dispatches "onMenu"
// when its setup button is clicked. Main thread only.

#include "runtime/ui/UIComponent.h"

class ActionBar;

class TitleBar : public rt::UIComponent
{
    Q_OBJECT
public:
    static inline const QString ON_MENU = QStringLiteral("onMenu");

    explicit TitleBar(QGraphicsItem* parent = nullptr);
    ~TitleBar() override;

    // The bar's height at width w.
    qreal heightFor(qreal w) const;

    void setUserName(const QString& text);
    void setPoint(const QString& text);
    void setRound(const QString& text);

    ActionBar* mc;
    qreal s_w;
    qreal s_h;

protected:
    // The layout asks the height for the width it gives; the height it then gives is not used.
    qreal measureHeightForWidth(qreal w) const override { return heightFor(w); }
    void updateDisplayList(qreal w, qreal h) override;

private:
    void onMenu();
};
