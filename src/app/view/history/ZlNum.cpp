#include "ZlNum.h"

#include "CellFrames.h"

#include <QPainter>

namespace {
QColor colourOf(int frame)
{
    return frame == 2 ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0xff, 0x00);
}
} // namespace

ZlNum::ZlNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::DERIVED_FRAMES, QSizeF(CELL_STEP, CELL_STEP), parent)
{}

void ZlNum::SetData(int value)
{
    gotoAndStop(value);
}

void ZlNum::setXx(double column)
{
    BaseNum::setXx(column);
    setX(column * CELL_STEP);
}

void ZlNum::setYy(double row)
{
    BaseNum::setYy(row);
    setY(row * CELL_STEP);
}

void ZlNum::paintFrame(QPainter* painter, int frame)
{
    QPen pen(colourOf(frame), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(7.5, 0.5), QPointF(0.5, 7.5));
}
