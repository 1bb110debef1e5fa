// The history snapshot's statistics: counts of the last snapshot only, cancelled
// hands listed but not counted, codes outside the tables counted nowhere, and a
// negative count ending the room.

#include "HandlerFixture.h"

#include "commandhandler/GetHistoryHandler.h"
#include "support/LogCapture.h"
#include "view/history/Record.h"

#include <gtest/gtest.h>

namespace {

// The seven counters in the order the expected rows below use. The defaulted comparison covers all
// of them, so one wrong counter fails a case.
struct Counts
{
    double player, banker, tie, xdd, zdd, da, xiao;
    bool operator==(const Counts&) const = default;
};

// Lets a failed comparison print the counters by name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << "player " << c.player << " banker " << c.banker << " tie " << c.tie << " xdd " << c.xdd
              << " zdd " << c.zdd << " da " << c.da << " xiao " << c.xiao;
}

// Takes no handler, because the counters belong to the class and describe the last snapshot
// decoded by any instance.
Counts counts()
{
    return {GetHistoryHandler::getPlayerCount(), GetHistoryHandler::getBankerCount(),
            GetHistoryHandler::getTieCount(),    GetHistoryHandler::getXDDCount(),
            GetHistoryHandler::getZDDCount(),    GetHistoryHandler::getDaCount(),
            GetHistoryHandler::getXiaoCount()};
}

// Feeds one complete snapshot and returns the list it sent. A hand takes two bytes, so six bytes
// of hands get a count byte of 3. The socket is new on each call, which means the returned list
// can only come from this snapshot.
QVariantList snapshot(GetHistoryHandler& handler, const QByteArray& hands)
{
    TestSocketTool skt;
    skt.feed(Bytes().i8(int(hands.size() / 2)).raw(hands));
    EXPECT_TRUE(handler.handleCommand(skt));
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
    return skt.recorder.last(SocketEvent::GET_HISTORY).toList();
}

TEST(GetHistoryHandlerTest, CountsDescribeTheSnapshot)
{
    struct Case
    {
        const char* name;
        QByteArray hands;
        Counts expected;
    };
    // The first byte of a hand holds the winner in the tens and the pairs in the units: 23 is
    // winner 2 with both pairs. The second byte is the winning index. "All three" therefore has
    // xdd 1 (from 23), zdd 2 (from 11 and 23) and xiao 3. A first byte below 10, such as 2, marks
    // a cancelled hand.
    const Case cases[] = {
        {"player win, banker pair", Bytes().i8(11).i8(7), {1, 0, 0, 0, 1, 0, 1}},
        {"banker win, both pairs", Bytes().i8(23).i8(9), {0, 1, 0, 1, 1, 0, 1}},
        {"tie", Bytes().i8(30).i8(5), {0, 0, 1, 0, 0, 0, 1}},
        {"cancelled hand counts nowhere", Bytes().i8(2).i8(6), {0, 0, 0, 0, 0, 0, 0}},
        {"all three", Bytes().i8(11).i8(7).i8(23).i8(9).i8(30).i8(5), {1, 1, 1, 1, 2, 0, 3}},
        // Winner codes past the table are kept in the list but add to no win counter.
        {"winner code 4", Bytes().i8(40).i8(1), {0, 0, 0, 0, 0, 0, 1}},
        {"winner code 25", Bytes().i8(250).i8(255), {0, 0, 0, 0, 0, 0, 1}},
        {"empty", QByteArray(), {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetHistoryHandler handler;
        const QVariantList list = snapshot(handler, c.hands);
        // The list length follows the count byte, so cancelled hands and unknown winner codes are
        // in it even where the counters stay at 0.
        EXPECT_EQ(list.size(), c.hands.size() / 2);
        EXPECT_EQ(counts(), c.expected);
    }
}

TEST(GetHistoryHandlerTest, OutOfTableCodesAreStoredAsDecoded)
{
    GetHistoryHandler handler;
    // 250 splits into winner 25 and pair flag 0, and 255 is read as an unsigned byte.
    const QVariantList list = snapshot(handler, Bytes().i8(250).i8(255));
    ASSERT_EQ(list.size(), 1);
    const Record r = list[0].value<Record>();
    EXPECT_EQ(r.winner(), 25);
    EXPECT_EQ(r.DDFlag(), 0);
    EXPECT_EQ(r.winIndex(), 255);
    EXPECT_EQ(r.isCancel(), 0);
}

TEST(GetHistoryHandlerTest, ASecondShorterSnapshotReplacesTheCounts)
{
    GetHistoryHandler handler;
    // Two player wins and one banker win come first. If the counts were added up instead of
    // replaced, the tie that follows would leave player at 2 and banker at 1.
    snapshot(handler, Bytes().i8(11).i8(7).i8(11).i8(7).i8(23).i8(9));
    EXPECT_EQ(GetHistoryHandler::getPlayerCount(), 2);
    snapshot(handler, Bytes().i8(30).i8(5));
    EXPECT_EQ(counts(), (Counts{0, 0, 1, 0, 0, 0, 1}));
}

TEST(GetHistoryHandlerTest, CountsSurviveANewRegistry)
{
    CommandManager::initCommands();
    // Kept in a shared pointer, so that the old handler outlives the refill and its address cannot
    // be given to the new one.
    auto first = CommandManager::handlerFor(24);
    TestSocketTool skt;
    skt.feed(Bytes().i8(1).i8(11).i8(7));
    ASSERT_TRUE(first->handleCommand(skt));
    CommandManager::initCommands();
    EXPECT_NE(CommandManager::handlerFor(24), first);
    EXPECT_EQ(GetHistoryHandler::getPlayerCount(), 1);
}

TEST(GetHistoryHandlerTest, KeepsTheCountWhileTheHandsAreAwaited)
{
    GetHistoryHandler handler;
    TestSocketTool skt;
    const QByteArray bytes = Bytes().i8(3).i8(11).i8(7).i8(23).i8(9).i8(30).i8(5);
    // The count byte and one and a half hands. The handler takes the count into length and waits;
    // the three record bytes stay in the socket until all six are there.
    skt.feed(bytes.left(4));
    EXPECT_FALSE(handler.handleCommand(skt));
    EXPECT_EQ(handler.length, 3);
    EXPECT_EQ(skt.sock().bytesAvailable(), 3) << "record bytes stay unread";
    skt.feed(bytes.mid(4));
    EXPECT_TRUE(handler.handleCommand(skt));
    // -1 means that no count is held, so the next command starts by reading its own. A leftover 3
    // would make it take that count byte for a hand.
    EXPECT_EQ(handler.length, -1);
    EXPECT_EQ(skt.recorder.last(SocketEvent::GET_HISTORY).toList().size(), 3);
}

TEST(GetHistoryHandlerTest, LogsWithItsClassName)
{
    LogCapture log;
    GetHistoryHandler handler;
    // The second hand is a cancelled one: its winner 0 is logged as 3, with its index 6 and pair
    // flag 2 kept.
    snapshot(handler, Bytes().i8(11).i8(7).i8(2).i8(6));
    const QString source = QStringLiteral("-{com.zorvane.vrell.commandhandler::GetHistoryHandler}");
    EXPECT_EQ(
        log.lines,
        (QStringList{QStringLiteral("[debug]-[获取历史记录成功]") + source,
                     QStringLiteral("[debug]-[history:{round:0, winIndex:7, winner:1, DDFlag:1, DXFlag:0, "
                                    "tieCount:0},{round:0, winIndex:6, winner:3, DDFlag:2, DXFlag:0, "
                                    "tieCount:0}]") +
                         source}));
}

TEST(GetHistoryHandlerTest, NegativeCountIsAProtocolError)
{
    // The count is a signed byte, so 0x80 reads as -128 and 0xFF as -1, the two ends of the
    // negative range.
    for (int count : {0x80, 0xFF}) {
        SCOPED_TRACE(count);
        GetHistoryHandler handler;
        // A good snapshot with one tie comes first, so the last check can tell counters that were
        // kept from counters that were cleared.
        snapshot(handler, Bytes().i8(30).i8(5));
        TestSocketTool skt;
        skt.feed(Bytes().i8(count).i8(11).i8(7));
        // True means the command is finished with. False would make the pump call again for bytes
        // that can never complete it.
        EXPECT_TRUE(handler.handleCommand(skt)) << "dropped, not left pending";
        EXPECT_EQ(skt.protocolErrors.size(), 1);
        EXPECT_FALSE(skt.sock().connected());
        EXPECT_TRUE(skt.recorder.entries().empty());
        EXPECT_EQ(handler.length, -1);
        EXPECT_EQ(GetHistoryHandler::getTieCount(), 1) << "the last good snapshot's counts stay";
    }
}

} // namespace
