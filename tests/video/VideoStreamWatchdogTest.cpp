// The stall watchdog and the reconnect rules with scripted play time and
// connections that fail at once (nothing listens on the port).

#include "data/NetClient.h"
#include "net/VideoConnection.h"
#include "net/VideoStream.h"

#include "runtime/core/ManualClock.h"
#include "runtime/net/NetStatusEvent.h"

#include "support/EventRecorder.h"
#include "support/LogCapture.h"

#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lets a test set the play position directly, so the watchdog can be driven without a network or a
// decoder.
class ScriptedStream : public VideoStream
{
public:
    using VideoStream::VideoStream;
    double time() const override { return playTime; }
    double playTime = 0;
};

// A loopback port that refuses connections.
quint16 closedPort()
{
    // With no port given, the system picks a free one. The server object closes on return, so
    // nothing of this test listens there any more.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

class WatchdogTest : public ::testing::Test
{
protected:
    // Advances one tick with the given play time; returns whether the watchdog fired on it.
    bool tick(double playTime)
    {
        // The play time is set before the clock moves, because the watchdog reads it when its
        // timer comes due during the advance. Log lines are counted rather than looked for, so a
        // line from an earlier firing is not taken for a new one.
        stream.playTime = playTime;
        const int before = log.lines.filter("视讯卡住时间超时").size();
        clock.advance(VideoStream::kWatchdogMs);
        return log.lines.filter("视讯卡住时间超时").size() > before;
    }

    // The clock and its scope come before the stream, so virtual time is in place while the stream
    // is built and until it is destroyed.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    LogCapture log;
    rt::NetConnection connection;
    ScriptedStream stream{&connection};
};

TEST_F(WatchdogTest, FiresOnTheSixthStalledTickCountedOverTheWholeLife)
{
    // The play time starts at 0, so the first 1 counts as movement. Movement does not reset the
    // counter: the three stalls at 1 and the two at 3 add up to 5.
    const double times[] = {1, 1, 1, 1, 2, 3, 3, 3};
    // Ticks: moved, stalled x3, moved, moved, stalled x2 -> 5 stalled so far.
    for (double t : times)
        EXPECT_FALSE(tick(t));
    EXPECT_EQ(stream.timeOutCounter(), 5);
    EXPECT_TRUE(tick(3)) << "the sixth stalled tick";
    // Firing stops the timer and clears the counter, so a further stalled tick changes nothing.
    EXPECT_FALSE(stream.timeOutTimer().running());
    EXPECT_EQ(stream.timeOutCounter(), 0);
    EXPECT_FALSE(tick(3)) << "stays stopped after firing";
}

TEST_F(WatchdogTest, AStreamThatNeverMovesFiresAfterSixSeconds)
{
    // The position is 0 from the start, so the very first tick already counts as stalled.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(tick(0));
    EXPECT_TRUE(tick(0));
}

TEST_F(WatchdogTest, AStreamThatMovesOnEveryTickNeverFires)
{
    // The position grows by 0.9 a tick, up to 27 at the thirtieth. Thirty ticks are five times
    // what a stalled stream would need to fire.
    for (int i = 1; i <= 30; ++i)
        ASSERT_FALSE(tick(i * 0.9));
    EXPECT_TRUE(stream.timeOutTimer().running());
}

TEST_F(WatchdogTest, ReleaseStopsTheWatchdogAndDetachesTheClient)
{
    stream.setClient(std::make_unique<NetClient>());
    stream.release();
    EXPECT_EQ(qobject_cast<NetClient*>(stream.client()), nullptr);
    // A running watchdog would fire on the sixth of these ten ticks.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(tick(0));
}

TEST(NetClientTest, AnswersTheBandwidthCheckWithZero)
{
    NetClient client;
    // The reply is the same with and without arguments.
    EXPECT_EQ(client.onBWCheck({}), 0);
    EXPECT_EQ(client.onBWCheck({1, "x"}), 0);
}

class ReconnectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder keeps the two outcome events in order, while codes collects the raw status
        // reports that lead to them.
        rec.listen(connection, {VideoConnection::ON_CONNECT, VideoConnection::ON_ERROR});
        connection.addEventListener(rt::NetConnection::NET_STATUS, &rec, [this](rt::Event& e) {
            codes << e.as<rt::NetStatusEvent>()->code();
            overTimeAtError = connection.isOverTime();
        });
        connection.addEventListener(VideoConnection::ON_ERROR, &rec,
                                    [this](rt::Event&) { manualAtError = connection.isManualClose(); });
    }
    bool waitForCodes(int n)
    {
        // Refusals arrive in real time, but reconnects wait for the manual clock. No further
        // attempt therefore starts until a test advances it.
        return QTest::qWaitFor([&] { return codes.size() >= n; }, 15000);
    }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    LogCapture log;
    VideoConnection connection;
    EventRecorder rec;
    QStringList codes;
    bool overTimeAtError = false;
    bool manualAtError = false;
    const QString refusedUrl = QStringLiteral("rtmp://127.0.0.1:%1/app").arg(closedPort());
};

TEST_F(ReconnectTest, FiveFailuresGiveFourReconnectsEach500MsLaterThenOnError)
{
    connection.connect(refusedUrl);
    // Failure n sets the counter to n and schedules a reconnect. After 499 ms nothing has started,
    // and one more millisecond starts the attempt with the same URL.
    for (int failures = 1; failures <= 4; ++failures) {
        ASSERT_TRUE(waitForCodes(failures));
        EXPECT_EQ(codes.last(), rt::NetConnection::CONNECT_FAILED);
        EXPECT_EQ(connection.reconnectTimes(), failures);
        EXPECT_FALSE(connection.isConnecting());
        clock.advance(VideoConnection::kReconnectDelayMs - 1);
        EXPECT_FALSE(connection.isConnecting()) << "not before 500 ms";
        clock.advance(1);
        EXPECT_TRUE(connection.isConnecting());
        EXPECT_EQ(connection.rtmpUrl(), refusedUrl);
    }
    ASSERT_TRUE(waitForCodes(5));
    // A single entry shows that the first four failures raised no onError and that onConnect never
    // came. The fifth failure finds the reconnects used up.
    EXPECT_EQ(rec.types(), QStringList{"onError"});
    EXPECT_TRUE(connection.isOverTime());
    EXPECT_EQ(log.lines.filter("准备重新连接服务器").size(), 4);
    clock.advance(10 * VideoConnection::kReconnectDelayMs);
    EXPECT_FALSE(connection.isConnecting()) << "given up";
}

TEST_F(ReconnectTest, ManualCloseCancelsAScheduledReconnect)
{
    connection.connect(refusedUrl);
    ASSERT_TRUE(waitForCodes(1));
    EXPECT_EQ(connection.reconnectTimes(), 1);
    connection.manualClose();
    EXPECT_EQ(connection.reconnectTimes(), 0);
    // Four delays pass on the virtual clock, then 50 ms of real time let the event loop deliver
    // whatever might still come.
    clock.advance(VideoConnection::kReconnectDelayMs * 4);
    QTest::qWait(50);
    EXPECT_FALSE(connection.isConnecting());
    // Closing after the attempt had already failed adds no second report.
    EXPECT_EQ(codes.size(), 1);
    EXPECT_TRUE(connection.isManualClose());
}

TEST_F(ReconnectTest, OtherSchemesFailWithoutReachingFfmpeg)
{
    // Three URLs have a scheme other than rtmp, and the last has the right scheme but no host.
    const QString urls[] = {"http://127.0.0.1:1/app", "file:///etc/passwd", "udp://127.0.0.1:5/x",
                            "rtmp:///nohost"};
    int n = 0;
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        rt::NetConnection plain;
        QStringList seen;
        plain.addEventListener(rt::NetConnection::NET_STATUS, nullptr,
                               [&](rt::Event& e) { seen << e.as<rt::NetStatusEvent>()->code(); });
        plain.connect(url);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
        // Comparing the whole list also checks that the failure is reported once. The plain
        // NetConnection is used, so no reconnect can add codes.
        EXPECT_EQ(seen, QStringList{rt::NetConnection::CONNECT_FAILED});
        ++n;
    }
    EXPECT_EQ(n, 4);
}

} // namespace
