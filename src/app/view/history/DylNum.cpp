#include "DylNum.h"

#include "CellFrames.h"

#include <QPainter>

namespace {
QColor colourOf(int frame)
{
    return frame == 2 ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0xff, 0x00);
}
} // namespace

DylNum::DylNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::DERIVED_FRAMES, QSizeF(CELL_STEP, CELL_STEP), parent)
{}

void DylNum::SetData(int value)
{
    gotoAndStop(value);
}

void DylNum::setXx(double column)
{
    BaseNum::setXx(column);
    setX(column * CELL_STEP);
}

void DylNum::setYy(double row)
{
    BaseNum::setYy(row);
    setY(row * CELL_STEP);
}

void DylNum::paintFrame(QPainter* painter, int frame)
{
    painter->setPen(QPen(colourOf(frame), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(1.75, 0.75, 8.5, 8.5));
}
