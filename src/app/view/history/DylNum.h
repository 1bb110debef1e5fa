#pragma once
// A big eye road cell: a ring about 10 across drawn with a 1.5 line.

#include "DerivedRoadNum.h"

class DylNum : public DerivedRoadNum
{
    Q_OBJECT
public:
    explicit DylNum(QGraphicsItem* parent = nullptr);

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
