#pragma once
// A cockroach road cell: a short slash from top right to bottom left, about 7 by 7, drawn with a 1.5 line.
// Frame 1 green, frame 2 red. Step 12 pixels.

#include "BaseNum.h"

class ZlNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 12;

    explicit ZlNum(QGraphicsItem* parent = nullptr);

    // Shows the road's value: 1 green, 2 red.
    void SetData(int value);
    void setXx(double column) override;
    void setYy(double row) override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
