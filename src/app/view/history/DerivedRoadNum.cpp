/*
 * Base of the derived roads' cells: the value given to SetData becomes the clip's frame, which
 * selects the colour.
 */
#include "DerivedRoadNum.h"

#include "CellFrames.h"

DerivedRoadNum::DerivedRoadNum(QGraphicsItem* parent)
    : BaseNum(CellFrames::DERIVED_FRAMES, QSizeF(CELL_STEP, CELL_STEP), CELL_STEP, parent)
{}

void DerivedRoadNum::SetData(int value)
{
    gotoAndStop(value);
}

QColor DerivedRoadNum::colourOf(int frame)
{
    return frame == 2 ? QColor(0xff, 0x00, 0x00) : QColor(0x00, 0xff, 0x00);
}
