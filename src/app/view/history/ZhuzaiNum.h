#pragma once
// A bead plate cell: a glossy bead in the winner's colour (player 1-4, banker
// 5-8, tie 9-12) with a red dot at the top left for a banker pair and a blue dot
// at the bottom right for a player pair. Drawn 32 across; the plate shows it at
// 23. Step 24 pixels.

#include "BaseNum.h"

class ZhuzaiNum : public BaseNum
{
    Q_OBJECT
public:
    static constexpr int CELL_STEP = 24;
    static constexpr qreal BEAD_SIZE = 32;

    explicit ZhuzaiNum(QGraphicsItem* parent = nullptr);

    void setData(const Record& record) override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
