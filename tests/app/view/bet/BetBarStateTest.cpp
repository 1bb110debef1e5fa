// The betting bar's money rules as tables: (area, chip, totals, limits, balance,
// flags) -> the amount sent or the local refusal; then bet results, the clear-all
// throttle and the blinking areas.

#include "view/bet/BetBarState.h"
#include "vos/BetResultData.h"
#include "vos/Winner.h"

#include "support/BetTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Area = BetBarState::Area;
using Flag = BetBarState::Flag;
using Out = BetBarState::TapOutcome;

// NaN compares false with everything, itself included, so a range check such as "chip <= 0" would
// let it through. The rows using it make sure it is refused explicitly.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using bettables::limits;
// The usual limits of these tests: minimum 100, maximum 5000 for player and banker, 1000 for the
// tie and 500 for either pair. The expected amounts below are worked out from these numbers.
const StakeLimitData kTable = bettables::tableLimits();

// The records come in the order player, banker, tie, player pair, banker pair. The list is
// returned by value, so a test can shorten or reorder its own copy.
QList<Stake> allStakes()
{
    return bettables::stakes();
}

// Serves both as a starting state and as an expected one. Areas that a row does not list count as
// total 0 and flag Open.
struct AreaState
{
    Area area;
    qint64 total;
    Flag flag = Flag::Open;
};

// One row of the tap table. Empty limits stand for the time before the limits have arrived, which
// differs from limits of zero. The last two fields have defaults, so a refusal that leaves the
// flag Open can omit them.
struct TapCase
{
    const char* name;
    Area area;
    double chip;
    std::vector<AreaState> before;
    std::optional<StakeLimitData> limits;
    double balance;
    Out outcome;
    qint64 sent = 0;             // for Send
    Flag flagAfter = Flag::Open; // the tapped area's flag afterwards
};

// Builds the starting state of a row. Totals and flags are written directly, past the betting
// rules, so a row can begin with a pair that taps and results would not normally give, such as a
// tie that is Full with only 10 on it.
BetBarState make(const TapCase& c)
{
    BetBarState s;
    s.setStakes(allStakes());
    if (c.limits)
        s.setLimits(*c.limits);
    s.setBetAble(true);
    for (const AreaState& a : c.before)
        s.setForTesting(a.area, a.total, a.flag);
    return s;
}

TEST(BetBarStateTest, TapSendsTheRuledAmountOrRefusesLocally)
{
    // The rows also fix the order of the rules. With minimum 100 and maximum 50, a chip of 10 on
    // an empty player is first raised to 100 and then cut to 50. A tie holding 800 of 1000 turns a
    // chip of 500 into 200 and is flagged Cut. When no room is left the tap is refused as
    // AtMaximum and the area becomes Full, so a later tap gets Full instead.
    const TapCase cases[] = {
        // Plain taps and the empty-area rules of player and banker.
        {"player chip as it is", Area::Player, 500, {}, kTable, 10000, Out::Send, 500},
        {"empty player raised to the minimum", Area::Player, 50, {}, kTable, 1000, Out::Send, 100},
        {"empty player with balance under the minimum", Area::Player, 50, {}, kTable, 50, Out::NotEnough},
        {"balance just at the minimum", Area::Player, 50, {}, kTable, 100, Out::Send, 100},
        {"non-empty player is not raised",
         Area::Player,
         500,
         {{Area::Player, 100}},
         limits(200, 5000, 1000, 500),
         10000,
         Out::Send,
         500},
        {"non-empty player skips the balance check",
         Area::Player,
         50,
         {{Area::Player, 100}},
         kTable,
         0,
         Out::Send,
         50},
        {"banker judged by its own total",
         Area::Banker,
         500,
         {{Area::Player, 300}},
         kTable,
         50,
         Out::NotEnough},
        {"banker raised by its own total",
         Area::Banker,
         10,
         {{Area::Player, 300}},
         kTable,
         1000,
         Out::Send,
         100},
        {"tie never raised or balance-checked", Area::Tie, 50, {}, kTable, 0, Out::Send, 50},
        {"player pair never raised", Area::PlayerPair, 10, {}, kTable, 0, Out::Send, 10},
        {"banker pair never raised", Area::BankerPair, 10, {}, kTable, 0, Out::Send, 10},
        // The cut at the maximum.
        {"tie cut to what the maximum leaves",
         Area::Tie,
         500,
         {{Area::Tie, 800}},
         kTable,
         10000,
         Out::Send,
         200,
         Flag::Cut},
        {"player cut", Area::Player, 1000, {{Area::Player, 4900}}, kTable, 10000, Out::Send, 100, Flag::Cut},
        {"pair cut", Area::PlayerPair, 1000, {}, kTable, 10000, Out::Send, 500, Flag::Cut},
        {"exactly up to the maximum is no cut",
         Area::Tie,
         200,
         {{Area::Tie, 800}},
         kTable,
         10000,
         Out::Send,
         200},
        {"raised, then cut",
         Area::Player,
         10,
         {},
         limits(100, 50, 1000, 500),
         10000,
         Out::Send,
         50,
         Flag::Cut},
        {"a cut area still takes taps",
         Area::Tie,
         500,
         {{Area::Tie, 900, Flag::Cut}},
         kTable,
         10000,
         Out::Send,
         100,
         Flag::Cut},
        // Nothing zero, negative or fractional leaves the client.
        {"area at its maximum with flag 0",
         Area::Tie,
         500,
         {{Area::Tie, 1000}},
         kTable,
         10000,
         Out::AtMaximum,
         0,
         Flag::Full},
        {"area at its maximum with flag 1",
         Area::Tie,
         500,
         {{Area::Tie, 1000, Flag::Cut}},
         kTable,
         10000,
         Out::AtMaximum,
         0,
         Flag::Full},
        {"limits lowered under the total",
         Area::Player,
         500,
         {{Area::Player, 3000}},
         limits(100, 2000, 1000, 500),
         10000,
         Out::AtMaximum,
         0,
         Flag::Full},
        {"maximum of zero",
         Area::BankerPair,
         10,
         {},
         limits(100, 5000, 1000, 0),
         10000,
         Out::AtMaximum,
         0,
         Flag::Full},
        {"negative maximum",
         Area::Tie,
         10,
         {},
         limits(100, 5000, -5, 500),
         10000,
         Out::AtMaximum,
         0,
         Flag::Full},
        {"fractional minimum", Area::Player, 50, {}, limits(100.5, 5000, 1000, 500), 10000, Out::Invalid},
        {"fractional room",
         Area::Tie,
         5,
         {{Area::Tie, 1000}},
         limits(100, 5000, 1000.5, 500),
         10000,
         Out::Invalid},
        {"no chip value yet", Area::Tie, NaN, {}, kTable, 10000, Out::NoChip},
        {"no chip value on an empty player", Area::Player, NaN, {}, kTable, 10000, Out::NoChip},
        {"zero chip", Area::Tie, 0, {}, kTable, 10000, Out::NoChip},
        {"negative chip", Area::Tie, -5, {}, kTable, 10000, Out::NoChip},
        {"fractional chip", Area::Tie, 1.5, {}, kTable, 10000, Out::NoChip},
        {"chip beyond 32 bits", Area::Tie, 2147483648.0, {}, std::nullopt, 10000, Out::NoChip},
        // Full areas and the switched-off bar.
        {"full area refused",
         Area::Player,
         500,
         {{Area::Player, 5000, Flag::Full}},
         kTable,
         10000,
         Out::Full,
         0,
         Flag::Full},
        {"full flag wins over room left",
         Area::Tie,
         10,
         {{Area::Tie, 10, Flag::Full}},
         kTable,
         10000,
         Out::Full,
         0,
         Flag::Full},
        // Before the limits nothing is checked or cut.
        {"no limits: no balance check or raise", Area::Player, 50, {}, std::nullopt, 0, Out::Send, 50},
        {"no limits: no cut", Area::Tie, 1000, {{Area::Tie, 5000}}, std::nullopt, 0, Out::Send, 1000},
        {"largest amount", Area::Banker, 2147483647.0, {}, std::nullopt, 0, Out::Send, 2147483647},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        BetBarState s = make(c);
        const BetBarState::Tap tap = s.tap(c.area, c.chip, c.balance);
        EXPECT_EQ(tap.outcome, c.outcome);
        // The amount and the cut mark are checked for sent bets only; a refusal is judged by its
        // outcome and by the flag it leaves.
        if (c.outcome == Out::Send) {
            EXPECT_EQ(tap.amount, c.sent);
            // In the Send rows a flag of Cut afterwards means that this very tap was shortened, so
            // the expected mark can be derived from the flag.
            EXPECT_EQ(tap.cut, c.flagAfter == Flag::Cut);
        }
        EXPECT_EQ(s.flag(c.area), c.flagAfter);
        // A tap never moves a total: only an accepted result does.
        for (Area a : BetBarState::kArtOrder) {
            // Areas missing from the starting list are expected to stay at 0, so a tap that
            // touched a neighbouring area would fail here too.
            qint64 expected = 0;
            for (const AreaState& b : c.before)
                expected = b.area == a ? b.total : expected;
            EXPECT_EQ(s.total(a), expected);
        }
    }
}

// A tap needs the stake record that belongs to its area. The check covers a list that has not
// arrived, one that is too short and one whose record at the area's position names another area.
TEST(BetBarStateTest, TapRefusedWithoutTheAreasOwnStakeRecord)
{
    BetBarState s;
    s.setBetAble(true);
    EXPECT_EQ(s.tap(Area::Player, 100, 1000).outcome, Out::NoStake) << "before the stake list";

    // The first two records are player and banker, so banker still works while the tie, at index
    // 2, has none.
    QList<Stake> partial = allStakes().mid(0, 2);
    s.setStakes(partial);
    EXPECT_EQ(s.tap(Area::Banker, 100, 1000).outcome, Out::Send);
    EXPECT_EQ(s.tap(Area::Tie, 100, 1000).outcome, Out::NoStake) << "a list too short for the area";

    QList<Stake> swapped = allStakes();
    // Now the player's position holds the banker's record. Going by position alone would place the
    // player's money on banker.
    std::swap(swapped[0], swapped[1]);
    s.setStakes(swapped);
    EXPECT_EQ(s.tap(Area::Player, 100, 1000).outcome, Out::NoStake) << "the record would bet on banker";
    // The pointer is null when an area has no matching record, so it is asserted before it is
    // followed. The swap left index 2 alone, and the tie must still find its own record.
    ASSERT_NE(s.stake(Area::Tie), nullptr);
    EXPECT_EQ(s.stake(Area::Tie)->maHao, QStringLiteral("He"));
}

TEST(BetBarStateTest, SwitchedOffBarTakesNoTap)
{
    BetBarState s;
    // With the stake list in place, a refusal can come from the switch and not from a missing
    // record.
    s.setStakes(allStakes());
    EXPECT_EQ(s.tap(Area::Player, 100, 1000).outcome, Out::Closed) << "off from the start";
    s.setBetAble(true);
    s.setBetAble(false);
    EXPECT_EQ(s.tap(Area::Player, 100, 1000).outcome, Out::Closed);
}

// An area has three separate numberings, which are easy to mix up: its place in the stake list,
// its place among the flags and its code in bet results. The tie, for instance, is 2, 4 and 3,
// while the player pair is 3, 2 and 4.
TEST(BetBarStateTest, AreaOrders)
{
    const struct
    {
        Area area;
        int stakeIndex, flagIndex, wireCode;
        double max;
    } rows[] = {
        {Area::Player, 0, 0, 1, 5000},    {Area::Banker, 1, 1, 2, 5000},    {Area::Tie, 2, 4, 3, 1000},
        {Area::PlayerPair, 3, 2, 4, 500}, {Area::BankerPair, 4, 3, 5, 500},
    };
    BetBarState s;
    // Without limits there is no maximum at all, which is different from a maximum of 0: the first
    // lets any whole chip through, the second refuses the tap.
    EXPECT_FALSE(s.maximum(Area::Player).has_value());
    s.setLimits(kTable);
    for (const auto& r : rows) {
        EXPECT_EQ(BetBarState::stakeIndex(r.area), r.stakeIndex);
        EXPECT_EQ(BetBarState::flagIndex(r.area), r.flagIndex);
        EXPECT_EQ(BetBarState::wireCode(r.area), r.wireCode);
        EXPECT_EQ(BetBarState::areaOfWireCode(r.wireCode), r.area);
        EXPECT_EQ(s.maximum(r.area), r.max);
    }
    // The code arrives as a double, so a fraction has to be refused and not truncated: 2.5 must
    // not turn into 2, the banker.
    for (double code : {0.0, 6.0, -1.0, 2.5, NaN})
        EXPECT_FALSE(BetBarState::areaOfWireCode(code).has_value()) << code;
}

// Builds a server answer. A ret of 1 means accepted, and id is the area's wire code, so id 3 is
// the tie. The balance is a filler that these tests do not look at.
BetResultData result(double ret, double bet, double id)
{
    BetResultData r;
    r.ret = ret;
    r.balance = 9000;
    r.bet = bet;
    r.id = id;
    return r;
}

// One row of the result table. betAble is the state of the bar at the moment the answer arrives,
// which may be after betting has closed.
struct ResultCase
{
    const char* name;
    std::vector<AreaState> before;
    BetResultData result;
    bool betAble;
    std::vector<AreaState> after; // areas not listed: total 0, flag Open
    bool accepted;
    qint32 failID;
};

TEST(BetBarStateTest, ResultsMoveTotalsAndFlags)
{
    // Only a ret of 1 counts as accepted; 0, 2 and negative values are refusals and come back as
    // failID. An accepted 200 on a tie holding 800 reaches the maximum of 1000 and makes it Full,
    // while 100 on an empty tie leaves room and turns Cut back to Open. A refusal lifts Cut from
    // the area it names and leaves the other areas alone, and it does not lift Full.
    const ResultCase cases[] = {
        {"accepted adds the server's amount",
         {{Area::Player, 100}},
         result(1, 500, 1),
         true,
         {{Area::Player, 600}},
         true,
         0},
        {"accepted cut bet fills the area",
         {{Area::Tie, 800, Flag::Cut}},
         result(1, 200, 3),
         true,
         {{Area::Tie, 1000, Flag::Full}},
         true,
         0},
        {"accepted bet short of the maximum reopens a cut area",
         {{Area::Tie, 0, Flag::Cut}},
         result(1, 100, 3),
         true,
         {{Area::Tie, 100}},
         true,
         0},
        {"accepted on a pair area by wire code",
         {},
         result(1, 50, 4),
         true,
         {{Area::PlayerPair, 50}},
         true,
         0},
        {"accepted with an unknown area changes nothing",
         {{Area::Tie, 800, Flag::Cut}},
         result(1, 200, 9),
         true,
         {{Area::Tie, 800, Flag::Cut}},
         true,
         0},
        {"accepted amount that is not a whole number is not added",
         {{Area::Player, 100}},
         result(1, NaN, 1),
         true,
         {{Area::Player, 100}},
         true,
         0},
        {"ret 2 is a refusal",
         {{Area::Player, 100}},
         result(2, 500, 1),
         true,
         {{Area::Player, 100}},
         false,
         2},
        {"ret 0 is a refusal", {}, result(0, 500, 1), true, {}, false, 0},
        {"refusal reopens the refused cut area",
         {{Area::Tie, 800, Flag::Cut}, {Area::Banker, 4000, Flag::Cut}},
         result(-5, 200, 3),
         true,
         {{Area::Tie, 800}, {Area::Banker, 4000, Flag::Cut}},
         false,
         -5},
        {"refusal leaves a full area full",
         {{Area::Tie, 1000, Flag::Full}},
         result(-4, 500, 3),
         true,
         {{Area::Tie, 1000, Flag::Full}},
         false,
         -4},
        {"refusal on another area leaves a full one",
         {{Area::Tie, 1000, Flag::Full}},
         result(-1, 500, 1),
         true,
         {{Area::Tie, 1000, Flag::Full}},
         false,
         -1},
        {"refusal with an unknown area changes no flag",
         {{Area::Tie, 800, Flag::Cut}},
         result(-3, 200, 0),
         true,
         {{Area::Tie, 800, Flag::Cut}},
         false,
         -3},
        {"late accepted result still counts",
         {{Area::Player, 100}},
         result(1, 500, 1),
         false,
         {{Area::Player, 600}},
         true,
         0},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        BetBarState s;
        s.setStakes(allStakes());
        s.setLimits(kTable);
        // The state is planted directly, since a Cut flag otherwise needs a tap before the result.
        for (const AreaState& a : c.before)
            s.setForTesting(a.area, a.total, a.flag);
        s.setBetAble(c.betAble);
        const BetBarState::ResultEffect effect = s.onBetResult(c.result);
        EXPECT_EQ(effect.accepted, c.accepted);
        EXPECT_EQ(effect.failID, c.failID);
        EXPECT_EQ(effect.reopen, c.betAble) << "a result after betting closed does not reopen the bar";
        // The loop covers the areas that the result did not name as well, so money credited to the
        // wrong area or a flag reopened by mistake shows up.
        for (Area a : BetBarState::kArtOrder) {
            AreaState expected{a, 0, Flag::Open};
            for (const AreaState& b : c.after)
                expected = b.area == a ? b : expected;
            EXPECT_EQ(s.total(a), expected.total) << int(a);
            EXPECT_EQ(s.flag(a), expected.flag) << int(a);
        }
    }
}

// Follows one area through its whole cycle: a shortened bet, its acceptance, the refusal that
// follows and the reset that opens it again.
TEST(BetBarStateTest, CutBetAcceptedThenFurtherTapsRefused)
{
    BetBarState s;
    s.setStakes(allStakes());
    s.setLimits(kTable);
    s.setBetAble(true);
    s.setForTesting(Area::Tie, 800, Flag::Open);
    // The tie holds 800 of 1000, so only 200 of the chip's 500 goes out. The total is still 800 at
    // this point.
    const BetBarState::Tap tap = s.tap(Area::Tie, 500, 10000);
    ASSERT_EQ(tap.outcome, Out::Send);
    EXPECT_EQ(tap.amount, 200);
    // The answer is what moves the total: 800 + 200 meets the maximum, and the flag goes from Cut
    // to Full.
    s.onBetResult(result(1, double(tap.amount), 3));
    EXPECT_EQ(s.total(Area::Tie), 1000);
    EXPECT_EQ(s.flag(Area::Tie), Flag::Full);
    EXPECT_EQ(s.tap(Area::Tie, 500, 10000).outcome, Out::Full);
    // The reset clears totals and flags but keeps the stake list and the switch, as the next tap
    // gets its full 500 without either being set again.
    s.reset();
    EXPECT_EQ(s.flag(Area::Tie), Flag::Open) << "only a reset lowers a full flag";
    EXPECT_EQ(s.total(Area::Tie), 0);
    EXPECT_EQ(s.tap(Area::Tie, 500, 10000).amount, 500);
}

TEST(BetBarStateTest, ClearAllThrottle)
{
    BetBarState s;
    EXPECT_FALSE(s.takeClear(5000)) << "bar off";
    s.setBetAble(true);
    const struct
    {
        qint64 at;
        bool passes;
    } taps[] = {{10000, true}, {11500, false}, {11999, false}, {12000, true}, {13000, false}, {14500, true}};
    // The gap of 2000 ms is measured from the last clear that passed. 12000 passes because 10000
    // was the last stamp; had the refused taps at 11500 and 11999 stamped the time, it would fail.
    // 12000 itself also shows that a gap of exactly 2000 is enough.
    for (const auto& t : taps)
        EXPECT_EQ(s.takeClear(t.at), t.passes) << t.at;
    s.reset();
    // The last clear passed at 14500, so 15000 is 500 ms later and stays blocked even though the
    // reset emptied the areas.
    EXPECT_FALSE(s.takeClear(15000)) << "the stamp survives a new round";
    s.setBetAble(false);
    EXPECT_FALSE(s.takeClear(20000));
    s.setBetAble(true);
    // The same moment was refused just before with the bar off. Passing now shows that the refused
    // try left the stamp at 14500.
    EXPECT_TRUE(s.takeClear(20000)) << "a tap on the switched-off bar stamps nothing";
}

// "No clear yet" must be kept apart from "last clear at time 0". If 0 stood for both, either the
// first clear at 0 would be blocked or the second one at 1999 would slip through.
TEST(BetBarStateTest, FirstClearPassesAtAnyTime)
{
    BetBarState s;
    s.setBetAble(true);
    EXPECT_TRUE(s.takeClear(0));
    EXPECT_FALSE(s.takeClear(1999)) << "a stamp of 0 is still a stamp";
}

// The tens digit names the winner: 1 player, 2 banker, 3 tie. The units digit adds the pairs: 1
// banker pair, 2 player pair, 3 both. So 23 gives banker and both pairs. Tens of 0 or 4 fall back
// to the tie. The lists are compared in order, winner first and player pair before banker pair.
TEST(BetBarStateTest, WinningAreas)
{
    const struct
    {
        double flag;
        QList<Area> areas;
    } rows[] = {
        {10, {Area::Player}},
        {20, {Area::Banker}},
        {30, {Area::Tie}},
        {23, {Area::Banker, Area::PlayerPair, Area::BankerPair}},
        {12, {Area::Player, Area::PlayerPair}},
        {31, {Area::Tie, Area::BankerPair}},
        {40, {Area::Tie}},
        {0, {Area::Tie}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(BetBarState::winningAreas(Winner(r.flag)), r.areas) << r.flag;
}

} // namespace
