#pragma once
// A cell of a derived road (big eye road, small road, cockroach road): its
// frame is the road's value, 1 green and 2 red, given with SetData. Step 12
// pixels. The three roads' cells differ only in the mark they draw.

#include "BaseNum.h"

class DerivedRoadNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 12;

    // Shows the road's value: 1 green, 2 red.
    void SetData(int value);

protected:
    explicit DerivedRoadNum(QGraphicsItem* parent);
    static QColor colourOf(int frame);
};
