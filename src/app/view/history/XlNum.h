#pragma once
// A small road cell: a filled dot about 10 across. Frame 1 green, frame 2 red. Step 12 pixels.

#include "BaseNum.h"

class XlNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 12;

    explicit XlNum(QGraphicsItem* parent = nullptr);

    // Shows the road's value: 1 green, 2 red.
    void SetData(int value);
    void setXx(double column) override;
    void setYy(double row) override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
