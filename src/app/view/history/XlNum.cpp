/*
 * Paints one filled dot without an outline, its colour chosen by the frame number.
 */
#include "XlNum.h"

#include <QPainter>

XlNum::XlNum(QGraphicsItem* parent) : DerivedRoadNum(parent) {}

void XlNum::paintFrame(QPainter* painter, int frame)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colourOf(frame));
    painter->drawEllipse(QRectF(1, 0, 10, 10));
}
