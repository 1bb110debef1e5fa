#pragma once
// A cockroach road cell: a short slash from top right to bottom left, about 7 by 7, drawn with a 1.5 line.

#include "DerivedRoadNum.h"

class ZlNum : public DerivedRoadNum
{
    Q_OBJECT
public:
    explicit ZlNum(QGraphicsItem* parent = nullptr);

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
