/*
 * Tests the stakes of one player on one table: placing, refusing, clearing and settling them.
 * Payouts and refusals are checked as tables of cases through returnFor() and validate(), which
 * need no book. The remaining tests keep a BetBook and follow its stakes from one call to the
 * next. The caller supplies the balance, the betting state and the time, so no clock is involved.
 */
#include "BetBook.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using tablesim::BetBook;
using tablesim::HandOutcome;
using tablesim::TableLimits;

namespace {

// Sets only the winner and the pair flag and leaves the rest of the outcome at its defaults, so
// the payouts tested here must not need the points.
HandOutcome outcome(int winner, int pairFlag)
{
    HandOutcome o;
    o.winner = winner;
    o.pairFlag = pairFlag;
    return o;
}

// Names for test names and printed cases.
std::string areaName(int area)
{
    const char* const names[] = {"Player", "Banker", "Tie", "PlayerPair", "BankerPair"};
    // An unknown area gets a numbered name, so printing a bad case never reads past the table.
    return area >= 0 && area < int(std::size(names)) ? names[area] : "Area" + std::to_string(area);
}

// Winner 1 player, 2 banker, 3 tie; pair flag 1 banker pair, 2 player pair, 3 both.
std::string outcomeName(int winner, int pairFlag)
{
    const char* const winners[] = {"", "PlayerWins", "BankerWins", "Tie"};
    const char* const pairs[] = {"", "_BankerPair", "_PlayerPair", "_BothPairs"};
    // Joins both parts into one word, for example winner 2 with flag 3 gives
    // "BankerWins_BothPairs". GoogleTest does not accept spaces in test names.
    return std::string(winner >= 1 && winner <= 3 ? winners[winner] : "NoWinner") +
           (pairFlag >= 0 && pairFlag <= 3 ? pairs[pairFlag] : "_Pairs");
}

// A single stake on one area and what comes back for a given outcome.
struct PayoutCase
{
    int area;
    int winner;
    int pairFlag;
    qint64 stake;
    // Includes the stake itself: 100 on the player returns 200 after a win, 100 after a tie and 0
    // after a loss.
    qint64 returned;
};

void PrintTo(const PayoutCase& c, std::ostream* os)
{
    *os << areaName(c.area) << ' ' << c.stake << " on " << outcomeName(c.winner, c.pairFlag) << " returns "
        << c.returned;
}

class Payouts : public testing::TestWithParam<PayoutCase>
{};

TEST_P(Payouts, ReturnStakePlusWinnings)
{
    const PayoutCase& c = GetParam();
    EXPECT_EQ(BetBook::returnFor(c.area, c.stake, outcome(c.winner, c.pairFlag)), c.returned);
}

// The banker stake of 15 is there for the rounding: it wins 14.25, of which 14 is paid, so 29
// comes back. With 100 the winnings are a whole 95 and rounding would not show.
INSTANTIATE_TEST_SUITE_P(
    AllAreas, Payouts,
    testing::Values(
        // Player 1:1, returned on a tie.
        PayoutCase{BetBook::Player, 1, 0, 100, 200}, PayoutCase{BetBook::Player, 2, 0, 100, 0},
        PayoutCase{BetBook::Player, 3, 0, 100, 100},
        // Banker 0.95:1 (commission rounded down in the house's favour), returned on a tie.
        PayoutCase{BetBook::Banker, 2, 0, 100, 195}, PayoutCase{BetBook::Banker, 2, 0, 15, 29},
        PayoutCase{BetBook::Banker, 1, 0, 100, 0}, PayoutCase{BetBook::Banker, 3, 3, 100, 100},
        // Tie 8:1.
        PayoutCase{BetBook::Tie, 3, 0, 100, 900}, PayoutCase{BetBook::Tie, 1, 0, 100, 0},
        // Pairs 11:1, whoever wins; flag 1 banker pair, 2 player pair, 3 both.
        PayoutCase{BetBook::PlayerPair, 2, 2, 100, 1200}, PayoutCase{BetBook::PlayerPair, 1, 3, 100, 1200},
        PayoutCase{BetBook::PlayerPair, 1, 1, 100, 0}, PayoutCase{BetBook::BankerPair, 3, 1, 100, 1200},
        PayoutCase{BetBook::BankerPair, 2, 3, 50, 600}, PayoutCase{BetBook::BankerPair, 2, 2, 100, 0}),
    [](const testing::TestParamInfo<PayoutCase>& info) {
        const PayoutCase& c = info.param;
        // The stake is part of the name because names must be unique: the banker's winning cases
        // with 100 and 15 differ in nothing else.
        return areaName(c.area) + std::to_string(c.stake) + "_on_" + outcomeName(c.winner, c.pairFlag);
    });

TEST(BetBook, SettlesEveryAreaAndEmpties)
{
    const TableLimits limits;
    BetBook book;
    ASSERT_EQ(book.place(limits, BetBook::Player, 100, 10000, true), BetBook::kAccepted);
    ASSERT_EQ(book.place(limits, BetBook::Tie, 50, 10000, true), BetBook::kAccepted);
    ASSERT_EQ(book.place(limits, BetBook::PlayerPair, 20, 10000, true), BetBook::kAccepted);
    EXPECT_EQ(book.total(), 170);
    // Tie with a player pair: player returned, tie 9×, player pair 12×.
    EXPECT_EQ(book.settle(outcome(3, 2)), 100 + 450 + 240);
    // Settling takes the stakes off the table, so the same bets cannot be paid twice.
    EXPECT_TRUE(book.empty());
}

// One bet put to validate(), with the state of the table around it.
struct ValidationCase
{
    const char* name;
    int area;
    qint64 already; // stake already on the area this hand
    qint64 amount;
    qint64 balance;
    bool open;
    // 1 when the bet is accepted, otherwise the negative refusal code.
    int expected;
};

void PrintTo(const ValidationCase& c, std::ostream* os)
{
    *os << c.name << ": " << areaName(c.area) << ' ' << c.amount << " after " << c.already << ", balance "
        << c.balance << (c.open ? "" : ", closed") << " -> " << c.expected;
}

class BetValidation : public testing::TestWithParam<ValidationCase>
{};

TEST_P(BetValidation, AnswersWithTheClientsRefusalCodes)
{
    const ValidationCase& c = GetParam();
    // In order: the minimum bet, the maximum for player and banker, the maximum for a tie and the
    // maximum for a pair.
    const TableLimits limits{10, 5000, 1000, 500};
    std::array<qint64, 5> stakes{};
    // Written straight into the array, so the earlier stake needs no accepted bet of its own.
    stakes[size_t(c.area)] = c.already;
    EXPECT_EQ(BetBook::validate(limits, stakes, c.area, c.amount, c.balance, c.open), c.expected);
}

// Many cases sit on either side of a limit. Maximums apply to the area's total: 4900 + 100 reaches
// 5000 and is accepted, while 4900 + 101 gives -4. A bet of 5 is below the minimum on an empty
// area, yet passes once 10 lies there. A bet may use up the whole balance, but 100 against 99
// gives -1.
INSTANTIATE_TEST_SUITE_P(
    Limits, BetValidation,
    testing::Values(ValidationCase{"Accepted", BetBook::Player, 0, 100, 1000, true, 1},
                    ValidationCase{"BettingStopped", BetBook::Player, 0, 100, 1000, false, -3},
                    ValidationCase{"ZeroAmount", BetBook::Tie, 0, 0, 1000, true, -11},
                    ValidationCase{"NegativeAmount", BetBook::Banker, 0, -50, 1000, true, -11},
                    ValidationCase{"FirstPlayerBetBelowMinimum", BetBook::Player, 0, 5, 1000, true, -11},
                    ValidationCase{"LaterPlayerBetBelowMinimum", BetBook::Player, 10, 5, 1000, true, 1},
                    ValidationCase{"FirstTieBetBelowMinimum", BetBook::Tie, 0, 5, 1000, true, -11},
                    ValidationCase{"FirstPairBetBelowMinimum", BetBook::BankerPair, 0, 9, 1000, true, -11},
                    ValidationCase{"LaterPairBetBelowMinimum", BetBook::PlayerPair, 10, 5, 1000, true, 1},
                    ValidationCase{"BankerAtMaximum", BetBook::Banker, 4900, 100, 10000, true, 1},
                    ValidationCase{"BankerOverMaximum", BetBook::Banker, 4900, 101, 10000, true, -4},
                    ValidationCase{"PlayerOverMaximum", BetBook::Player, 0, 5001, 10000, true, -4},
                    ValidationCase{"TieOverMaximum", BetBook::Tie, 900, 101, 10000, true, -5},
                    ValidationCase{"PairOverMaximum", BetBook::BankerPair, 0, 501, 10000, true, -16},
                    ValidationCase{"InsufficientBalance", BetBook::Player, 0, 100, 99, true, -1},
                    ValidationCase{"WholeBalance", BetBook::PlayerPair, 0, 99, 99, true, 1}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

TEST(BetBook, RefusedBetLeavesTheStakes)
{
    const TableLimits limits{10, 5000, 1000, 500};
    BetBook book;
    EXPECT_EQ(book.place(limits, BetBook::Player, 4000, 100000, true), BetBook::kAccepted);
    // 4000 + 2000 would exceed 5000. The whole bet is refused, with no part of it placed up to the
    // limit.
    EXPECT_EQ(book.place(limits, BetBook::Player, 2000, 100000, true), BetBook::kOverPlayerBankerMax);
    EXPECT_EQ(book.stakes()[BetBook::Player], 4000);
}

TEST(BetBook, ClearAllRefundsDuringBettingOnlyAndNotTwiceInTwoSeconds)
{
    const TableLimits limits;
    BetBook book;
    book.place(limits, BetBook::Banker, 300, 1000, true);
    book.place(limits, BetBook::Tie, 20, 1000, true);

    // The second argument is the time in milliseconds. With betting closed the call is refused and
    // both stakes, 300 + 20, stay.
    EXPECT_EQ(book.clearAll(false, 0), BetBook::kClearAfterBetting);
    EXPECT_EQ(book.total(), 320);

    EXPECT_EQ(book.clearAll(true, 10000), BetBook::kAccepted);
    EXPECT_EQ(book.lastRefund(), 320);
    EXPECT_TRUE(book.empty());

    book.place(limits, BetBook::Banker, 100, 1000, true);
    // Only 1999 ms after the clearing at 10000, one short of the two seconds.
    EXPECT_EQ(book.clearAll(true, 11999), BetBook::kClearTooSoon);
    // A refused call sets the refund back to 0, so a caller that credits lastRefund() does not pay
    // the earlier 320 again.
    EXPECT_EQ(book.lastRefund(), 0);
    EXPECT_EQ(book.total(), 100);
    // The wait counts from the last accepted clearing, not from the refused attempt at 11999:
    // 12000 - 10000 is exactly 2000 and is enough.
    EXPECT_EQ(book.clearAll(true, 12000), BetBook::kAccepted);
    EXPECT_EQ(book.lastRefund(), 100);
}

} // namespace
