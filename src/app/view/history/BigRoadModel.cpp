/*
 * Feeds each hand to two structures at once: the streak columns in _dalu, which leave ties out,
 * and the view cells, which include them. The cursor _x, _y and the streak type _type carry over
 * from hand to hand, so hands must arrive in playing order. Dropping a view column leaves _dalu
 * and _arr whole.
 */
#include "BigRoadModel.h"

#include "CellFrames.h"

#include "utils/Logger.h"
#include "utils/NumberText.h"

namespace {
constexpr int kPlayer = 1;
constexpr int kBanker = 2;
constexpr int kTie = 3;
constexpr int kEmpty = -1;

int streakType(int winner)
{
    if (winner == kBanker)
        return kBanker;
    if (winner == kPlayer)
        return kPlayer;
    return kTie;
}
} // namespace

void BigRoadModel::init(const QList<Record>& records)
{
    reset();
    _arr = records;
    _dalu.append(QList<int>());
    for (const Record& r : records)
        addMC(r);
}

void BigRoadModel::reset()
{
    _dalu.clear();
    _cells.clear();
    _x = -1;
    _y = 0;
    _type = kEmpty;
    _index = 0;
    _arr.clear();
    _placed = 0;
    _layerX = LAYER_X;
}

BigRoadModel::Placement BigRoadModel::addMC(const Record& record)
{
    const int w = record.winner();

    if (w != kTie) {
        // A hand added before any rebuild finds no first column yet.
        if (_dalu.isEmpty())
            _dalu.append(QList<int>());
        // The first column may exist but be empty, so it is filled before last().first() is read.
        // Banker, tie, banker, player gives the columns {2, 2} and {1}.
        if (_dalu.first().isEmpty())
            _dalu.first().append(w);
        else if (_dalu.last().first() == w)
            _dalu.last().append(w);
        else
            _dalu.append(QList<int>{w});
    }

    switch (_type) {
    case kPlayer:
        if (w == kBanker) {
            ++_x;
            _y = 0;
            _type = kBanker;
        } else {
            // A tie also comes here and leaves _type alone, so a later win by the same side
            // continues the streak.
            stepDown();
        }
        break;
    case kBanker:
        if (w == kPlayer) {
            ++_x;
            _y = 0;
            _type = kPlayer;
        } else {
            stepDown();
        }
        break;
    case kEmpty:
        ++_x;
        _y = 0;
        _type = streakType(w);
        break;
    default: // only ties so far: straight down, no wrap
        ++_y;
        // After two leading ties in rows 0 and 1, a banker win takes row 2 and turns the type to
        // banker.
        _type = streakType(w);
        break;
    }

    if (!CellFrames::isValidPoint(record.winIndex()))
        Logger::warn(QStringLiteral("大路点数无效, 只按赢家显示颜色:") + numberText(record.winIndex()),
                     CLASS_NAME);

    Placement placed;
    placed.cell = RoadCell{_x, _y, CellFrames::dalu(record), _placed++};
    _cells.append(placed.cell);
    if (_x - _index >= _roadsWidth) {
        // The column is noted before checkLength advances _index. A hand moves _x by at most one,
        // so one drop is enough.
        placed.droppedColumn = _index;
        checkLength();
    }
    return placed;
}

BigRoadModel::Placement BigRoadModel::addRoad(const Record& record)
{
    _arr.append(record);
    return addMC(record);
}

void BigRoadModel::stepDown()
{
    // The remainder also handles streaks begun below the grid: a first win in row 8 runs on to row
    // 11, then wraps.
    if (_y % _roadsHight != _roadsHight - 1) {
        ++_y;
    } else {
        ++_x;
        _y = 0;
    }
}

void BigRoadModel::checkLength()
{
    const int dropped = _index;
    _cells.removeIf([dropped](const RoadCell& c) { return c.column == dropped; });
    ++_index;
    _layerX -= CELL_STEP;
}
