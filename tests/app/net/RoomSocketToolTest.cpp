/*
 * Drives a room connection from connect through login to its end and checks the events, log lines
 * and wire bytes on the way. Most tests talk to a scripted peer over a local TCP connection; two
 * feed the socket through its test seam instead. A visit runs in a fixed order: opening packet,
 * login packet, reply code with account block, room data block, then commands. Heartbeats and
 * timeouts follow a manual clock, so a test advances them by hand, while network traffic needs the
 * Qt event loop to run.
 */
#include "NetTestSupport.h"
#include "TestHandlers.h"

#include "Param.h"
#include "commandhandler/CommandManager.h"
#include "commandhandler/PingHandler.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "utils/LoggerOutput.h"
#include "vos/Desk.h"
#include "vos/Stake.h"

#include "runtime/core/ManualClock.h"

#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace nettest;

namespace {

// login is given the plain password, and the peer expects this text in its place, behind the user
// name and with its own length prefix.
const QByteArray kDigestOfPw = QByteArrayLiteral("8FE4C11451281C094A6578E6DDBF5EED");
// QByteArrayLiteral takes its size from the literal, so the leading zero byte stays. Built from a
// plain char pointer the array would end at that byte and be empty.
const QByteArray kOpening = QByteArrayLiteral("\x00\x01");

// Tests that loop over cases call start() for each one to get a fresh peer, room and recorder.
// Param and the command registry are static and outlive a room, so a test resets the values it
// wants to see written again.
class RoomSocketToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Param::userName = QStringLiteral("alice");
        Param::passWord = QStringLiteral("pw");
        CommandManager::clear();
        // The 4 matches the four payload bytes that the split test puts behind command 100;
        // command 9999 carries none.
        CommandManager::registerCommandHandler(100, QStringLiteral("A"),
                                               std::make_shared<FixedHandler>("cmdA", 4));
        CommandManager::registerCommandHandler(9999, QStringLiteral("PING"),
                                               std::make_shared<FixedHandler>("ping", 0));
        start();
    }
    void TearDown() override { CommandManager::clear(); }

    void start()
    {
        // The old room has to go first. A plain assignment would build the new one while the old
        // one still lives, and the constructor throws when a second object is made.
        room.reset();
        peer = std::make_unique<ScriptedPeer>();
        room = std::make_unique<RoomSocketTool>();
        events = std::make_unique<EventRecorder>();
        events->listen(*room, {SocketEvent::CONNECTED, SocketEvent::CONNECT_ERROR, SocketEvent::LOGIN_SECUSS,
                               SocketEvent::LOGIN_FAULT, SocketEvent::CHOUMA, "cmdA", "ping"});
    }

    // Runs the event loop until the recorder holds at least count events of the type. The count
    // covers everything since the recorder was made or last cleared, so a second connect in one
    // test waits for 2.
    bool waitFor(const QString& type, int count = 1)
    {
        return QTest::qWaitFor([&] { return events->count(type) >= count; }, ScriptedPeer::kWaitMs);
    }

    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    void connectAndLogin()
    {
        room->connect(QStringLiteral("127.0.0.1"), peer->port());
        ASSERT_TRUE(waitFor(SocketEvent::CONNECTED));
        ASSERT_TRUE(peer->expect(kOpening)) << "the opening packet comes before anything else";
        room->login(Param::userName, Param::passWord);
        ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    }

    // Logged in with the chips 5,10 and nothing behind the block.
    void logIn()
    {
        connectAndLogin();
        ASSERT_TRUE(peer->send(acceptedReply() + roomBlock(roomBlockBody("5,10")), {}, room->socket()));
        ASSERT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 1);
        // Later checks on the event list then see only what happens after the login.
        events->clear();
    }

    // Members are destroyed in reverse order, so recorder, room and peer are gone before the log
    // capture, the texts and the clock. The room is built in SetUp, when the manual clock is
    // already in place.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    KnownTexts texts;
    LogCapture log;
    std::unique_ptr<ScriptedPeer> peer;
    std::unique_ptr<RoomSocketTool> room;
    std::unique_ptr<EventRecorder> events;
};

TEST_F(RoomSocketToolTest, LoginReplyAccountBlockAndRoomDataBlockInAnySplit)
{
    const QByteArray reply = acceptedReply(987654);
    const QByteArray stream =
        reply + roomBlock(roomBlockBody("100,500,1000")) + u16(100) + i32(7) + u16(9999);
    // Each number is an offset into the stream. The reply is 46 bytes long: offset 4 falls inside
    // the text "c1", 14 inside the minimum stake, 20 inside the maximum stake and 40 inside the
    // points. No split cuts behind the block, so the chunk that completes it also brings both
    // commands.
    const QList<QList<qsizetype>> splits = {
        {},                                     // all in one data event
        {1},                                    // reply code alone
        {1, 3, 4, 9, 14, 20, 40},               // the account block cut inside strings and integers
        {reply.size() - 1},                     // the rate's last byte late
        {reply.size(), reply.size() + 1},       // block length cut
        {reply.size() + 30, reply.size() + 31}, // block body cut twice; commands in its last chunk
    };
    for (const auto& split : splits) {
        start();
        // Both values are static and would still hold the previous split's result, which would
        // hide a reply that was never parsed.
        Param::sdRate = 0;
        Param::balance = 0;
        connectAndLogin();
        ASSERT_TRUE(peer->send(stream, split, room->socket()));
        // Login success comes last: commands that arrive in the same chunk as the end of the block
        // are handled before it is announced.
        EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECTED, SocketEvent::CHOUMA, "cmdA", "ping",
                                                SocketEvent::LOGIN_SECUSS}))
            << "split " << split.size();
        EXPECT_EQ(events->last(SocketEvent::CHOUMA).toStringList(), QStringList({"100", "500", "1000"}));
        EXPECT_EQ(Param::balance, 987654);
        // The reply carries 2.5, and the stored rate is 100 less that value.
        EXPECT_EQ(Param::sdRate, 97.5);
        EXPECT_EQ(Param::club_id, QStringLiteral("c1"));
        EXPECT_EQ(Param::franchiser_id, QStringLiteral("f1"));
        EXPECT_EQ(Param::minStake, 10);
        EXPECT_EQ(Param::maxStake, 5000);
        EXPECT_EQ(Param::huiLv, QStringLiteral("RMB"));
        EXPECT_EQ(Param::huiLvName, QStringLiteral("人民币"));
        EXPECT_TRUE(Param::vipFlag);
        EXPECT_EQ(Param::shengDian, 7);
    }
}

TEST_F(RoomSocketToolTest, CommandsBehindTheBlockThatEndsTheRoomPreventTheLogin)
{
    connectAndLogin();
    // No handler is registered for 77. It ends the room at once, so neither the ping behind it nor
    // the login success shows up among the events.
    ASSERT_TRUE(peer->send(acceptedReply() + roomBlock(roomBlockBody("1")) + u16(77) + u16(9999), {},
                           room->socket()));
    EXPECT_EQ(events->types(),
              QStringList({SocketEvent::CONNECTED, SocketEvent::CHOUMA, SocketEvent::CONNECT_ERROR}));
    EXPECT_TRUE(log.contains(QStringLiteral("未能识别的指令：77")));
    EXPECT_TRUE(room->manualClose);
    EXPECT_FALSE(room->socket()->connected());
}

TEST_F(RoomSocketToolTest, EveryRefusalCodeGivesItsFaultText)
{
    // The code travels as one byte and is read back signed: -7 is sent as 0xF9 and appears as
    // flag=-7 in the text. Codes outside -1 to -6, zero included, get the general text with their
    // number. For -3 the text is fixed and does not come from the string service.
    const std::pair<int, QString> cases[] = {
        {-1, "<msg11>:<msg5>"}, {-2, "<msg11>:<msg6>"}, {-3, "点数不足，禁止登录!"},
        {-4, "<msg11>:<msg8>"}, {-5, "<msg11>:<msg9>"}, {-6, "<msg11>:<msg10>"},
        {7, "flag=7:<msg12>"},  {0, "flag=0:<msg12>"},  {-7, "flag=-7:<msg12>"},
    };
    for (const auto& [code, text] : cases) {
        start();
        connectAndLogin();
        // The bytes behind the code must cause no further event, because a refusal closes the
        // connection.
        ASSERT_TRUE(peer->send(byte(code) + "garbage", {}, room->socket()));
        EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECTED, SocketEvent::LOGIN_FAULT})) << code;
        EXPECT_EQ(events->last(SocketEvent::LOGIN_FAULT).toString(), text) << code;
        EXPECT_FALSE(room->socket()->connected());
        EXPECT_FALSE(room->isLogined());
    }
}

TEST_F(RoomSocketToolTest, ImpossibleLengthsAreProtocolErrors)
{
    // 0xFFFF is -1 as a signed short. A string count of 0x8000 would be 32768 if read unsigned,
    // and the reader would wait for that many bytes; the expected result is an immediate error
    // instead.
    const std::pair<const char*, QByteArray> cases[] = {
        {"negative block length", acceptedReply() + u16(0xFFFF) + "rest"},
        {"account string count with the top bit set", byte(1) + u16(0x8000) + "rest"},
    };
    for (const auto& [name, bytes] : cases) {
        start();
        connectAndLogin();
        log.lines.clear();
        bool endedBeforeEvent = false;
        // The listener notes manualClose at the moment the event fires. Looking at it after the
        // send could not tell whether the room had ended before the report or after it.
        room->addEventListener(SocketEvent::CONNECT_ERROR, events.get(),
                               [&](rt::Event&) { endedBeforeEvent = room->manualClose; });
        ASSERT_TRUE(peer->send(bytes, {}, room->socket()));
        EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED) << name;
        EXPECT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 0) << name;
        EXPECT_TRUE(endedBeforeEvent) << name;
        EXPECT_TRUE(log.contains("[error]")) << name;
    }
}

TEST_F(RoomSocketToolTest, ClientCommandsOnTheWire)
{
    logIn();
    room->loginDesk(Desk("a", "b", "c", "label"));
    // The literal is split because a hex escape takes in every hex digit that follows, and a, b
    // and c are hex digits: "\x01b" would be the single byte 0x1B. The desk's label is not sent.
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x00\x05\x00\x01"
                                               "a\x00\x01"
                                               "b\x00\x01"
                                               "c")));
    room->clearAllBet();
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x00\x2D")));
    room->returnGameRoom();
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x00\x00")));

    Stake he;
    he.maHao = QStringLiteral("He");
    room->bet(&he, 100);
    // Command 6, one byte 3 for the area "He", then the amount as a four-byte integer: 100 is
    // 0x64.
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x00\x06\x03\x00\x00\x00\x64")));
    // The largest amount that fits the signed four-byte field. One more, 2147483648, is among the
    // refused amounts below.
    room->bet(&he, 2147483647);
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x00\x06\x03\x7F\xFF\xFF\xFF")));

    Stake unknownArea;
    unknownArea.maHao = QStringLiteral("Nowhere");
    room->bet(nullptr, 100);
    room->bet(&unknownArea, 100);
    // Fractions, zero, negative values, values too large for the field, NaN and infinity are
    // refused, not rounded or cut to fit. Clearing the log before each bet makes every amount earn
    // its own warning.
    for (const double amount : {100.9, 0.0, -5.0, 2147483648.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        log.lines.clear();
        room->bet(&he, amount);
        EXPECT_TRUE(log.contains("[warn]")) << amount;
    }
    // One check covers all the bets above, those without a stake or with an unknown area included:
    // not a byte of them may reach the peer.
    EXPECT_TRUE(peer->expectNothing());
}

// Of the room's lines only the room data block reader's name their class.
TEST_F(RoomSocketToolTest, OnlyTheRoomDataReaderNamesItsClassInTheLog)
{
    connectAndLogin();
    const QByteArray stream = acceptedReply() + roomBlock(roomBlockBody("5,10"));
    // Holding back the last three bytes, ",10", makes the reader log once for the short block and
    // once more when the chips arrive.
    ASSERT_TRUE(peer->send(stream, {stream.size() - 3}, room->socket()));
    room->loginDesk(Desk("a", "b", "c", "label"));
    Stake he;
    he.maHao = QStringLiteral("He");
    room->bet(&he, 100);
    room->disconnectAndExit();
    const QString reader = QStringLiteral("]-{com.zorvane.vrell.commandhandler::RegetGameRoomDataHandler}");
    EXPECT_EQ(log.lines.filter(reader).size(), 2) << "the short block and the chips";
    for (const QString& line : log.lines)
        EXPECT_TRUE(!line.contains(QStringLiteral("]-{")) || line.endsWith(reader)) << line.toStdString();
}

TEST_F(RoomSocketToolTest, HeartbeatAndSilenceCutEndTheRoomThenReportIt)
{
    logIn();
    clock.advance(BaseSocketTool::kHeartbeatMs);
    // 0x270F is 9999, the same number the server's pings use.
    EXPECT_TRUE(peer->expect(QByteArrayLiteral("\x27\x0F")));
    bool endedBeforeEvent = false;
    room->addEventListener(SocketEvent::CONNECT_ERROR, events.get(),
                           [&](rt::Event&) { endedBeforeEvent = room->manualClose; });
    // Six more intervals pass without an answer, seven since the login, and the silence makes the
    // room end itself.
    clock.advance(6 * BaseSocketTool::kHeartbeatMs);
    EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED);
    EXPECT_TRUE(endedBeforeEvent);
    EXPECT_FALSE(room->socket()->connected());
    // Ended: no reconnect, no more heartbeats or disconnected lines.
    log.lines.clear();
    clock.advance(10 * BaseSocketTool::kHeartbeatMs);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(peer->connectionCount(), 1);
}

// A server that floods heartbeat answers: every line is kept (a run of equal lines as
// one line and its count), written in a few large writes, and the loop keeps serving
// its timers while the flood is handled.
TEST_F(RoomSocketToolTest, APingFloodKeepsEveryLineAndLetsTheLoopServeTimers)
{
    constexpr int kPings = 200000;
    CommandManager::registerCommandHandler(9999, QStringLiteral("PING"), std::make_shared<PingHandler>());
    logIn();
    // With the sink emptied, lines go on to the output target set below, which collects the bytes
    // as they would be written and counts the writes.
    Logger::setSink({});
    QByteArray written;
    int writes = 0;
    Logger::output().setTarget([&](QByteArrayView bytes) {
        written += bytes;
        ++writes;
    });
    qint64 handled = 0;
    int ticks = 0;
    // Holds the difference between two readings of the tick counter. With 5 ticks at the first
    // data event and 9 at the last, it goes from -5 to 4. Were the flood handled in a single
    // event, both readings would be equal and the result 0, short of the 2 required below.
    int ticksDuringFlood = -1;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer with interval zero fires whenever the event loop gets round to it, so each tick
    // shows that the loop had a turn.
    ticker.start(0);
    room->socket()->addEventListener(rt::Socket::SOCKET_DATA, room.get(), [&](rt::Event& e) {
        if (handled == 0)
            ticksDuringFlood = -ticks;
        // The event carries the number of bytes received, so the flood is complete at 400,000, two
        // bytes for each ping.
        handled += qint64(e.data.toDouble());
        if (handled == 2 * kPings)
            ticksDuringFlood += ticks;
    });
    ASSERT_TRUE(peer->send(u16(9999).repeated(kPings)));
    const bool done = QTest::qWaitFor([&] { return handled == 2 * kPings; }, 30000);
    // Flush first, so that lines still buffered reach the target. Then drop the target before the
    // ASSERT, which may leave the test while the target still refers to local variables.
    Logger::flush();
    Logger::output().setTarget({});
    ASSERT_TRUE(done) << handled;
    EXPECT_EQ(loggedTimes(written, "[debug]-[Ping response]"), kPings);
    // The bare ping line has 23 characters, so 200,000 separate lines would need 4.6 million
    // bytes. The limit is the 400,000 bytes the server sent.
    EXPECT_LT(written.size(), 2 * kPings) << "the log grows slower than the flood";
    EXPECT_LT(writes, kPings / 100) << "lines are written in batches, not one write each";
    EXPECT_GE(ticksDuringFlood, 2) << "the data came in bounded turns of the loop";
    EXPECT_EQ(room->socket()->bytesAvailable(), 0);
}

// A server that trickles heartbeat answers, each packet read in its own data event:
// the line of the data's size and the ping lines take turns, and still the log grows
// slower than what the server sends, with every line kept.
TEST_F(RoomSocketToolTest, TrickledPingsGrowTheLogSlowerThanTheyArrive)
{
    constexpr int kPackets = 20000;
    constexpr int kPacketsPerInterval = 500; // far fewer than a trickle brings in 100 ms
    CommandManager::registerCommandHandler(9999, QStringLiteral("PING"), std::make_shared<PingHandler>());
    // Through the seam each feed is exactly one data event. Over TCP, neighbouring packets could
    // arrive merged and change the size lines.
    room->connectForTesting();
    room->login(Param::userName, Param::passWord);
    room->socket()->feedForTesting(acceptedReply() + roomBlock(roomBlockBody("5,10")));
    ASSERT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 1);
    Logger::setSink({});
    int dataEvents = 0;
    room->socket()->addEventListener(rt::Socket::SOCKET_DATA, room.get(), [&](rt::Event&) { ++dataEvents; });
    const QByteArray ping = "[debug]-[Ping response]";
    // Two pings (4 bytes, a heartbeat's size) log no size line.
    const std::pair<int, QByteArray> packets[] = {
        {1, QStringLiteral("[debug]-[接收到服务器端数据:2]").toUtf8()},
        {2, {}},
        {3, QStringLiteral("[debug]-[接收到服务器端数据:6]").toUtf8()},
        {4, QStringLiteral("[debug]-[接收到服务器端数据:8]").toUtf8()},
        {8, QStringLiteral("[debug]-[接收到服务器端数据:16]").toUtf8()},
        {40, QStringLiteral("[debug]-[接收到服务器端数据:80]").toUtf8()},
    };
    for (const auto& [pings, sizeLine] : packets) {
        SCOPED_TRACE(pings);
        QByteArray written;
        Logger::output().setTarget([&](QByteArrayView bytes) { written += bytes; });
        dataEvents = 0;
        for (int i = 1; i <= kPackets; ++i) {
            room->socket()->feedForTesting(u16(9999).repeated(pings));
            if (i % kPacketsPerInterval == 0)
                Logger::flush(); // as the interval does
        }
        Logger::flush();
        Logger::output().setTarget({});
        ASSERT_EQ(dataEvents, kPackets);
        // One packet's lines in order: the size line if there is one, then a line for each ping.
        // Three pings make four lines, or 80,000 over all packets.
        QList<QByteArray> packetLines = QList<QByteArray>(pings, ping);
        if (!sizeLine.isEmpty())
            packetLines.prepend(sizeLine);
        QList<QByteArray> expected;
        for (int i = 0; i < kPackets; ++i)
            expected << packetLines;
        // expandedLog turns the repeat counts back into single lines, so the comparison checks
        // order as well as number.
        EXPECT_TRUE(expandedLog(written) == expected) << "every line is kept, in order";
        // The case of one ping is the tightest: 40,000 lines in under 40,000 bytes. Size line and
        // ping line alternate there, so folding only equal neighbours would not be enough.
        EXPECT_LT(written.size(), kPackets * pings * 2) << "the log grows slower than the trickle";
    }
}

TEST_F(RoomSocketToolTest, AServerCloseIsReportedAtOnceWithoutReconnect)
{
    logIn();
    peer->closeClient();
    ASSERT_TRUE(waitFor(SocketEvent::CONNECT_ERROR));
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED);
    // Five reconnect delays pass on the manual clock, then the peer gets 100 ms of real time in
    // which a second connection could show up.
    clock.advance(5 * BaseSocketTool::kReconnectDelayMs);
    EXPECT_FALSE(peer->waitForConnections(2, 100));
}

TEST_F(RoomSocketToolTest, ALoginReplyOrConnectThatNeverCompletesIsAnIOFailure)
{
    connectAndLogin();
    // Ten bytes end inside the length prefix of the second string, so the reply code is accepted
    // but the account block stays incomplete.
    ASSERT_TRUE(peer->send(acceptedReply().left(10), {}, room->socket()));
    clock.advance(BaseSocketTool::kLoginReplyTimeoutMs);
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_IO_FAILED);
    EXPECT_FALSE(room->socket()->connected());

    // A TCP connect that never completes: the socket stays unconnected.
    start();
    // No event loop runs between here and the timeout, so CONNECTED cannot fire and the error is
    // the sole event.
    room->connect(QStringLiteral("127.0.0.1"), peer->port());
    room->socket()->setConnectedForTesting(false);
    clock.advance(BaseSocketTool::kLoginReplyTimeoutMs);
    EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_IO_FAILED);
}

TEST_F(RoomSocketToolTest, AConnectStillUnderWayIsAbandonedWhenTheConnectionEnds)
{
    // The connect is started but the event loop has not yet seen it complete.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"login timeout", [&] { clock.advance(BaseSocketTool::kLoginReplyTimeoutMs); }},
        {"leaving the table", [&] { room->disconnectAndExit(); }},
    };
    for (const auto& [name, end] : ends) {
        start();
        room->connect(QStringLiteral("127.0.0.1"), peer->port());
        end();
        // An end may report an error of its own, so the count is taken right after it; only later
        // reports are ruled out.
        const int reported = events->count(SocketEvent::CONNECT_ERROR);
        // Advancing the manual clock moves no sockets. This real wait gives the pending TCP
        // connect time to complete, which must then have no effect.
        QTest::qWait(200);
        EXPECT_EQ(events->count(SocketEvent::CONNECTED), 0) << name;
        EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), reported) << name;
        EXPECT_FALSE(room->socket()->connected()) << name;
        EXPECT_TRUE(peer->expectNothing()) << name << ": no opening packet";
    }
}

TEST_F(RoomSocketToolTest, AfterLeavingTheNextVisitStartsWithALoginReplyAgain)
{
    connectAndLogin();
    // The first visit stops in the middle of a block: a length of 200 with no body. If that state
    // survived the exit, the next reply would be swallowed as block body.
    ASSERT_TRUE(peer->send(acceptedReply() + u16(200), {}, room->socket()));
    room->disconnectAndExit();
    EXPECT_NO_THROW(room->bet(nullptr, 1));
    Stake xian;
    xian.maHao = QStringLiteral("Xian");
    log.lines.clear();
    EXPECT_NO_THROW(room->bet(&xian, 10));
    EXPECT_TRUE(log.contains("[warn]")) << "a packet on a closed socket is dropped with a warning";

    room->connect(QStringLiteral("127.0.0.1"), peer->port());
    ASSERT_TRUE(waitFor(SocketEvent::CONNECTED, 2));
    ASSERT_TRUE(peer->expect(kOpening));
    ASSERT_TRUE(peer->send(acceptedReply() + roomBlock(roomBlockBody("3")), {}, room->socket()));
    // The first visit never got as far as login success, so this one belongs to the second visit.
    EXPECT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 1);
    EXPECT_EQ(events->last(SocketEvent::CHOUMA).toStringList(), QStringList({"3"}));
}

TEST_F(RoomSocketToolTest, TheTestSeamRunsTheSameChainWithoutANetwork)
{
    room->connectForTesting();
    room->login(QStringLiteral("alice"), QStringLiteral("pw"));
    // Nothing is taken between connecting and logging in, so both packets come out as one array.
    EXPECT_EQ(room->socket()->takeSentForTesting(), kOpening + str("alice") + str(kDigestOfPw));
    room->socket()->feedForTesting(acceptedReply() + roomBlock(roomBlockBody("1,2")) + u16(9999));
    EXPECT_EQ(events->types(),
              QStringList({SocketEvent::CONNECTED, SocketEvent::CHOUMA, "ping", SocketEvent::LOGIN_SECUSS}));
}

TEST(RoomSocketToolSingleton, OneObjectOnlyAndItNeverReconnects)
{
    // The test takes ownership of the object so that it is destroyed at the end. It does without
    // the fixture, whose own room would already be the one object allowed.
    std::unique_ptr<RoomSocketTool> owned(RoomSocketTool::instance());
    EXPECT_EQ(RoomSocketTool::instance(), owned.get());
    EXPECT_FALSE(owned->reconnetAble);
    EXPECT_THROW(RoomSocketTool second, std::logic_error);
}

} // namespace
