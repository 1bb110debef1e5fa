/*
 * Paints the cell as an unfilled ring in the frame's colour, centred at (6, 5).
 */
#include "DylNum.h"

#include <QPainter>

DylNum::DylNum(QGraphicsItem* parent) : DerivedRoadNum(parent) {}

void DylNum::paintFrame(QPainter* painter, int frame)
{
    painter->setPen(QPen(colourOf(frame), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(1.75, 0.75, 8.5, 8.5));
}
