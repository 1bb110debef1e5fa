#pragma once
// The bead plate's layout, without any drawing: the hands fill the grid top to
// bottom, six per column, then left to right, whatever the winners; when a tenth
// column is needed the oldest one is dropped and the cells move one column left.

#include "Record.h"
#include "RoadCell.h"

#include <QList>

class BeadPlateModel
{
public:
    static constexpr int CELL_STEP = 24;
    static constexpr int ROWS = 6;
    static constexpr int LAST_VISIBLE_COLUMN = 8;
    static constexpr double LAYER_X = 1;
    static constexpr double LAYER_Y = 1;

    using Placement = RoadPlacement;

    void init(const QList<Record>& records);
    void reset();
    Placement addMC(const Record& record);
    Placement addRoad(const Record& record);

    const QList<Record>& arr() const { return _arr; }
    const QList<RoadCell>& cells() const { return _cells; }
    int lastColumn() const { return _x; }
    int lastRow() const { return _y; }
    int index() const { return _index; }
    double layerX() const { return _layerX; }

private:
    void checkLength(Placement& placed);

    QList<Record> _arr;
    QList<RoadCell> _cells;
    int _x = 0;
    int _y = -1;
    int _index = 0;
    int _placed = 0;
    double _layerX = LAYER_X;
};
