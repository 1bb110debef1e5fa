#pragma once
// The tab bar's window: the fixed backdrop and the sliding strip, clipped to
// 320 by 65 units. Passes slides to the strip and, when one ends, keeps the
// middle tab's index in selectedIndex (NaN until the first slide has ended)
// and dispatches "onSelectIndex". Main thread only.

#include "runtime/display/Sprite.h"

#include <limits>

class BtnBarBtns;

class BtnBarMC : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString ON_SELECT_INDEX = QStringLiteral("onSelectIndex");
    static constexpr QRectF kWindow{0, 0, 320, 65};

    explicit BtnBarMC(QGraphicsItem* parent = nullptr);
    ~BtnBarMC() override;

    void scrollRight();
    void scrollLeft();

    BtnBarBtns* bar;
    double selectedIndex = std::numeric_limits<double>::quiet_NaN();

protected:
    // The window: what lies outside it is not drawn and takes no touches.
    QRectF ownBounds() const override { return kWindow; }

private:
    void onSelectIndex();
};
