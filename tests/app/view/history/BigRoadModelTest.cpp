/*
 * Feeds lists of hands to BigRoadModel and checks two results kept side by side: the placed cells,
 * and the column model dalu(), which holds wins only. A change of winner opens a new column in
 * both, while a streak that wraps takes more cell columns but stays one column in dalu(). The
 * cells are cut to the last nine columns, which index() and layerX() follow. init() builds from
 * nothing, and addRoad() appends one hand to what is there.
 */
#include "Hands.h"

#include "view/history/BigRoadModel.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Columns = BigRoadModel::Columns;

// Cells as (column, row) in placement order.
QList<std::pair<int, int>> places(const BigRoadModel& m)
{
    QList<std::pair<int, int>> out;
    for (const RoadCell& c : m.cells())
        out.append({c.column, c.row});
    return out;
}

// Both ends are included, so rows 0 to 5 give the six cells of a full column.
QList<std::pair<int, int>> columnRows(int column, int firstRow, int lastRow)
{
    QList<std::pair<int, int>> out;
    for (int r = firstRow; r <= lastRow; ++r)
        out.append({column, r});
    return out;
}

struct PlacementCase
{
    const char* name;
    QString hands;
    QList<std::pair<int, int>> cells;
    // Ties leave no entry, so "T,T,P" gives {{1}}. Without a win there is still one empty column,
    // {{}}.
    Columns dalu;
    // Winner of the last hand that was not a tie, 3 if there were only ties, -1 without hands.
    int type;
};

// GoogleTest finds this overload by the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name << ": " << (c.hands.isEmpty() ? QStringLiteral("no hands") : c.hands).toStdString();
}

class BigRoadPlacement : public ::testing::TestWithParam<PlacementCase>
{};

TEST_P(BigRoadPlacement, PlacesEveryHandAndBuildsTheColumnModel)
{
    const PlacementCase& c = GetParam();
    BigRoadModel m;
    m.init(hands(c.hands));
    EXPECT_EQ(places(m), c.cells);
    EXPECT_EQ(m.dalu(), c.dalu);
    EXPECT_EQ(m.type(), c.type);
    // No case goes past column 5, so nothing has scrolled yet.
    EXPECT_EQ(m.index(), 0);
    EXPECT_EQ(m.layerX(), 2);
}

// In seven_leading_ties the wins take rows 7 to 11, and as 11 % 6 is 5 the sixth win wraps. In
// banker_then_six_ties_then_player the last tie wraps to column 1, row 0, and the player still
// opens column 2 because the winner changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRoadPlacement,
    ::testing::Values(
        // Streaks of eight bankers wrap at row 5 into the next column; the tie joins it.
        PlacementCase{"worked_example",
                      "B,B,P,P,P,B,P,P," + times(8, "B") + ",T",
                      columnRows(0, 0, 1) + columnRows(1, 0, 2) + columnRows(2, 0, 0) + columnRows(3, 0, 1) +
                          columnRows(4, 0, 5) + columnRows(5, 0, 2),
                      {{2, 2}, {1, 1, 1}, {2}, {1, 1}, {2, 2, 2, 2, 2, 2, 2, 2}},
                      2},
        PlacementCase{"leading_ties_then_player", "T,T,P", columnRows(0, 0, 2), {{1}}, 1},
        // Leading ties never wrap; the wins go on below them until a row number of 5 modulo 6.
        PlacementCase{"seven_leading_ties",
                      times(7, "T") + "," + times(6, "P"),
                      columnRows(0, 0, 6) + columnRows(0, 7, 11) + columnRows(1, 0, 0),
                      {{1, 1, 1, 1, 1, 1}},
                      1},
        PlacementCase{"ties_only", "T,T,T", columnRows(0, 0, 2), {{}}, 3},
        PlacementCase{"banker_then_six_ties_then_player",
                      "B," + times(6, "T") + ",P",
                      columnRows(0, 0, 5) + columnRows(1, 0, 0) + columnRows(2, 0, 0),
                      {{2}, {1}},
                      1},
        PlacementCase{"seven_players",
                      times(7, "P"),
                      columnRows(0, 0, 5) + columnRows(1, 0, 0),
                      {{1, 1, 1, 1, 1, 1, 1}},
                      1},
        // A cancelled hand counts as a tie.
        PlacementCase{
            "cancelled_hand_is_a_tie", "P,C,B", columnRows(0, 0, 1) + columnRows(1, 0, 0), {{1}, {2}}, 2},
        PlacementCase{"empty", "", {}, {{}}, -1}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(BigRoadModelTest, TenthColumnDropsTheOldest)
{
    BigRoadModel m;
    m.init(hands("P,B,P,B,P,B,P,B,P,B"));
    EXPECT_EQ(m.lastColumn(), 9);
    EXPECT_EQ(m.index(), 1);
    EXPECT_EQ(m.layerX(), 2 - 24);
    ASSERT_EQ(m.cells().size(), 9);
    EXPECT_EQ(m.cells().first().column, 1);
    // Column 1 is drawn where column 0 was.
    EXPECT_EQ(m.layerX() + 24 * m.cells().first().column, 2);
    // Dropping a cell column does not shorten the column model: all ten streaks stay.
    EXPECT_EQ(m.dalu().size(), 10);
}

TEST(BigRoadModelTest, DroppedColumnTakesItsTiesAndWrappedStreakWithIt)
{
    BigRoadModel m;
    // Column 0: B, T, B; columns 1-2: seven players (wrapped); columns 3..9 alternate.
    m.init(hands("B,T,B," + times(7, "P") + ",B,P,B,P,B,P,B"));
    EXPECT_EQ(m.lastColumn(), 9);
    EXPECT_EQ(m.index(), 1);
    for (const RoadCell& c : m.cells())
        EXPECT_GE(c.column, 1);
    // Column 0 takes three cells with it; the seven players and the seven alternating hands
    // remain.
    EXPECT_EQ(m.cells().size(), 7 + 7);
}

TEST(BigRoadModelTest, CellsKeepTheirHandsAndFrames)
{
    BigRoadModel m;
    m.init(hands("B0,P9,T5"));
    ASSERT_EQ(m.cells().size(), 3);
    // The frame is the point plus a base for the winner, 1 for banker, 11 for player and 21 for
    // tie: P9 gives 20 and T5 gives 26.
    EXPECT_EQ(m.cells()[0].frame, 1);
    EXPECT_EQ(m.cells()[1].frame, 20);
    EXPECT_EQ(m.cells()[2].frame, 26);
    EXPECT_EQ(m.cells()[2].hand, 2);
}

TEST(BigRoadModelTest, InitStartsFromScratch)
{
    BigRoadModel m;
    m.init(hands(times(12, "B")));
    m.init(hands("P"));
    EXPECT_EQ(places(m), columnRows(0, 0, 0));
    EXPECT_EQ(m.dalu(), (Columns{{1}}));
    EXPECT_EQ(m.index(), 0);
    EXPECT_EQ(m.arr().size(), 1);
}

TEST(BigRoadModelTest, AddRoadExtendsWhatIsShown)
{
    BigRoadModel m;
    m.init(hands("B,B"));
    const BigRoadModel::Placement p = m.addRoad(hand("P4"));
    // Column 1, row 0, frame 11 + 4 = 15, and hand 2, because hands are counted from 0 and go on
    // after those of init().
    EXPECT_EQ(p.cell, (RoadCell{1, 0, 15, 2}));
    EXPECT_EQ(p.droppedColumn, -1);
    EXPECT_EQ(m.arr().size(), 3);
    EXPECT_EQ(m.dalu(), (Columns{{2, 2}, {1}}));
}

TEST(BigRoadModelTest, AddRoadBeforeAnyRebuildStartsTheColumnModel)
{
    BigRoadModel m;
    m.addRoad(hand("B"));
    m.addRoad(hand("B"));
    EXPECT_EQ(m.dalu(), (Columns{{2, 2}}));
    EXPECT_EQ(places(m), columnRows(0, 0, 1));
}

TEST(BigRoadModelTest, PointOutsideTheNumeralsIsLoggedAndKeepsTheWinnersColour)
{
    // Created before init(), since the warnings come while the hands are being placed.
    LogCapture log;
    BigRoadModel m;
    m.init(hands("B12,P10,T-1"));
    ASSERT_EQ(m.cells().size(), 3);
    // Points outside 0 to 9 get one fixed frame per winner.
    EXPECT_EQ(m.cells()[0].frame, 31);
    EXPECT_EQ(m.cells()[1].frame, 32);
    EXPECT_EQ(m.cells()[2].frame, 33);
    EXPECT_EQ(log.lines.size(), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("[warn]")));
}

} // namespace
