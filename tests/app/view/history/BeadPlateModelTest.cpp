/*
 * Feeds hands to BeadPlateModel and checks where the beads land, which frame they show and how the
 * plate scrolls. Hands fill columns of six rows, and nine columns stay in view: index() then gives
 * the first one kept, and layerX() moves left by 24 for each column dropped.
 */
#include "Hands.h"

#include "view/history/BeadPlateModel.h"

#include <gtest/gtest.h>

namespace {

TEST(BeadPlateModelTest, FillsColumnsTopToBottomWhateverTheWinners)
{
    BeadPlateModel m;
    m.init(hands("B,B,P,P,P,B,P,P," + times(8, "B") + ",T"));
    // Bead frames: player 1, banker 5, tie 9 (no pairs).
    const QList<int> expectedFrames{5, 5, 1, 1, 1, 5, 1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 9};
    ASSERT_EQ(m.cells().size(), expectedFrames.size());
    for (qsizetype i = 0; i < expectedFrames.size(); ++i) {
        const RoadCell& c = m.cells()[i];
        EXPECT_EQ(c.column, int(i / 6)) << i;
        EXPECT_EQ(c.row, int(i % 6)) << i;
        EXPECT_EQ(c.frame, expectedFrames[i]) << i;
        EXPECT_EQ(c.hand, int(i));
    }
    EXPECT_EQ(m.layerX(), 1);
}

TEST(BeadPlateModelTest, FiftyFifthHandDropsTheFirstColumn)
{
    BeadPlateModel m;
    m.init(hands(times(54, "P")));
    EXPECT_EQ(m.index(), 0);
    EXPECT_EQ(m.cells().size(), 54);

    // Hands 1 to 54 fill columns 0 to 8. Hand 55 opens column 9, so the six beads of column 0 go.
    m.addRoad(hand("B"));
    EXPECT_EQ(m.lastColumn(), 9);
    EXPECT_EQ(m.lastRow(), 0);
    EXPECT_EQ(m.index(), 1);
    EXPECT_EQ(m.layerX(), 1 - 24);
    EXPECT_EQ(m.cells().size(), 54 - 6 + 1);
    EXPECT_EQ(m.cells().first().column, 1);
    // After any number of dropped columns the first visible one is at x 1.
    m.init(hands(times(6 * 14 + 1, "T")));
    // 85 hands reach column 14, so columns 6 to 14 remain and layerX() is 1 - 6 * 24 = -143.
    EXPECT_EQ(m.index(), 6);
    EXPECT_EQ(m.layerX() + 24 * m.cells().first().column, 1);
}

TEST(BeadPlateModelTest, ResetEmptiesAndReturnsToTheStart)
{
    BeadPlateModel m;
    m.init(hands(times(70, "B")));
    m.reset();
    EXPECT_TRUE(m.cells().isEmpty());
    EXPECT_TRUE(m.arr().isEmpty());
    EXPECT_EQ(m.index(), 0);
    EXPECT_EQ(m.layerX(), 1);
    const BeadPlateModel::Placement p = m.addRoad(hand("P"));
    EXPECT_EQ(p.cell.column, 0);
    EXPECT_EQ(p.cell.row, 0);
}

} // namespace
