#pragma once
// The big road's layout, without any drawing: which column and row each hand's
// cell takes, the column model `dalu` the derived roads are computed from, and
// the scrolling that drops the oldest column when a tenth one is needed.
//
// Placement follows the table's own rules, which differ from the usual road:
// ties take cells of their own in the current streak's column; leading ties
// run down column 0 without wrapping (rows 6 and below lie under the grid) and
// the first win continues beneath them; a streak (ties included) that reaches
// row 5 continues at the top of the next column, so a long streak fills several
// view columns but stays one column of `dalu`.

#include "Record.h"
#include "RoadCell.h"

#include <QList>

class BigRoadModel
{
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.view.history::BigRoadModel";

    using Columns = QList<QList<int>>;

    static constexpr int CELL_STEP = 24;
    // Where the cell layer sits after a reset; it moves one step left per dropped column.
    static constexpr double LAYER_X = 2;
    static constexpr double LAYER_Y = 0;

    using Placement = RoadPlacement;

    // Rebuilds from the records: reset, one empty first column, every record placed.
    void init(const QList<Record>& records);
    void reset();
    // Places one more hand; records are numbered in the order they are placed.
    Placement addMC(const Record& record);
    // Appends one hand to the records and places it.
    Placement addRoad(const Record& record);

    int roadsHight() const { return _roadsHight; }
    int roadsWidth() const { return _roadsWidth; }
    const QList<Record>& arr() const { return _arr; }
    const Columns& dalu() const { return _dalu; }
    // The cells still shown, in the order they were placed.
    const QList<RoadCell>& cells() const { return _cells; }
    int lastColumn() const { return _x; }
    int lastRow() const { return _y; }
    int type() const { return _type; }
    // The first visible column: how many columns have been dropped.
    int index() const { return _index; }
    double layerX() const { return _layerX; }

private:
    void stepDown();
    void checkLength();

    int _roadsHight = 6;
    int _roadsWidth = 9;
    QList<Record> _arr;
    Columns _dalu;
    QList<RoadCell> _cells;
    int _x = -1;
    int _y = 0;
    int _type = -1;
    int _index = 0;
    int _placed = 0;
    double _layerX = 0;
};
