/*
 * Turns a layout model's cells into items of one layer. Subclasses either rebuild everything with
 * showCells() or add a single hand with showAdded(); both go through addCell(), which asks the
 * subclass for the cell and then places it.
 */
#include "ScrollingRoad.h"

#include "BaseNum.h"

ScrollingRoad::ScrollingRoad(int columns, int rows, int step, const QPointF& layerPos, QGraphicsItem* parent)
    : RoadBoard(columns, rows, step, parent), _mcs(addLayer(layerPos))
{}

// Each cell.hand must be a valid index into records.
void ScrollingRoad::showCells(const QList<RoadCell>& cells, const QList<Record>& records, double layerX)
{
    clearLayer(_mcs);
    for (const RoadCell& cell : cells)
        addCell(cell, records.at(cell.hand));
    _mcs->setX(layerX);
}

BaseNum* ScrollingRoad::showAdded(const RoadCell& cell, const Record& record, int firstColumn, double layerX)
{
    BaseNum* shown = addCell(cell, record);
    std::vector<BaseNum*> dropped;
    for (BaseNum* c : cellsOf<BaseNum>(_mcs))
        if (c->xx() < firstColumn)
            dropped.push_back(c);
    // Deleted only after the loop, so no cell goes away while the layer's cells are being walked.
    qDeleteAll(dropped);
    _mcs->setX(layerX);
    shown->alert();
    return shown;
}

BaseNum* ScrollingRoad::addCell(const RoadCell& cell, const Record& record)
{
    BaseNum* shown = makeCell(record);
    place(shown, cell);
    return shown;
}
