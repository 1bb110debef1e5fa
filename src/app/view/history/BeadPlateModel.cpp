/*
 * Lays hands out column by column with a running cursor; init replays the records through the same
 * addMC that later hands use. Columns keep their absolute numbers, and only the layer offset
 * moves.
 */
#include "BeadPlateModel.h"

#include "CellFrames.h"

void BeadPlateModel::init(const QList<Record>& records)
{
    reset();
    _arr = records;
    for (const Record& r : records)
        addMC(r);
}

void BeadPlateModel::reset()
{
    _cells.clear();
    _x = 0;
    _y = -1;
    _index = 0;
    _placed = 0;
    _arr.clear();
    _layerX = LAYER_X;
}

BeadPlateModel::Placement BeadPlateModel::addMC(const Record& record)
{
    // The start row of -1 gives -1 % 6 = -1, not 5, so the first hand lands in column 0, row 0.
    if (_y % ROWS != ROWS - 1) {
        ++_y;
    } else {
        ++_x;
        _y = 0;
    }
    Placement placed;
    placed.cell = RoadCell{_x, _y, CellFrames::zhuzai(record), _placed++};
    _cells.append(placed.cell);
    checkLength(placed);
    return placed;
}

BeadPlateModel::Placement BeadPlateModel::addRoad(const Record& record)
{
    _arr.append(record);
    return addMC(record);
}

void BeadPlateModel::checkLength(Placement& placed)
{
    // Column 9 with _index 0 gives 9 > 8: column 0 goes and _layerX falls from 1 to -23.
    if (_x - _index <= LAST_VISIBLE_COLUMN)
        return;
    placed.droppedColumn = _index;
    ++_index;
    _layerX -= CELL_STEP;
    const int first = _index;
    _cells.removeIf([first](const RoadCell& c) { return c.column < first; });
}
