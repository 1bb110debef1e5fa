#pragma once
// A road board with one cell layer `mcs` that scrolls: the big road and the
// bead plate. Their layout models place the hands; this board shows the
// model's cells, one per hand, and when the model drops its oldest visible
// column it drops that column's cells and moves the layer one step left.
// Subclasses make the cell that shows a hand.

#include "Record.h"
#include "RoadBoard.h"
#include "RoadCell.h"

#include <QList>

class ScrollingRoad : public RoadBoard
{
    Q_OBJECT
public:
    rt::Sprite* mcs() const { return _mcs; }

protected:
    ScrollingRoad(int columns, int rows, int step, const QPointF& layerPos, QGraphicsItem* parent);

    // A new cell of the layer showing record, not yet placed.
    virtual BaseNum* makeCell(const Record& record) = 0;
    // Shows the cells anew, each for records[cell.hand], with the layer at layerX.
    void showCells(const QList<RoadCell>& cells, const QList<Record>& records, double layerX);
    // Shows one more hand's cell, drops the cells left of firstColumn, moves the
    // layer to layerX and makes the new cell blink.
    BaseNum* showAdded(const RoadCell& cell, const Record& record, int firstColumn, double layerX);

private:
    BaseNum* addCell(const RoadCell& cell, const Record& record);

    rt::Sprite* _mcs;
};
