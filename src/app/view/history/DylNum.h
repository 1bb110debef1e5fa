#pragma once
// A big eye road cell: a ring about 10 across drawn with a 1.5 line. Frame 1 green, frame 2 red. Step 12
// pixels.

#include "BaseNum.h"

class DylNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 12;

    explicit DylNum(QGraphicsItem* parent = nullptr);

    // Shows the road's value: 1 green, 2 red.
    void SetData(int value);
    void setXx(double column) override;
    void setYy(double row) override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
