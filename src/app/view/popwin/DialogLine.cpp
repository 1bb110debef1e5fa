/*
 * Draws a fixed-height stroke over the width the layout gives: it measures 0 wide, asks for 100
 * percent and takes no mouse buttons.
 */
#include "DialogLine.h"

#include <QPainter>

DialogLine::DialogLine(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setPercentWidth(100);
}

DialogLine::~DialogLine() = default;

void DialogLine::measure()
{
    setMeasuredSize(0, kWeightPx);
}

void DialogLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(0, 0, width(), kWeightPx), QColor::fromRgb(kColor));
}
