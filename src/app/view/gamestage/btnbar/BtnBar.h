#pragma once
// The tab bar at the bottom of the game screen: the tab window (BtnBarMC) scaled
// so that its 320 units span the bar's width; the bar is as high as its art at
// that scale, 2 x ceil(w x 65 / 640). Dispatches the GameEvent "onSelectIndex"
// with the middle tab's index (0 betting, 1 cards, 2 history) once per finished
// slide. Main thread only.

#include "runtime/ui/UIComponent.h"

class BtnBarMC;

class BtnBar : public rt::UIComponent
{
    Q_OBJECT
public:
    static inline const QString ON_SELECT_INDEX = QStringLiteral("onSelectIndex");

    explicit BtnBar(QGraphicsItem* parent = nullptr);
    ~BtnBar() override;

    // The bar's height at width w.
    qreal heightFor(qreal w) const;

    void scrollRight();
    void scrollLeft();

    BtnBarMC* mc;
    // The strip art's natural size, not limited by the window (640 x 65).
    qreal s_w;
    qreal s_h;

protected:
    // The layout asks the height for the width it gives; the height it then gives is not used.
    qreal measureHeightForWidth(qreal w) const override { return heightFor(w); }
    void updateDisplayList(qreal w, qreal h) override;

private:
    void onSelect();
};
