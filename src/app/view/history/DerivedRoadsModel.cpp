/*
 * Turns the big road's columns into placed cells for the derived roads. For each type init() runs
 * analyseData, which groups red and green values into runs, then updataData, which folds long runs
 * into _tempResult, and addMC, which lays the result out on the grid. _tempResult and the cursor
 * _x, _y and _outerMcNum are scratch shared by the types, so after init() tempResult() belongs to
 * the last road analysed. A type without enough columns keeps the empty road left by reset().
 */
#include "DerivedRoadsModel.h"

#include "utils/Logger.h"

#include <algorithm>

namespace {
constexpr int kRed = 2;
constexpr int kGreen = 1;
// A run longer than this continues along the bottom row.
constexpr int kColumnRows = 6;
// The last column a folded tail may reach.
constexpr int kTailLimit = 8;
constexpr int kTailLength = 8;
constexpr int kHeadLength = 5;
// Folding ends after a few passes; the cap only guards against a loop that never would.
constexpr int kMaxFoldPasses = 1000;

bool hasRow(const DerivedRoadsModel::Columns& dalu, qsizetype column, qsizetype row)
{
    return column >= 0 && column < dalu.size() && dalu[column].size() > row;
}

qsizetype lengthOf(const DerivedRoadsModel::Columns& dalu, qsizetype column)
{
    return (column >= 0 && column < dalu.size()) ? dalu[column].size() : 0;
}

bool overshoots(const QList<int>& column, qsizetype position)
{
    return column.size() > kColumnRows && (column.size() - kColumnRows) + position > kTailLimit;
}
} // namespace

double DerivedRoadsModel::layerX(int type)
{
    return type == COCKROACH ? 122 : 0;
}

double DerivedRoadsModel::layerY(int type)
{
    switch (type) {
    case BIG_EYE:
        return 1;
    case SMALL:
        return 73;
    default:
        return 2;
    }
}

void DerivedRoadsModel::init(const Columns& dalu)
{
    reset();
    for (int type = BIG_EYE; type <= COCKROACH; ++type) {
        const std::optional<Columns> analysis = analyseData(dalu, type);
        if (!analysis)
            continue;
        updataData(*analysis);
        addMC(_tempResult, type);
    }
}

void DerivedRoadsModel::reset()
{
    for (QList<RoadCell>& road : _roads)
        road.clear();
}

std::optional<DerivedRoadsModel::Columns> DerivedRoadsModel::analyseData(const Columns& dalu, int type)
{
    if (dalu.size() < type + 1)
        return std::nullopt;

    // The walk starts at row 1 of column type or, when that row does not exist, at row 0 of the
    // next column, so the earlier columns it compares with exist.
    qsizetype startColumn = type + 1;
    qsizetype startRow = 0;
    if (hasRow(dalu, type, 1)) {
        startColumn = type;
        startRow = 1;
    }

    Columns result;
    for (qsizetype i = startColumn; i < dalu.size(); ++i) {
        for (qsizetype j = (i == startColumn ? startRow : 0); j < dalu[i].size(); ++j) {
            int w;
            // With type 1 and column lengths 3, 1, 2 the walk starts at column 2: row 0 compares
            // lengths 1 and 3 and gives green, row 1 lies just past the end of column 1 and is
            // green too, so the result is one run {1, 1}. Further past that end the value is red.
            if (j == 0)
                w = lengthOf(dalu, i - 1) == lengthOf(dalu, i - type - 1) ? kRed : kGreen;
            else if (hasRow(dalu, i - type, j))
                w = kRed;
            else
                w = hasRow(dalu, i - type, j - 1) ? kGreen : kRed;
            if (!result.isEmpty() && result.last().last() == w)
                result.last().append(w);
            else
                result.append(QList<int>{w});
        }
    }
    return result;
}

void DerivedRoadsModel::updataData(const Columns& columns)
{
    _tempResult = columns;
    for (int pass = 0; !actionToAnalyse(columns); ++pass) {
        if (pass >= kMaxFoldPasses) {
            Logger::error(QStringLiteral("下三路折叠未结束, 停止折叠"), CLASS_NAME);
            break;
        }
    }
}

bool DerivedRoadsModel::actionToAnalyse(const Columns& columns)
{
    for (qsizetype d = 0; d < columns.size(); ++d) {
        const QList<int>& column = columns[d];
        if (column.size() <= kColumnRows)
            continue;
        const qsizetype over = column.size() - kColumnRows;
        if (d + over + 1 <= kTailLimit)
            continue;
        // A run of 9 at column 6 has 3 entries over, so n is 2: without the two leading columns it
        // stands at column 4 and its tail ends at 4 + 3 = 7.
        const qsizetype n = d + over + 1 - kTailLimit;
        // Here the window starts at or beyond the run's own column, so column n is rebuilt as five
        // head rows plus eight tail values, which fill the bottom row from column 0 to 7.
        if (n >= d) {
            QList<int> head = n < columns.size() ? columns[n] : QList<int>();
            if (head.size() < kColumnRows) {
                while (head.size() < kHeadLength)
                    head.append(0);
            } else {
                head = head.mid(head.size() - kHeadLength);
            }
            const QList<int> tail = column.mid(column.size() - kTailLength);
            while (_tempResult.size() <= n)
                _tempResult.append(QList<int>());
            _tempResult[n] = head + tail;
        }
        _tempResult.remove(0, std::min(n, _tempResult.size()));
    }
    for (qsizetype i = 0; i < _tempResult.size(); ++i) {
        if (overshoots(_tempResult[i], i))
            return false;
    }
    return true;
}

void DerivedRoadsModel::addMC(const Columns& columns, int type)
{
    QList<RoadCell>& road = _roads[std::clamp(type, BIG_EYE, COCKROACH) - 1];
    road.clear();
    _x = 0;
    _y = -1;
    _outerMcNum = 0;
    const qsizetype first = std::max<qsizetype>(0, columns.size() - _roadsWidth);
    for (qsizetype c = first; c < columns.size(); ++c) {
        for (int v : columns[c]) {
            if (v == 0) {
                ++_y;
                continue;
            }
            if (_y < _roadsHight - 1) {
                ++_y;
            } else {
                ++_x;
                ++_outerMcNum;
            }
            road.append(RoadCell{_x, _y, v, -1});
        }
        // Steps back over the tail: a run of 8 from column 2 ends at column 4 with _outerMcNum 2,
        // so the next run starts at 4 - 2 + 1 = 3.
        _x = _x - _outerMcNum + 1;
        _y = -1;
        _outerMcNum = 0;
    }
}

const QList<RoadCell>& DerivedRoadsModel::cells(int type) const
{
    return _roads[std::clamp(type, BIG_EYE, COCKROACH) - 1];
}
