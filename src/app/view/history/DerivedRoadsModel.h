#pragma once
// The three derived roads (big eye, small, cockroach), without any drawing.
//
// Each road walks the big road's column model and gives a value per entry (2 red,
// 1 green), grouped into runs. A run longer than six continues to the right
// along the bottom row; when such a tail would end past the road's eight columns
// the road is folded: leading columns are dropped, and a very long run is cut to
// its last eight values behind a five-entry head taken from a later column
// (0 in a head is an empty row). Only the last eight runs are drawn.

#include "RoadCell.h"

#include <QList>

#include <array>
#include <optional>

class DerivedRoadsModel
{
public:
    using Columns = QList<QList<int>>;

    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.view.history::DerivedRoadsModel";

    static constexpr int BIG_EYE = 1;
    static constexpr int SMALL = 2;
    static constexpr int COCKROACH = 3;
    static constexpr int CELL_STEP = 12;

    // Where each road's cell layer sits on the board (type 1..3).
    static double layerX(int type);
    static double layerY(int type);

    // Rebuilds all three roads from the big road's columns.
    void init(const Columns& dalu);
    void reset();

    // The road's values grouped in runs; nullopt when the big road has fewer than
    // type + 1 columns.
    static std::optional<Columns> analyseData(const Columns& dalu, int type);
    // Folds an analysis into tempResult().
    void updataData(const Columns& columns);
    // One folding pass over tempResult(); true when no long run's tail then ends
    // past column 8.
    bool actionToAnalyse(const Columns& columns);
    // Lays out the last eight runs of columns as the road's cells (replacing them).
    void addMC(const Columns& columns, int type);

    int roadsWidth() const { return _roadsWidth; }
    int roadsHight() const { return _roadsHight; }
    const Columns& tempResult() const { return _tempResult; }
    // The road's cells in drawing order; frame is the value (1 green, 2 red).
    const QList<RoadCell>& cells(int type) const;

private:
    int _roadsWidth = 8;
    int _roadsHight = 6;
    Columns _tempResult;
    int _x = 0;
    int _y = -1;
    int _outerMcNum = 0;
    std::array<QList<RoadCell>, 3> _roads;
};
