#pragma once
// A small road cell: a filled dot about 10 across.

#include "DerivedRoadNum.h"

class XlNum : public DerivedRoadNum
{
    Q_OBJECT
public:
    explicit XlNum(QGraphicsItem* parent = nullptr);

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
