/*
 * Pins how small value types turn raw numbers into what callers read: result codes, pair flags and
 * card ids are each checked against a table of inputs and expected answers. The other tests fix
 * the starting values and text forms, and show that one setter call can leave a mark which a later
 * call does not clear.
 */
#include "view/history/Record.h"
#include "vos/Desk.h"
#include "vos/PaiValue.h"
#include "vos/Stake.h"
#include "vos/Winner.h"

#include <gtest/gtest.h>

namespace {

TEST(Winner, DecodesTheResultByte)
{
    // The tens digit is the winner and the units digit holds two bits, 1 for zdw and 2 for xdw: 23
    // gives winner 2 with both set.
    const struct
    {
        double flag, winner, xdw, zdw;
    } cases[] = {
        {10, 1, 0, 0}, {11, 1, 0, 1}, {13, 1, 1, 1}, {22, 2, 1, 0}, {23, 2, 1, 1}, {31, 3, 0, 1}, {30, 3, 0, 0},
    };
    for (const auto& c : cases) {
        const Winner w(c.flag);
        EXPECT_EQ(w.winFlag(), c.flag);
        EXPECT_EQ(w.winner(), c.winner) << c.flag;
        EXPECT_EQ(w.xdw(), c.xdw) << c.flag;
        EXPECT_EQ(w.zdw(), c.zdw) << c.flag;
    }
}

TEST(Stake, TextOfAFreshAndAFilledStake)
{
    Stake s;
    // Unset numbers print as NaN and an unset maHao as null, so a fresh stake differs from one
    // filled with zeros.
    EXPECT_EQ(s.toString(), " maHao:null minStake:NaN max_stake:NaN peiLv:NaN");
    s.maHao = "Zhuang";
    s.min_stake = 10;
    s.max_stake = 5000;
    s.peiLv = 0.95;
    EXPECT_EQ(s.toString(), " maHao:Zhuang minStake:10 max_stake:5000 peiLv:0.95");
}

TEST(Desk, HoldsItsFourFields)
{
    const Desk d("Vrell", "S1", "D7", "A");
    EXPECT_EQ(d.gameID, "Vrell");
    EXPECT_EQ(d.serverID, "S1");
    EXPECT_EQ(d.deskID, "D7");
    EXPECT_EQ(d.deskIndex, "A");
}

TEST(Record, FreshRecord)
{
    const Record r;
    EXPECT_EQ(r.toString(), "{round:0, winIndex:0, winner:0, DDFlag:0, DXFlag:0, tieCount:0}");
    EXPECT_EQ(r.row(), -1);
    EXPECT_EQ(r.col(), -1);
}

TEST(Record, CancelledHandCountsAsTie)
{
    Record r;
    r.setWinner(0);
    EXPECT_EQ(r.winner(), 3);
    EXPECT_EQ(r.isCancel(), 1);
    // A later winner replaces the 3, but the cancel mark stays at 1.
    r.setWinner(2);
    EXPECT_EQ(r.winner(), 2);
    EXPECT_EQ(r.isCancel(), 1);
    Record negative;
    negative.setWinner(-5);
    EXPECT_EQ(negative.winner(), 3);
    EXPECT_EQ(negative.isCancel(), 1);
}

TEST(Record, PairAndBigTests)
{
    // The flag is read as bits: 1 sets zdd, 2 sets xdd, and 3 sets both.
    const struct
    {
        double ddFlag;
        bool zdd, xdd, both;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false}, {3, true, true, true}};
    for (const auto& c : cases) {
        Record r;
        r.setDDFlag(c.ddFlag);
        EXPECT_EQ(r.isZDD(), c.zdd) << c.ddFlag;
        EXPECT_EQ(r.isXDD(), c.xdd) << c.ddFlag;
        EXPECT_EQ(r.isBothDD(), c.both) << c.ddFlag;
    }
    Record r;
    for (double dx : {0.0, 1.0, 2.0}) {
        r.setDXFlag(dx);
        EXPECT_EQ(r.isDa(), dx == 1);
    }
}

TEST(PaiValue, FacesBySuitAndRank)
{
    // Ids run 13 to a suit: 35 is 2 * 13 + 9, so num is 9 and the name starts with 3. Past the
    // four suits, 60 keeps num 8 but loses the suit digit, and -1 gives an empty name.
    const struct
    {
        int id;
        const char* name;
        int huase;
        int num;
        bool red;
    } cases[] = {
        {0, "11", 2, 0, true},   {12, "1K", 2, 12, true}, {13, "21", 1, 0, false}, {35, "3A", 4, 9, true},
        {38, "3K", 4, 12, true}, {51, "4K", 3, 12, false}, {60, "9", 3, 8, false}, {-1, "", 3, -1, false},
    };
    for (const auto& c : cases) {
        PaiValue p;
        p.id = c.id;
        EXPECT_EQ(p.pname(), c.name) << c.id;
        EXPECT_EQ(p.huase(), c.huase) << c.id;
        EXPECT_EQ(p.num(), c.num) << c.id;
        EXPECT_EQ(p.redDigits(), c.red) << c.id;
    }
    const PaiValue fresh;
    EXPECT_FALSE(fresh.isBanker);
    EXPECT_EQ(fresh.position, 0);
}

} // namespace
