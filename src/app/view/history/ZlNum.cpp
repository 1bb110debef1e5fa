/*
 * Paints one slash with rounded ends, its colour chosen by the frame number.
 */
#include "ZlNum.h"

#include <QPainter>

ZlNum::ZlNum(QGraphicsItem* parent) : DerivedRoadNum(parent) {}

void ZlNum::paintFrame(QPainter* painter, int frame)
{
    QPen pen(colourOf(frame), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(7.5, 0.5), QPointF(0.5, 7.5));
}
