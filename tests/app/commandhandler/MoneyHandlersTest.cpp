// Bet, clear, stake and settlement commands: the player's live-bet flag, the
// stake limits in Param, the exact odds, the area name of a bet and lock 0.

#include "HandlerFixture.h"

#include "Param.h"
#include "commandhandler/BetResultHandler.h"
#include "commandhandler/ClearAllBetResultHandler.h"
#include "commandhandler/ClearBetResultHandler.h"
#include "commandhandler/GetClientStakeLimit.h"
#include "commandhandler/StakeReturnHandler.h"
#include "commandhandler/TongJiHandler.h"
#include "support/LogCapture.h"
#include "vos/Stake.h"
#include "vos/TongJiData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds hand-built money commands to their handlers and checks three outcomes: the dispatched
// event, the log lines and the static values in Param. Cases of this form give the live-bet flag
// before a command, the result code it carries and the flag expected afterwards. Most tests use a
// new handler and socket for each case, while the last one sends a bet and a clear through the
// registry driver. Since Param outlives a test, whatever is changed there has to be put back.
struct HasBetCase
{
    bool before;
    int ret;
    bool after;
};

// Resets the shared flag after each test. TearDown also runs when an ASSERT leaves the test body
// early, so a failed case does not leak into the next test.
class HasBetTest : public ::testing::Test
{
protected:
    void TearDown() override { Param::hasBet = false; }
};

TEST_F(HasBetTest, BetResultMarksOnlyAcceptedBets)
{
    // Only ret 1 is an accepted bet; a refused bet must not hide a stake accepted
    // earlier in the hand.
    const HasBetCase cases[] = {
        {false, 1, true}, {false, 2, false}, {false, 127, false}, {false, 0, false}, {false, -1, false},
        {true, 1, true},  {true, 2, true},   {true, 0, true},     {true, -1, true},  {true, -128, true},
    };
    for (const HasBetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << " ret " << c.ret);
        Param::hasBet = c.before;
        TestSocketTool skt;
        // The builder keeps the low byte of the result, so -1 goes out as 0xFF and -128 as 0x80.
        // With two 32-bit amounts and the area byte the payload is 10 bytes long.
        skt.feed(Bytes().i8(c.ret).i32(900).i32(100).i8(1));
        ASSERT_TRUE(BetResultHandler().handleCommand(skt));
        EXPECT_EQ(Param::hasBet, c.after);
        // A refused bet is announced as well; only the flag depends on the result.
        EXPECT_EQ(skt.recorder.count(SocketEvent::BET_RESULT), 1);
    }
}

TEST_F(HasBetTest, ClearAllResultClearsOnlyOnSuccess)
{
    // A refused clear leaves the stakes, and the flag, as they were.
    const HasBetCase cases[] = {
        {true, 1, false},   {false, 1, false}, {true, -2, true},
        {false, -2, false}, {false, 0, false}, {true, 0, true},
    };
    for (const HasBetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << " ret " << c.ret);
        Param::hasBet = c.before;
        TestSocketTool skt;
        skt.feed(Bytes().i8(c.ret).i32(900));
        ASSERT_TRUE(ClearAllBetResultHandler().handleCommand(skt));
        EXPECT_EQ(Param::hasBet, c.after);
    }
}

// Unlike the clear-all command, this one keeps the flag even on result 1, so a true flag stays
// true after a single bet is cleared.
TEST_F(HasBetTest, ClearOneBetResultLeavesTheFlag)
{
    for (bool before : {false, true}) {
        for (int ret : {1, -1}) {
            Param::hasBet = before;
            TestSocketTool skt;
            skt.feed(Bytes().i8(ret).i32(900));
            ASSERT_TRUE(ClearBetResultHandler().handleCommand(skt));
            EXPECT_EQ(Param::hasBet, before);
        }
    }
}

TEST(BetResultHandlerTest, LogsTheAreaNameOrUndefined)
{
    // 0 and 6 are the neighbours of the named range's tested ends 1 and 5; -1 and 127 check that
    // far values do not reach outside the names either.
    const std::pair<int, QString> cases[] = {
        {1, QStringLiteral("Xian")},        {3, QStringLiteral("He")},
        {5, QStringLiteral("ZDD")},         {0, QStringLiteral("undefined")},
        {6, QStringLiteral("undefined")},   {-1, QStringLiteral("undefined")},
        {127, QStringLiteral("undefined")},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        LogCapture log;
        TestSocketTool skt;
        skt.feed(Bytes().i8(1).i32(1000).i32(100).i8(id));
        ASSERT_TRUE(BetResultHandler().handleCommand(skt));
        EXPECT_EQ(log.lines, (QStringList{QStringLiteral("[debug]-[下注返回代号：1]"),
                                          QStringLiteral("[debug]-[余额:1000]"),
                                          QStringLiteral("[debug]-[下押分數:100]"),
                                          QStringLiteral("[debug]-[下注類型：") + name + QLatin1Char(']')}));
        // An unknown area is still passed on; the betting bar decides what to do with it.
        EXPECT_EQ(skt.recorder.count(SocketEvent::BET_RESULT), 1);
        // Result 1 has set the flag, and this test has no fixture to reset it.
        Param::hasBet = false;
    }
}

TEST(ClearAllBetResultHandlerTest, LogsResultAndBalance)
{
    LogCapture log;
    TestSocketTool skt;
    skt.feed(Bytes().i8(1).i32(2500));
    ASSERT_TRUE(ClearAllBetResultHandler().handleCommand(skt));
    EXPECT_EQ(log.lines,
              (QStringList{QStringLiteral("[debug]-[清分结果：1]"), QStringLiteral("[debug]-[余额:2500]")}));
}

TEST(StakeReturnHandlerTest, OddsAreTheWidenedFloatAndTheFirstByteIsIgnored)
{
    // Builds five records of 13 bytes, 65 in all, with the same odds in each, and returns the odds
    // of the second. The odds travel as the raw bits of a 32-bit float inside an integer field.
    const auto oddsOf = [](quint32 bits, int firstByte) {
        Bytes b;
        for (int i = 0; i < 5; ++i)
            b.i8(firstByte).i32(10).i32(1000).i32(bits);
        TestSocketTool skt;
        skt.feed(b);
        EXPECT_TRUE(StakeReturnHandler().handleCommand(skt));
        const QVariantList stakes = skt.recorder.last(SocketEvent::STAKE_RETURN).toList();
        EXPECT_EQ(stakes.size(), 5);
        QStringList names;
        for (const QVariant& v : stakes)
            names << v.value<Stake>().maHao;
        // The payload carries no names; they follow from the position of the record.
        EXPECT_EQ(names, (QStringList{"Xian", "Zhuang", "He", "XDD", "ZDD"}));
        return stakes.value(1).value<Stake>().peiLv;
    };
    float f;
    const quint32 bits = 0x3F733333u;
    // Copying the bits gives the very float that was sent. Widening a float to double is exact, so
    // the next check can compare with plain equality.
    std::memcpy(&f, &bits, sizeof f);
    EXPECT_EQ(oddsOf(0x3F733333u, 0), double(f));
    // The tolerance is tight on purpose: odds rounded to 0.95 would be about 1.2e-8 away and fail.
    EXPECT_NEAR(oddsOf(0x3F733333u, 0xFF), 0.949999988079071, 1e-15);
    EXPECT_EQ(oddsOf(0x3F800000u, 0x7F), 1.0);
}

TEST(GetClientStakeLimitTest, WritesTheLimitsToParamAndLogsThem)
{
    LogCapture log;
    TestSocketTool skt;
    // The order on the wire is minimum, maximum, He limit, DD limit; four different values would
    // expose a swap.
    skt.feed(Bytes().i32(100).i32(10000).i32(5000).i32(2000));
    ASSERT_TRUE(GetClientStakeLimit().handleCommand(skt));
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[debug]-[stake limit:100,10000,5000,2000]")});
    EXPECT_EQ(Param::minStake, 100);
    EXPECT_EQ(Param::maxStake, 10000);
    EXPECT_EQ(Param::maxHeStake, 5000);
    EXPECT_EQ(Param::maxDDStake, 2000);
    // These are static, so the limits go back to unset or zero for the tests that follow.
    Param::minStake = Param::NaN;
    Param::maxStake = Param::NaN;
    Param::maxHeStake = 0;
    Param::maxDDStake = 0;
}

TEST(TongJiHandlerTest, LockZeroClosesTheSocketBeforeTheEvent)
{
    // 2 stands next to 1 to show that only zero closes the socket, not every value other than 1.
    for (int lock : {1, 0, 2}) {
        SCOPED_TRACE(lock);
        TestSocketTool skt;
        bool connectedDuringEvent = true;
        QObject owner;
        // The listener runs while the event is dispatched and so sees the socket as it is at that
        // moment. Checking after the handler returns could not tell whether the close came before
        // or after the event.
        skt.addEventListener(SocketEvent::TONG_JI, &owner,
                             [&](rt::Event&) { connectedDuringEvent = skt.sock().connected(); });
        skt.feed(Bytes().i8(21).i32(500).i32(1500).i32(3).i8(lock));
        ASSERT_TRUE(TongJiHandler().handleCommand(skt));
        EXPECT_EQ(connectedDuringEvent, lock != 0);
        EXPECT_EQ(skt.sock().connected(), lock != 0);
        const TongJiData data = skt.recorder.last(SocketEvent::TONG_JI).value<TongJiData>();
        EXPECT_EQ(data.winner.winner(), 2);
        EXPECT_EQ(data.lock, lock);
        // Ending the room is left to the pump, which finds the socket closed.
        EXPECT_EQ(skt.exits, 0);
    }
}

TEST(MoneyHandlersTest, TwoCommandsInOneDeliveryYieldTwoEventsInOrder)
{
    CommandManager::initCommands();
    TestSocketTool skt;
    RegistryDriver driver;
    // Id 33 with its 10 bytes, then id 48 with its 5, in one delivery.
    skt.feed(Bytes().i16(33).i8(1).i32(900).i32(100).i8(2).i16(48).i8(1).i32(1000));
    driver.run(skt);
    EXPECT_EQ(skt.recorder.types(),
              (QStringList{SocketEvent::BET_RESULT, SocketEvent::CLEAR_ALL_BET_RESULT}));
    // The bet sets the flag and the clear removes it. In the reverse order it would end up true.
    EXPECT_FALSE(Param::hasBet);
}

} // namespace
