/*
 * Checks how DerivedRoadsModel turns the big road's column model into three further roads.
 * analyseData() compares column lengths and gives runs of 1 and 2, or no value if there are too
 * few columns. updataData() folds such runs to the width of the grid and leaves them in
 * tempResult(), from which addMC() draws one road. init() fills the roads straight from the big
 * road's columns, so the tests of folding and drawing call updataData() and then addMC()
 * themselves, in that order.
 */
#include "Hands.h"

#include "view/history/BigRoadModel.h"
#include "view/history/DerivedRoadsModel.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

using Columns = DerivedRoadsModel::Columns;
constexpr int kBigEye = DerivedRoadsModel::BIG_EYE;
constexpr int kSmall = DerivedRoadsModel::SMALL;
constexpr int kCockroach = DerivedRoadsModel::COCKROACH;

QList<int> run(int n, int v)
{
    return QList<int>(n, v);
}

// The streaks are 2, 3, 1, 2 and 8 long, and the expected analyses follow from these lengths. The
// closing tie adds no entry.
Columns workedExampleDalu()
{
    BigRoadModel big;
    big.init(hands("B,B,P,P,P,B,P,P," + times(8, "B") + ",T"));
    return big.dalu();
}

// Cells as (column, row, value).
QList<RoadCell> cellsOf(const Columns& columns, int type = kBigEye)
{
    DerivedRoadsModel m;
    m.updataData(columns);
    // tempResult() holds the runs folded by the last updataData() call, so that call has to come
    // first.
    m.addMC(m.tempResult(), type);
    return m.cells(type);
}

// A derived cell stands for a comparison and not for one hand, so its hand is -1.
RoadCell cell(int column, int row, int value)
{
    return RoadCell{column, row, value, -1};
}

QList<RoadCell> columnCells(int column, int firstRow, int lastRow, int value)
{
    QList<RoadCell> out;
    for (int r = firstRow; r <= lastRow; ++r)
        out.append(cell(column, r, value));
    return out;
}

TEST(DerivedRoadsModelTest, WorkedExampleAnalyses)
{
    const Columns dalu = workedExampleDalu();
    // Big eye starts at column 1, row 1. Column 0 also has a row 1, which gives 2; row 2 lies just
    // past its end, which gives 1. The top of a column compares the two columns before it: for
    // column 2 these are 3 and 2 long, so 1. Column 4 is set against column 3, two long: row 1
    // gives 2, row 2 gives 1, and rows 3 to 7 give the closing five 2s.
    EXPECT_EQ(DerivedRoadsModel::analyseData(dalu, kBigEye), (Columns{{2}, run(5, 1), {2}, {1}, run(5, 2)}));
    // The small road looks two columns back. Column 2 has no row 1, so it starts at column 3, row
    // 0, where lengths 1 and 2 differ: 1. In column 4, row 1 lies just past the end of column 2
    // and gives 1, and rows 2 to 7 give six 2s.
    EXPECT_EQ(DerivedRoadsModel::analyseData(dalu, kSmall), (Columns{{1}, {2}, {1, 1}, run(6, 2)}));
    // The cockroach road looks three columns back and starts at column 3, row 1. Column 4 is set
    // against column 1, three long, so only row 3 gives 1.
    EXPECT_EQ(DerivedRoadsModel::analyseData(dalu, kCockroach), (Columns{run(4, 2), {1}, run(4, 2)}));
}

TEST(DerivedRoadsModelTest, WorkedExampleCells)
{
    DerivedRoadsModel m;
    m.init(workedExampleDalu());
    EXPECT_EQ(m.cells(kBigEye), (QList<RoadCell>{cell(0, 0, 2)} + columnCells(1, 0, 4, 1) +
                                 QList<RoadCell>{cell(2, 0, 2), cell(3, 0, 1)} + columnCells(4, 0, 4, 2)));
    // Six entries fill rows 0 to 5 of column 3 with no tail.
    EXPECT_EQ(m.cells(kSmall), (QList<RoadCell>{cell(0, 0, 1), cell(1, 0, 2), cell(2, 0, 1), cell(2, 1, 1)} +
                                columnCells(3, 0, 5, 2)));
    EXPECT_EQ(m.cells(kCockroach),
              columnCells(0, 0, 3, 2) + QList<RoadCell>{cell(1, 0, 1)} + columnCells(2, 0, 3, 2));
}

struct RoadSizeCase
{
    const char* name;
    Columns dalu;
    // Big eye needs two columns, small three and cockroach four.
    bool bigEye, small, cockroach; // whether each road has an analysis at all
};

void PrintTo(const RoadSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DerivedRoadsNeedColumns : public ::testing::TestWithParam<RoadSizeCase>
{};

TEST_P(DerivedRoadsNeedColumns, RoadsStayEmptyWithoutEnoughColumns)
{
    const RoadSizeCase& c = GetParam();
    EXPECT_EQ(DerivedRoadsModel::analyseData(c.dalu, kBigEye).has_value(), c.bigEye);
    EXPECT_EQ(DerivedRoadsModel::analyseData(c.dalu, kSmall).has_value(), c.small);
    EXPECT_EQ(DerivedRoadsModel::analyseData(c.dalu, kCockroach).has_value(), c.cockroach);
    DerivedRoadsModel m;
    m.init(c.dalu);
    // Checked in one direction only, because a road that has an analysis can still be empty, as
    // the next test shows.
    if (!c.small) {
        EXPECT_TRUE(m.cells(kSmall).isEmpty());
    }
    if (!c.cockroach) {
        EXPECT_TRUE(m.cells(kCockroach).isEmpty());
    }
    if (!c.bigEye) {
        EXPECT_TRUE(m.cells(kBigEye).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DerivedRoadsNeedColumns,
    ::testing::Values(RoadSizeCase{"ties_only", {{}}, false, false, false},
                      RoadSizeCase{"one_column", {{2, 2, 2}}, false, false, false},
                      RoadSizeCase{"two_columns", {{2}, {1, 1}}, true, false, false},
                      RoadSizeCase{"three_columns", {{2}, {1}, {2, 2}}, true, true, false},
                      RoadSizeCase{"four_columns", {{2}, {1}, {2}, {1}}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DerivedRoadsModelTest, WalkThatWouldStartPastTheLastColumnGivesAnEmptyRoad)
{
    // Two columns are enough for an analysis, but column 1 has no row 1 and there is no column 2
    // to go on to. The result is therefore a list without runs, not a missing value.
    const std::optional<Columns> a = DerivedRoadsModel::analyseData({{2, 2}, {1}}, kBigEye);
    ASSERT_TRUE(a.has_value());
    EXPECT_TRUE(a->isEmpty());
    DerivedRoadsModel m;
    m.init({{2, 2}, {1}});
    EXPECT_TRUE(m.cells(kBigEye).isEmpty());
}

TEST(DerivedRoadsModelTest, EqualLengthsBeforeANewColumnGiveRed)
{
    // The only comparison is at the top of column 2: columns 1 and 0 are both one long, so the
    // entry is 2.
    EXPECT_EQ(DerivedRoadsModel::analyseData({{1}, {2}, {1}}, kBigEye), (Columns{{2}}));
    DerivedRoadsModel m;
    m.init({{1}, {2}, {1}});
    EXPECT_EQ(m.cells(kBigEye), QList<RoadCell>{cell(0, 0, 2)});
}

struct DrawCase
{
    const char* name;
    Columns analysis;
    // Compared as a list, so the drawing order counts: a run's tail comes before the first cell of
    // the next run.
    QList<RoadCell> cells;
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

class DerivedRoadDrawing : public ::testing::TestWithParam<DrawCase>
{};

TEST_P(DerivedRoadDrawing, FoldsAndDrawsTheLastEightRuns)
{
    EXPECT_EQ(cellsOf(GetParam().analysis), GetParam().cells);
}

// 3 - firstValue swaps 1 and 2, so singles(4, 2) is 2, 1, 2, 1 along row 0.
QList<RoadCell> singles(int count, int firstValue)
{
    QList<RoadCell> out;
    for (int i = 0; i < count; ++i)
        out.append(cell(i, 0, (i % 2 == 0) ? firstValue : 3 - firstValue));
    return out;
}

QList<RoadCell> alongRow5(int firstColumn, int lastColumn, int value)
{
    QList<RoadCell> out;
    for (int c = firstColumn; c <= lastColumn; ++c)
        out.append(cell(c, 5, value));
    return out;
}

// Drawing must end by column 7. With tail_past_column_eight_drops_leading_runs, nine entries from
// column 5 need three tail cells and reach column 8; without the first run they start at column 4
// and end at 7. Fourteen entries pass the edge even from column 0, so the last eight are kept and
// five places before them put the first of the eight at row 5. Those five places hold entries of
// the following run, if there is one, and zeros otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, DerivedRoadDrawing,
    ::testing::Values(DrawCase{"nine_single_runs_show_the_last_eight",
                               {{1}, {2}, {1}, {2}, {1}, {2}, {1}, {2}, {1}},
                               singles(8, 2)},
                      DrawCase{"six_entries_fill_the_column",
                               {run(6, 2), {1}},
                               columnCells(0, 0, 5, 2) + QList{cell(1, 0, 1)}},
                      // The seventh entry goes right along row 5, and the next run starts in that column.
                      DrawCase{"seventh_entry_makes_a_tail",
                               {run(7, 2), {1}},
                               columnCells(0, 0, 5, 2) + QList{cell(1, 5, 2), cell(1, 0, 1)}},
                      // Folding, first kind: the tail would end in column 8, so the first run goes.
                      DrawCase{"tail_past_column_eight_drops_leading_runs",
                               {{1}, {2}, {1}, {2}, {1}, run(9, 2)},
                               singles(4, 2) + columnCells(4, 0, 5, 2) + alongRow5(5, 7, 2)},
                      DrawCase{"seven_entries_in_column_seven",
                               {{1}, {2}, {1}, {2}, {1}, {2}, {1}, run(7, 2)},
                               singles(6, 2) + columnCells(6, 0, 5, 2) + alongRow5(7, 7, 2)},
                      // Folding, second kind: the run is cut to its last eight behind an empty head.
                      DrawCase{"very_long_run_behind_an_empty_head", {{1}, run(14, 2)}, alongRow5(0, 7, 2)},
                      // A head taken from a short run keeps its entries; zeros leave rows empty.
                      DrawCase{"head_from_a_short_run",
                               {run(14, 2), {1, 1}},
                               QList{cell(0, 0, 1), cell(0, 1, 1)} + alongRow5(0, 7, 2)},
                      // A head taken from a run of six or more is its last five entries.
                      DrawCase{"head_from_a_long_run",
                               {run(14, 2), run(6, 1)},
                               columnCells(0, 0, 4, 1) + alongRow5(0, 7, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DerivedRoadsModelTest, FoldedColumns)
{
    DerivedRoadsModel m;
    m.updataData({{1}, {2}, {1}, {2}, {1}, run(9, 2)});
    // One leading run is enough here, and the run of nine stays whole.
    EXPECT_EQ(m.tempResult(), (Columns{{2}, {1}, {2}, {1}, run(9, 2)}));
    m.updataData({{1}, run(14, 2)});
    // The 13 places are rows 0 to 5 of column 0 and then a tail in columns 1 to 7.
    EXPECT_EQ(m.tempResult(), (Columns{QList<int>{0, 0, 0, 0, 0} + run(8, 2)}));
    // Nothing to fold: the analysis as it is.
    m.updataData({{1}, run(7, 2), {1}});
    EXPECT_EQ(m.tempResult(), (Columns{{1}, run(7, 2), {1}}));
}

TEST(DerivedRoadsModelTest, ResetEmptiesAllRoads)
{
    DerivedRoadsModel m;
    // Filled first, so that the empty roads are the work of reset().
    m.init(workedExampleDalu());
    m.reset();
    for (int type : {kBigEye, kSmall, kCockroach})
        EXPECT_TRUE(m.cells(type).isEmpty());
}

// Random shoes and random long runs: folding always ends, and every cell lies
// in rows 0-5 and no further right than column 8.
TEST(DerivedRoadsModelTest, RandomRoadsFoldWithinTheGrid)
{
    LogCapture log;
    // The fixed seed gives the same shoes in each run, so a failure can be repeated.
    QRandomGenerator rng(20261217);
    for (int round = 0; round < 400; ++round) {
        Columns dalu;
        const int columns = 1 + int(rng.bounded(40));
        for (int c = 0; c < columns; ++c) {
            // About one column in four is a streak of up to 30 hands, which leads to long runs in
            // the derived roads; the others have 1 to 4 hands.
            const int length = rng.bounded(4) == 0 ? 1 + int(rng.bounded(30)) : 1 + int(rng.bounded(4));
            dalu.append(run(length, c % 2 == 0 ? 2 : 1));
        }
        DerivedRoadsModel m;
        m.init(dalu);
        for (int type : {kBigEye, kSmall, kCockroach}) {
            for (const RoadCell& c : m.cells(type)) {
                ASSERT_GE(c.row, 0);
                ASSERT_LE(c.row, 5);
                ASSERT_GE(c.column, 0);
                ASSERT_LE(c.column, 8);
                // Zeros only keep places free in a folded run, so a cell with frame 0 would mean
                // that one was drawn.
                ASSERT_TRUE(c.frame == 1 || c.frame == 2);
            }
        }
        // The same for the analysis itself, folded and drawn.
        for (int type : {kBigEye, kSmall, kCockroach}) {
            DerivedRoadsModel direct;
            Columns runs;
            const int count = 1 + int(rng.bounded(12));
            // About a third of the runs may be up to 40 long, the others up to 6. The values
            // alternate, as two neighbouring runs of one value would really be a single run.
            for (int c = 0; c < count; ++c)
                runs.append(run(1 + int(rng.bounded(rng.bounded(3) == 0 ? 40 : 6)), c % 2 + 1));
            direct.updataData(runs);
            direct.addMC(direct.tempResult(), type);
            for (const RoadCell& c : direct.cells(type))
                ASSERT_LE(c.column, 8);
        }
    }
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

} // namespace
