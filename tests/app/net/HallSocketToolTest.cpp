/*
 * Runs HallSocketTool against a scripted peer on the local machine and checks the login bytes, the
 * reply codes, the heartbeat, the silence limit and reconnecting. The tests alternate two kinds of
 * step: advancing the manual clock fires the tool's timers, while waiting on the peer, the log or
 * the recorder lets real socket traffic arrive. The order matters, because a clock step taken
 * before the traffic has been handled would meet the tool in another state. Outcomes show as
 * connection events, and steps on the way to them in the log.
 */
#include "NetTestSupport.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/HallSocketTool.h"

#include "runtime/core/ManualClock.h"

#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace nettest;

namespace {

// What the login must carry in place of the password "pw": 32 hex digits in upper case.
const QByteArray kDigestOfPw = QByteArrayLiteral("8FE4C11451281C094A6578E6DDBF5EED");
// The bytes 0x27 0x0F are 9999 as a 16-bit number with the high byte first.
const QByteArray kHeartbeat = QByteArrayLiteral("\x27\x0F");
const QStringList kConnectionEvents = {SocketEvent::CONNECTED, SocketEvent::CONNECT_ERROR,
                                       SocketEvent::LOGIN_SECUSS, SocketEvent::LOGIN_FAULT};

// Gives each test a logged-out hall object with its own peer and recorder, and helpers that bring
// it to a known stage of the connection.
class HallSocketToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Param::userName = QStringLiteral("alice");
        Param::passWord = QStringLiteral("pw");
        start();
    }

    // A fresh peer and hall object.
    void start()
    {
        // The old hall object has to go first: the constructor throws while another one exists,
        // and a live one would also see its peer vanish and begin to reconnect. The new recorder
        // starts empty, but the log keeps its lines.
        hall.reset();
        peer = std::make_unique<ScriptedPeer>();
        hall = std::make_unique<HallSocketTool>();
        events = std::make_unique<EventRecorder>();
        events->listen(*hall, kConnectionEvents);
    }

    bool waitFor(const QString& type, int count = 1)
    {
        // The count covers everything since start(), not since this call, so a second connection
        // is awaited with a count of 2. Waiting takes real time and leaves the manual clock alone.
        return QTest::qWaitFor([&] { return events->count(type) >= count; }, ScriptedPeer::kWaitMs);
    }
    bool waitLog(const QString& text)
    {
        // Older lines match as well. Where the text may have been logged before, clear the lines
        // first or the wait ends at once.
        return QTest::qWaitFor([&] { return log.contains(text); }, ScriptedPeer::kWaitMs);
    }

    // Connects and sends the login; the peer has checked the login bytes.
    void connectAndLogin()
    {
        // The login may follow only after CONNECTED, because without a socket it is dropped with a
        // warning. The helper must return void, as ASSERT_TRUE leaves the function with a plain
        // return.
        hall->connect(QStringLiteral("127.0.0.1"), peer->port());
        ASSERT_TRUE(waitFor(SocketEvent::CONNECTED));
        hall->login(Param::userName, Param::passWord);
        ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    }

    void logIn()
    {
        connectAndLogin();
        // A single byte of 1 means the login was accepted. The check follows without a wait, so it
        // relies on send having delivered the byte to the given socket before it returns.
        ASSERT_TRUE(peer->send(byte(1), {}, hall->socket()));
        ASSERT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 1);
    }

    // The server drops the connection; a reconnect is scheduled.
    void serverCloses()
    {
        // Without clearing, the message of an earlier outage would satisfy the wait. Once the new
        // message is there, the tool has handled the close and the clock may be advanced.
        log.lines.clear();
        peer->closeClient();
        ASSERT_TRUE(waitLog(BaseSocketTool::TEXT_CLOSED));
    }

    // Members are destroyed from the bottom up, so the hall object and the peer go while the clock
    // scope, the texts and the log capture still exist. Keep these above them.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    KnownTexts texts;
    LogCapture log;
    std::unique_ptr<ScriptedPeer> peer;
    std::unique_ptr<HallSocketTool> hall;
    std::unique_ptr<EventRecorder> events;
};

TEST_F(HallSocketToolTest, LogsInAndThenDropsEverythingItReceives)
{
    connectAndLogin();
    // The text arrives together with the success byte, and the next send holds three more bytes of
    // 1. Read as replies, they would add further login events; an empty socket afterwards shows
    // that they were taken out and dropped.
    ASSERT_TRUE(peer->send(byte(1) + "later bytes", {}, hall->socket()));
    ASSERT_TRUE(peer->send(QByteArrayLiteral("\x01\x01\x01"), {}, hall->socket()));
    EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECTED, SocketEvent::LOGIN_SECUSS}));
    EXPECT_EQ(hall->socket()->bytesAvailable(), 0);
    EXPECT_FALSE(log.contains(QStringLiteral("pw")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(kDigestOfPw)));
    // The connections log without naming their class.
    ASSERT_FALSE(log.lines.isEmpty());
    for (const QString& line : log.lines)
        EXPECT_FALSE(line.contains(QStringLiteral("]-{"))) << line.toStdString();
}

TEST_F(HallSocketToolTest, AnEmptyPasswordStillSendsTheDigest)
{
    hall->connect(QStringLiteral("127.0.0.1"), peer->port());
    ASSERT_TRUE(waitFor(SocketEvent::CONNECTED));
    hall->login(QStringLiteral("bob"), QString());
    EXPECT_TRUE(peer->expect(str("bob") + str("D41D8CD98F00B204E9800998ECF8427E")));
}

TEST_F(HallSocketToolTest, EveryRefusalCodeGivesItsFaultText)
{
    // Codes -1 to -6 have texts of their own, msg5 to msg10, so -3 gives msg7. Any other tested
    // code falls to the general text, which quotes the number; 0, 2 and -7 are the nearest values
    // outside the known ones. The reply byte is signed, or -7 would be reported as 249.
    const std::pair<int, QString> cases[] = {
        {-1, "<msg11>:<msg5>"},         {-2, "<msg11>:<msg6>"},         {-3, "<msg11>:<msg7>"},
        {-4, "<msg11>:<msg8>"},         {-5, "<msg11>:<msg9>"},         {-6, "<msg11>:<msg10>"},
        {0, "<msg11>：flag=0:<msg12>"}, {2, "<msg11>：flag=2:<msg12>"}, {-7, "<msg11>：flag=-7:<msg12>"},
    };
    for (const auto& [code, text] : cases) {
        // A refusal closes the connection, so each code needs a new hall object. The empty
        // recorder also allows the whole event list to be compared.
        start();
        connectAndLogin();
        ASSERT_TRUE(peer->send(byte(code), {}, hall->socket()));
        EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECTED, SocketEvent::LOGIN_FAULT})) << code;
        EXPECT_EQ(events->last(SocketEvent::LOGIN_FAULT).toString(), text) << code;
        EXPECT_FALSE(hall->socket()->connected()) << code;
    }
}

TEST_F(HallSocketToolTest, HeartbeatEveryFiveSecondsAndSilenceCutReconnects)
{
    logIn();
    // Six ticks of 5000 ms make 30000 ms. Taking them one at a time ties each heartbeat to its own
    // tick.
    for (int tick = 1; tick <= 6; ++tick) {
        clock.advance(BaseSocketTool::kHeartbeatMs);
        ASSERT_TRUE(peer->expect(kHeartbeat)) << "tick " << tick;
    }
    // Exactly 30000 ms of silence does not cut.
    EXPECT_TRUE(peer->clientConnected());
    EXPECT_FALSE(log.contains(QStringLiteral("太久没有收到服务器端的指令")));
    // The seventh tick finds 35000 ms of silence, which is over the limit, and so cuts the
    // connection.
    clock.advance(BaseSocketTool::kHeartbeatMs);
    EXPECT_TRUE(log.contains(QStringLiteral("太久没有收到服务器端的指令")));
    EXPECT_FALSE(hall->socket()->connected());
    EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), 0);

    // Treated as a server close: the hall logs in again by itself.
    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(2));
    EXPECT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    ASSERT_TRUE(peer->send(byte(1), {}, hall->socket()));
    EXPECT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 2);
    // A reconnect does not repeat CONNECTED, since the tool logs in by itself. A caller that
    // answers CONNECTED with a login would otherwise send it twice.
    EXPECT_EQ(events->count(SocketEvent::CONNECTED), 1);
}

// After an outage the silence is counted from the new connection, not from the last
// data of the old one: a reconnect whose login reply is slow is not cut at the next tick.
TEST_F(HallSocketToolTest, TheSilenceCheckStartsAgainWithEachNewConnection)
{
    logIn();
    // Four ticks make 20000 ms, still under the limit. If that silence were carried over to the
    // new connection, a few more ticks would cut it.
    clock.advance(4 * BaseSocketTool::kHeartbeatMs); // the server stays silent
    serverCloses();
    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(2));
    ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    // The loop below stops short of two limits. Besides the silence limit there is the login reply
    // timeout, which would close this connection for a different reason, as the peer has not
    // answered yet.
    const qint64 connectedAt = clock.now();
    // Ticks until just before the new connection has been silent for the limit.
    while (clock.now() + BaseSocketTool::kHeartbeatMs - connectedAt <= BaseSocketTool::kSilenceLimitMs &&
           clock.now() + BaseSocketTool::kHeartbeatMs - connectedAt < BaseSocketTool::kLoginReplyTimeoutMs)
        clock.advance(BaseSocketTool::kHeartbeatMs);
    EXPECT_GT(clock.now(), BaseSocketTool::kSilenceLimitMs)
        << "the old connection's silence is long past the limit";
    EXPECT_FALSE(log.contains(QStringLiteral("太久没有收到服务器端的指令")));
    EXPECT_TRUE(hall->socket()->connected());
    ASSERT_TRUE(peer->send(byte(1), {}, hall->socket()));
    EXPECT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 2);
}

TEST_F(HallSocketToolTest, AServerCloseReconnectsAndASuccessRefillsTheBudget)
{
    logIn();
    // Starts at 2 because the peer counts all connections, and logIn made the first. The four
    // outages are one more than the budget of three attempts, so the last can succeed only if each
    // login sets the counter back to 0.
    for (int outage = 2; outage <= 5; ++outage) {
        serverCloses();
        EXPECT_EQ(hall->cuttentReconnetTimes, 0);
        clock.advance(BaseSocketTool::kReconnectDelayMs);
        ASSERT_TRUE(peer->waitForConnections(outage));
        EXPECT_EQ(hall->cuttentReconnetTimes, 1);
        ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
        ASSERT_TRUE(peer->send(byte(1), {}, hall->socket()));
        EXPECT_EQ(hall->cuttentReconnetTimes, 0);
    }
    EXPECT_EQ(events->count(SocketEvent::LOGIN_SECUSS), 5);
    EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), 0);
}

TEST_F(HallSocketToolTest, ThreeRefusedAttemptsEndInAConnectError)
{
    logIn();
    // Stopping the listener before the close makes sure that every reconnect is refused.
    peer->stopListening();
    serverCloses();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Cleared so that the wait below sees the failure of this attempt and not that of the one
        // before.
        log.lines.clear();
        clock.advance(BaseSocketTool::kReconnectDelayMs);
        ASSERT_TRUE(waitLog(QStringLiteral("服务器连接IO失败"))) << attempt;
        EXPECT_FALSE(hall->isReconnecting());
    }
    EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), 1);
    // The error carries the reason of the last failed attempt, not that of the close which began
    // the outage.
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_IO_FAILED);
}

TEST_F(HallSocketToolTest, ACloseDuringAnAttemptLeadsToTheNextAttempt)
{
    logIn();
    serverCloses();
    // The close above starts the outage, and the three in the loop use up the attempts. The
    // reconnecting flag must drop after each one, or the next attempt would be turned away as
    // already running.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        clock.advance(BaseSocketTool::kReconnectDelayMs);
        ASSERT_TRUE(peer->waitForConnections(1 + attempt)) << attempt;
        ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
        serverCloses();
        EXPECT_FALSE(hall->isReconnecting()) << attempt;
    }
    EXPECT_FALSE(log.contains(QStringLiteral("已经在重新连接中")));
    EXPECT_EQ(events->types(),
              QStringList({SocketEvent::CONNECTED, SocketEvent::LOGIN_SECUSS, SocketEvent::CONNECT_ERROR}));
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_CLOSED);
}

TEST_F(HallSocketToolTest, ASecurityErrorOrRefusalDuringAnAttemptLeadsToTheNextAttempt)
{
    logIn();
    serverCloses();
    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(2));
    ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    ASSERT_TRUE(hall->isReconnecting());
    // The peer cannot cause this error, so it is dispatched on the socket by hand. It uses up the
    // first attempt; the two refusals below take the second and the third.
    hall->socket()->dispatchEvent(GameSocket::SECURITY_ERROR, QStringLiteral("refused by policy"));
    EXPECT_FALSE(hall->isReconnecting());

    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(3));
    ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    ASSERT_TRUE(peer->send(byte(-1), {}, hall->socket()));
    EXPECT_EQ(events->count(SocketEvent::LOGIN_FAULT), 0) << "a refusal during an attempt retries";

    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(4));
    ASSERT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
    ASSERT_TRUE(peer->send(byte(-1), {}, hall->socket()));
    EXPECT_EQ(events->count(SocketEvent::LOGIN_FAULT), 1) << "the budget is spent";
    EXPECT_EQ(events->last(SocketEvent::LOGIN_FAULT).toString(), QStringLiteral("<msg11>:<msg5>"));
}

TEST_F(HallSocketToolTest, LeavingCancelsAScheduledReconnectForGood)
{
    logIn();
    serverCloses();
    hall->disconnectAndExit();
    // Ten delays would be more than enough for the whole budget, so a timer that survived would
    // show as a second connection.
    clock.advance(10 * BaseSocketTool::kReconnectDelayMs);
    EXPECT_FALSE(peer->waitForConnections(2, 200));
    EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), 0);

    // Reconnect stays off after a later visit to a table.
    hall->connect(QStringLiteral("127.0.0.1"), peer->port());
    ASSERT_TRUE(waitFor(SocketEvent::CONNECTED, 2));
    serverCloses();
    // The error comes at once, without an attempt, because leaving has switched reconnecting off
    // and a new connect does not switch it on again.
    EXPECT_EQ(events->count(SocketEvent::CONNECT_ERROR), 1);
}

TEST_F(HallSocketToolTest, ALoginReplyThatNeverComesIsAnIOFailure)
{
    connectAndLogin();
    // One millisecond before the timeout the connection is still up, and the next one closes it
    // although the peer never hung up.
    clock.advance(BaseSocketTool::kLoginReplyTimeoutMs - 1);
    EXPECT_TRUE(hall->socket()->connected());
    clock.advance(1);
    EXPECT_FALSE(hall->socket()->connected());
    EXPECT_TRUE(log.contains(QStringLiteral("服务器连接IO失败")));
    // Within the budget the hall tries again, and logs in by itself.
    clock.advance(BaseSocketTool::kReconnectDelayMs);
    ASSERT_TRUE(peer->waitForConnections(2));
    EXPECT_TRUE(peer->expect(str("alice") + str(kDigestOfPw)));
}

TEST_F(HallSocketToolTest, APortOutOfRangeFailsLikeARefusedConnect)
{
    // The sum is chosen for what cutting it to 16 bits would give: with a peer on port 5000 it is
    // 70536, which would become 5000 again and reach the peer. The last check shows that no such
    // connection is made.
    hall->connect(QStringLiteral("127.0.0.1"), 65536 + peer->port());
    // No traffic is involved, so all the retries can run in one clock step.
    clock.advance(3 * BaseSocketTool::kReconnectDelayMs);
    EXPECT_EQ(events->types(), QStringList({SocketEvent::CONNECT_ERROR}));
    EXPECT_EQ(events->last(SocketEvent::CONNECT_ERROR).toString(), BaseSocketTool::TEXT_IO_FAILED);
    EXPECT_FALSE(peer->waitForConnections(1, 100));
}

TEST_F(HallSocketToolTest, LeavingBeforeConnectingOnlySetsFieldsAndSendingThenIsDropped)
{
    hall->disconnectAndExit();
    EXPECT_TRUE(hall->manualClose);
    EXPECT_FALSE(hall->reconnetAble);
    EXPECT_EQ(hall->socket(), nullptr);
    EXPECT_NO_THROW(hall->login(QStringLiteral("alice"), QStringLiteral("pw")));
    EXPECT_TRUE(log.contains(QStringLiteral("[warn]")));
}

TEST(HallSocketToolSingleton, OneObjectOnly)
{
    // Takes ownership of the shared object, so its slot is freed at the end even if a check fails.
    // The fixture is not used here because its SetUp would already occupy the slot.
    std::unique_ptr<HallSocketTool> owned(HallSocketTool::instance());
    EXPECT_EQ(HallSocketTool::instance(), owned.get());
    try {
        HallSocketTool second;
        FAIL() << "a second hall object was made";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("重复实例化单例类"));
    }
    owned.reset();
    HallSocketTool afterwards; // the slot is free again once the object is gone
}

} // namespace
