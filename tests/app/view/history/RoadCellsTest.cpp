/*
 * Checks which frame and position the road cells take for a hand, and how a cell blinks. The tests
 * build hands from short codes with hand() and pass them to cells through setData(), or to the
 * CellFrames functions directly. The blinking tests run on a ManualClock, in force while the
 * ClockScope lives, and step it in 500 ms ticks instead of waiting.
 */
#include "Hands.h"

#include "view/history/CellFrames.h"
#include "view/history/DaluNum.h"
#include "view/history/DylNum.h"
#include "view/history/XlNum.h"
#include "view/history/ZhuzaiNum.h"
#include "view/history/ZlNum.h"

#include "runtime/core/ManualClock.h"
#include "runtime/core/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct FrameCase
{
    const char* hand;
    int dalu;
    int zhuzai;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrameCase; failures then name the hand.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.hand;
}

class CellFrameChoice : public ::testing::TestWithParam<FrameCase>
{};

TEST_P(CellFrameChoice, BigRoadAndBeadCellsShowTheHandsFrame)
{
    const FrameCase& c = GetParam();
    DaluNum big;
    ZhuzaiNum bead;
    big.setData(hand(QString::fromLatin1(c.hand)));
    bead.setData(hand(QString::fromLatin1(c.hand)));
    EXPECT_EQ(big.currentFrame(), c.dalu);
    EXPECT_EQ(bead.currentFrame(), c.zhuzai);
}

// Big road frames are a base plus the point: banker 1, player 11, tie 21, so P9 gives 11 + 9 = 20.
// Bead frames are a base (player 1, banker 5, tie 9) plus 1 for a banker pair, 2 for a player pair
// or 3 for both, so B9bp gives 5 + 3 = 8.
INSTANTIATE_TEST_SUITE_P(Hands, CellFrameChoice,
                         ::testing::Values(FrameCase{"B0", 1, 5}, FrameCase{"P9", 20, 1},
                                           FrameCase{"T5", 26, 9}, FrameCase{"B9bp", 10, 8},
                                           FrameCase{"B3b", 4, 6}, FrameCase{"B3p", 4, 7},
                                           FrameCase{"P0bp", 11, 4}, FrameCase{"T0b", 21, 10},
                                           FrameCase{"C4", 25, 9},
                                           // Points that no numeral shows keep the winner's colour.
                                           FrameCase{"B12", 31, 5}, FrameCase{"P10", 32, 1},
                                           FrameCase{"T15", 33, 9}, FrameCase{"B-1", 31, 5}),
                         [](const auto& info) {
                             std::string name = info.param.hand;
                             // Test names may hold only letters, digits and underscores, so B-1
                             // becomes Bm1.
                             std::replace(name.begin(), name.end(), '-', 'm');
                             return name;
                         });

TEST(RoadCellsTest, PairFlagsAboveThreeShowThePlayerPair)
{
    // A banker win has bead base 5 and the player pair adds 2, hence 7 for each of these flags.
    for (double flag : {4.0, 5.0, 9.0}) {
        Record r = hand("B");
        r.setDDFlag(flag);
        EXPECT_EQ(CellFrames::zhuzai(r), 7) << flag;
    }
}

TEST(RoadCellsTest, PointsThatAreNotWholeNumbersShowNoNumeral)
{
    // -0.5 matters because plain truncation would turn it into 0, a point that has a numeral.
    for (double point : {3.5, std::nan(""), double(INFINITY), -0.5}) {
        Record r = hand("P");
        r.setWinIndex(point);
        EXPECT_EQ(CellFrames::dalu(r), CellFrames::DALU_PLAIN_PLAYER) << point;
    }
    EXPECT_EQ(CellFrames::daluPoint(CellFrames::DALU_PLAIN_BANKER), -1);
    EXPECT_EQ(CellFrames::daluWinner(CellFrames::DALU_PLAIN_TIE), 3);
    // The reverse mapping: 17 lies in the player's range from 11 to 20, so the point is 17 - 11 =
    // 6.
    EXPECT_EQ(CellFrames::daluPoint(17), 6);
    EXPECT_EQ(CellFrames::daluWinner(17), 1);
}

TEST(RoadCellsTest, ColumnAndRowMoveTheCellByItsStep)
{
    DaluNum big;
    EXPECT_TRUE(std::isnan(big.xx()));
    EXPECT_TRUE(std::isnan(big.yy()));
    big.setXx(3);
    // Big road and bead cells step 24 per column (3 * 24 = 72); the derived roads below step 12.
    EXPECT_EQ(big.x(), 72);
    DylNum eye;
    eye.setYy(5);
    EXPECT_EQ(eye.y(), 60);
    ZlNum roach;
    roach.setXx(2);
    roach.setYy(1);
    EXPECT_EQ(roach.pos(), QPointF(24, 12));
    ZhuzaiNum bead;
    bead.setHeight(23);
    bead.setWidth(23);
    bead.setXx(1);
    EXPECT_EQ(bead.mapRectToParent(bead.boundingRect()), QRectF(24, 0, 23, 23));
}

TEST(RoadCellsTest, DerivedCellsShowTheValueGiven)
{
    XlNum dot;
    EXPECT_EQ(dot.currentFrame(), 1);
    dot.SetData(2);
    EXPECT_EQ(dot.currentFrame(), 2);
    dot.SetData(1);
    EXPECT_EQ(dot.currentFrame(), 1);
}

TEST(RoadCellsTest, BlinkShowsTheFirstSecondThenAlternatesAndEndsShown)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    DaluNum cell;
    cell.alert();
    QList<bool> shown;
    for (int tick = 1; tick <= 20; ++tick) {
        clock.advance(500);
        shown.append(cell.isVisible());
    }
    QList<bool> expected;
    // Odd ticks are shown and even ones hidden, but tick 20 ends the blinking and must leave the
    // cell visible.
    for (int tick = 1; tick <= 20; ++tick)
        expected.append(tick % 2 == 1 || tick == 20);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(cell.timer()->running());
    clock.advance(5000);
    EXPECT_TRUE(cell.isVisible());
}

TEST(RoadCellsTest, SecondAlertRestartsTheCount)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    ZhuzaiNum cell;
    cell.alert();
    clock.advance(3000);
    cell.alert();
    // Six ticks passed before the second alert. Had the count gone on from there, it would have
    // reached 20 within this step and stopped, instead of standing at 19.
    clock.advance(9500);
    EXPECT_EQ(cell.timer()->currentCount(), 19);
    EXPECT_TRUE(cell.timer()->running());
    clock.advance(500);
    EXPECT_EQ(cell.timer()->currentCount(), 20);
    EXPECT_FALSE(cell.timer()->running());
    EXPECT_TRUE(cell.isVisible());
}

} // namespace
