#pragma once
// A big road cell: a shaded disc in the winner's colour with the winning point
// as a white numeral (frames in CellFrames: banker 1-10, player 11-20, tie 21-30,
// and 31-33 for a point that cannot be shown). Step 24 pixels.

#include "BaseNum.h"

class DaluNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 24;

    explicit DaluNum(QGraphicsItem* parent = nullptr);

    void setData(const Record& record) override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
