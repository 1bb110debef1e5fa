#include "XlNum.h"

#include "CellFrames.h"

#include <QPainter>

namespace {
QColor colourOf(int frame)
{
    return frame == 2 ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0xff, 0x00);
}
} // namespace

XlNum::XlNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::DERIVED_FRAMES, QSizeF(CELL_STEP, CELL_STEP), parent)
{}

void XlNum::SetData(int value)
{
    gotoAndStop(value);
}

void XlNum::setXx(double column)
{
    BaseNum::setXx(column);
    setX(column * CELL_STEP);
}

void XlNum::setYy(double row)
{
    BaseNum::setYy(row);
    setY(row * CELL_STEP);
}

void XlNum::paintFrame(QPainter* painter, int frame)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colourOf(frame));
    painter->drawEllipse(QRectF(1, 0, 10, 10));
}
