// The video transport against a real RTMP server: the shared fixture's stream,
// or a private server for the tests that stop or freeze it. Timers run on
// virtual time; only the network and the decoder are waited for for real.

#include "data/NetClient.h"
#include "net/VideoConnection.h"
#include "net/VideoStream.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Video.h"
#include "runtime/net/NetStatusEvent.h"

#include "support/LogCapture.h"
#include "support/RtmpServer.h"

#include <QDir>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Limit in real milliseconds for one wait, untouched by the manual clock.
constexpr int kNetworkWaitMs = 15000;

// What the video view does: a connection for its life, a new stream on every "onConnect".
class Viewer
{
public:
    // The URL is split in two: the connection part goes to connect(), the stream name to play()
    // once the connection stands. The listeners are added here, before show() can cause a report.
    explicit Viewer(const QString& streamUrl)
        : m_connectionUrl(RtmpServer::connectionPart(streamUrl)), m_name(RtmpServer::namePart(streamUrl))
    {
        connection.setClient(std::make_unique<NetClient>());
        connection.addEventListener(rt::NetConnection::NET_STATUS, &m_context, [this](rt::Event& e) {
            connectionCodes << e.as<rt::NetStatusEvent>()->code();
        });
        connection.addEventListener(VideoConnection::ON_CONNECT, &m_context, [this](rt::Event&) {
            ++connects;
            // A reconnect raises onConnect again while the old stream still exists. Releasing it
            // first stops its watchdog, which could otherwise fire for a stream that is no longer
            // shown.
            if (stream)
                stream->release();
            stream = std::make_unique<VideoStream>(&connection, QStringLiteral("connectToFMS"));
            // The listener is added before play(), so the start report is not missed.
            stream->addEventListener(rt::NetStream::NET_STATUS, &m_context, [this](rt::Event& e) {
                streamCodes << e.as<rt::NetStatusEvent>()->code();
            });
            video.attachNetStream(stream.get());
            stream->play(m_name);
            stream->setClient(std::make_unique<NetClient>());
        });
        connection.addEventListener(VideoConnection::ON_ERROR, &m_context, [this](rt::Event&) {
            ++errors;
            // Read inside the handler, because a later connect() clears the manual mark.
            manualAtError = connection.isManualClose();
        });
    }
    ~Viewer()
    {
        // The stream is released before its connection is closed. manualClose() also cancels a
        // reconnect that is still scheduled.
        if (stream)
            stream->release();
        connection.manualClose();
    }
    void show()
    {
        // Closing first makes show() usable both for the first start and for a restart. The
        // connect() after it clears the manual mark, so the new connection may reconnect by itself
        // again.
        connection.manualClose();
        connection.connect(m_connectionUrl);
    }
    bool waitForFrames(quint64 count)
    {
        return QTest::qWaitFor([&] { return video.framesShown() >= count; }, kNetworkWaitMs);
    }
    // Without a stream the time is 0, so callers can poll it before the first onConnect.
    double playTime() const { return stream ? stream->time() : 0; }

    QObject m_context;
    VideoConnection connection;
    rt::Video video{640, 360};
    // Declared after the connection and the video item, so it is destroyed before both.
    std::unique_ptr<VideoStream> stream;
    QStringList connectionCodes;
    QStringList streamCodes;
    int connects = 0;
    int errors = 0;
    bool manualAtError = false;

private:
    QString m_connectionUrl;
    QString m_name;
};

// Tests on the shared server that the CTest fixture started.
class SharedServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        url = RtmpServer::sharedStreamUrl();
        if (url.isEmpty())
            GTEST_SKIP() << "no RTMP server (run through ctest, or set TAVRINO_RTMP_URL)";
    }
    QString url;
};

TEST_F(SharedServerTest, ConnectsAndPlaysRealFramesWithAdvancingTime)
{
    Viewer viewer(url);
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(5)) << viewer.connectionCodes.join(',').toStdString();
    // The success has to be the first report, which rules out a failed attempt followed by a
    // reconnect.
    EXPECT_EQ(viewer.connectionCodes.first(), rt::NetConnection::CONNECT_SUCCESS);
    EXPECT_TRUE(viewer.streamCodes.contains(rt::NetStream::PLAY_START));
    EXPECT_EQ(viewer.video.videoWidth(), 640);
    EXPECT_EQ(viewer.video.videoHeight(), 360);
    // A real picture: the test pattern has many colours.
    const QImage frame = viewer.video.frame();
    // Samples the middle row at every 16th pixel, 40 samples for a width of 640. The mask drops
    // the alpha byte, so only colour makes a difference; an empty or single-coloured frame gives
    // one entry.
    QSet<QRgb> colours;
    for (int x = 0; x < frame.width(); x += 16)
        colours.insert(frame.pixel(x, frame.height() / 2) & 0xffffff);
    EXPECT_GT(colours.size(), 4);

    // The display item paints the latest frame scaled to its own size.
    viewer.video.setSize(320, 180);
    QImage shown(320, 180, QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read and saved.
        QPainter painter(&shown);
        viewer.video.paint(&painter, nullptr, nullptr);
    }
    // The image was filled with black, so another colour at the centre shows that the item painted
    // there.
    EXPECT_NE(shown.pixel(160, 90), QColor(Qt::black).rgb());
    QDir().mkpath(TAVRINO_ARTIFACTS_DIR);
    shown.save(TAVRINO_ARTIFACTS_DIR "/video-frame.png");

    const double t1 = viewer.playTime();
    // Half a second of progress from a position taken after frames were shown, so a time that
    // merely jumped once at the start is not enough.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.playTime() >= t1 + 0.5; }, kNetworkWaitMs));
    EXPECT_EQ(viewer.errors, 0);
}

// Paints the item onto an image of its size times ratio; returns the device size it covered.
QImage paintAt(rt::Video& video, qreal ratio, const QTransform& transform = {})
{
    // For an item of 200x150 and a ratio of 1.5 the image has 300x225 pixels. With the ratio set
    // on the image, the painter still works in the item's own units.
    QImage device(QSize(int(video.width() * ratio), int(video.height() * ratio)), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.setTransform(transform);
    video.paint(&painter, nullptr, nullptr);
    return device;
}

TEST_F(SharedServerTest, FramesComeAtTheSizeTheyAreShownAtAndKeepThePicturesOwnSize)
{
    Viewer viewer(url);
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(2));
    EXPECT_EQ(viewer.stream->currentFrame().size(), QSize(640, 360)) << "not painted yet: its own size";

    // Shown at 200x150 on a device of ratio 1.5: the next frames come scaled to 300x225.
    viewer.video.setSize(200, 150);
    // Painting is what tells the stream the size it is shown at. The requested size changes at
    // once, but frames already decoded keep theirs, so the new size has to be waited for.
    paintAt(viewer.video, 1.5);
    EXPECT_EQ(viewer.stream->frameSize(), QSize(300, 225));
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.stream->currentFrame().size() == QSize(300, 225); },
                                kNetworkWaitMs));
    EXPECT_EQ(viewer.video.frame().size(), QSize(300, 225));
    // The source size stays 640x360 although the frames are now 300x225. Layout that depends on
    // the picture's shape needs the source size, as the scaled frame has taken on the item's 4:3
    // shape.
    EXPECT_EQ(viewer.stream->sourceSize(), QSize(640, 360));
    EXPECT_EQ(viewer.video.videoWidth(), 640);
    EXPECT_EQ(viewer.video.videoHeight(), 360);
    const QImage shown = paintAt(viewer.video, 1.5);
    EXPECT_NE(shown.pixel(150, 112), QColor(Qt::black).rgb());

    // A turned picture's box is not its size: the request stays as it was.
    QTransform turned;
    // Turned by 30 degrees, the box around 200x150 measures about 248x230. At ratio 1 neither that
    // nor the plain 200x150 may replace the earlier request.
    turned.rotate(30);
    paintAt(viewer.video, 1, turned);
    EXPECT_EQ(viewer.stream->frameSize(), QSize(300, 225));

    // A stream attached later starts at the size already shown.
    viewer.video.setSize(320, 180);
    // This paint makes 320x180 the size last shown, before show() brings a new stream. The new
    // stream has that size without another paint.
    paintAt(viewer.video, 1);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connects == 2; }, kNetworkWaitMs));
    EXPECT_EQ(viewer.stream->frameSize(), QSize(320, 180));
    // Taken after the second connect, so the wait asks for frames beyond those the first stream
    // had shown.
    const quint64 before = viewer.video.framesShown();
    ASSERT_TRUE(viewer.waitForFrames(before + 2));
    EXPECT_EQ(viewer.video.frame().size(), QSize(320, 180));
    EXPECT_EQ(viewer.video.videoWidth(), 640);

    // An empty size: the picture's own again.
    viewer.stream->setFrameSize(QSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.stream->currentFrame().size() == QSize(640, 360); },
                                kNetworkWaitMs));
}

TEST_F(SharedServerTest, ManualCloseThenConnectReconnectsWithoutAnError)
{
    // The clock is not advanced in this test, so a delayed reconnect cannot come due. The second
    // connect can only come from show().
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    Viewer viewer(url);
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(1));
    const quint64 before = viewer.video.framesShown();
    viewer.show(); // manualClose, then connect at once
    EXPECT_EQ(viewer.connection.reconnectTimes(), 0);
    EXPECT_FALSE(viewer.connection.isManualClose());
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connects == 2; }, kNetworkWaitMs));
    ASSERT_TRUE(viewer.waitForFrames(before + 5));
    EXPECT_EQ(viewer.errors, 0);
    EXPECT_EQ(viewer.connection.reconnectTimes(), 0) << "the old connection's Closed report was ignored";
    // The old connection's end is still reported to status listeners; it just does not count as a
    // loss that needs a reconnect.
    EXPECT_TRUE(viewer.connectionCodes.contains(rt::NetConnection::CONNECT_CLOSED));
}

TEST_F(SharedServerTest, ManualCloseAloneEndsInOnErrorMarkedManual)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    Viewer viewer(url);
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(1));
    // The stream is released first, as in the destructor, so that only the connection's own end is
    // observed.
    viewer.stream->release();
    viewer.connection.manualClose();
    // A manual close leads to onError too, so a listener has to read isManualClose() to tell it
    // from giving up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.errors == 1; }, kNetworkWaitMs));
    EXPECT_TRUE(viewer.manualAtError);
    // Five delays would be enough to start a reconnect if one had been scheduled.
    clock.advance(5 * VideoConnection::kReconnectDelayMs);
    EXPECT_FALSE(viewer.connection.isConnecting()) << "no reconnect after a manual close";
}

TEST_F(SharedServerTest, AClosedStreamDeliversNothingMore)
{
    Viewer viewer(url);
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(3));
    viewer.stream->close();
    // Read after close(), so frames shown before it do not matter. The following 400 ms are real
    // time, in which a running stream would go on showing frames.
    const quint64 shown = viewer.video.framesShown();
    QTest::qWait(400);
    EXPECT_EQ(viewer.video.framesShown(), shown);
    EXPECT_EQ(viewer.stream->time(), 0);
}

TEST_F(SharedServerTest, AStreamWithoutPublisherIsCutByTheWatchdog)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    LogCapture log;
    // The connection succeeds because only the stream name is unknown. No picture comes, the play
    // time does not move, and each tick counts as stalled.
    Viewer viewer(RtmpServer::connectionPart(url) + "/nobody-publishes-this");
    viewer.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connects == 1; }, kNetworkWaitMs));
    for (int i = 0; i < 5; ++i)
        clock.advance(VideoStream::kWatchdogMs);
    EXPECT_FALSE(log.contains("视讯卡住时间超时"));
    clock.advance(VideoStream::kWatchdogMs);
    EXPECT_TRUE(log.contains("视讯卡住时间超时"));
    // The Closed report of the cut turns into a reconnect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connection.reconnectTimes() == 1; }, kNetworkWaitMs));
    // The cut leaves a reconnect scheduled on the manual clock, so the second connect needs this
    // advance.
    clock.advance(VideoConnection::kReconnectDelayMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connects == 2; }, kNetworkWaitMs));
}

TEST(PrivateServerTest, ServerStoppedClosesThenReconnectsEvery500MsUntilOnError)
{
    RtmpServer server;
    // Under ctest the fixture proved the server can run, so failing to start one is a fault.
    ASSERT_TRUE(server.ok() || qEnvironmentVariableIsEmpty("TAVRINO_RTMP_PORT_FILE"));
    if (!server.ok())
        GTEST_SKIP() << "cannot start a private RTMP server";
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    Viewer viewer(server.streamUrl());
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(3));
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return viewer.connectionCodes.contains(rt::NetConnection::CONNECT_CLOSED); }, kNetworkWaitMs));
    // The loss of a working connection already counts as the first of the four, so its reconnect
    // is scheduled before an attempt has failed.
    EXPECT_EQ(viewer.connection.reconnectTimes(), 1);
    // Each reconnect starts exactly one delay after the loss or failure before it: not at 499 ms,
    // but at 500. Waiting for its failure is necessary, since that schedules the next one.
    for (int reconnect = 1; reconnect <= 4; ++reconnect) {
        clock.advance(VideoConnection::kReconnectDelayMs - 1);
        EXPECT_FALSE(viewer.connection.isConnecting());
        clock.advance(1);
        EXPECT_TRUE(viewer.connection.isConnecting());
        const int failed = reconnect;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return viewer.connectionCodes.count(rt::NetConnection::CONNECT_FAILED) == failed; },
            kNetworkWaitMs));
    }
    // Checked without a further wait: onError belongs to the fourth failure, when no reconnect is
    // left.
    EXPECT_EQ(viewer.errors, 1);
    EXPECT_TRUE(viewer.connection.isOverTime());
    EXPECT_FALSE(viewer.manualAtError);
}

TEST(PrivateServerTest, PausedPublisherIsCutOnTheSixthStalledTick)
{
    RtmpServer server;
    // Under ctest the fixture proved the server can run, so failing to start one is a fault.
    ASSERT_TRUE(server.ok() || qEnvironmentVariableIsEmpty("TAVRINO_RTMP_PORT_FILE"));
    if (!server.ok())
        GTEST_SKIP() << "cannot start a private RTMP server";
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    LogCapture log;
    Viewer viewer(server.streamUrl());
    viewer.show();
    ASSERT_TRUE(viewer.waitForFrames(10));
    clock.advance(VideoStream::kWatchdogMs);
    EXPECT_EQ(viewer.stream->timeOutCounter(), 0) << "playing: the time moved";

    // A paused server keeps its connections open, so no closed report comes and the loss shows
    // only as a play time that stands still.
    ASSERT_TRUE(server.pause());
    // Wait until what was already on the way has been shown.
    double last = -1;
    // Starting from -1, the first poll cannot match a real play time. The wait ends when two polls
    // in a row read the same time.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const double now = viewer.playTime();
            const bool still = now == last;
            last = now;
            return still;
        },
        kNetworkWaitMs));
    clock.advance(VideoStream::kWatchdogMs); // takes in any last movement
    // The tick before this may have seen movement or not, so the counter is 0 or 1. The loop adds
    // the remaining five or four ticks to reach 5, and the next tick fires.
    const int stalled = viewer.stream->timeOutCounter();
    for (int i = stalled; i < VideoStream::MAX_TIME_OUT; ++i)
        clock.advance(VideoStream::kWatchdogMs);
    EXPECT_EQ(viewer.stream->timeOutCounter(), 5);
    EXPECT_FALSE(log.contains("视讯卡住时间超时"));
    clock.advance(VideoStream::kWatchdogMs);
    EXPECT_TRUE(log.contains("视讯卡住时间超时"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connection.reconnectTimes() == 1; }, kNetworkWaitMs));

    // The server resumes before the delay has passed, so the reconnect finds it answering.
    ASSERT_TRUE(server.resume());
    clock.advance(VideoConnection::kReconnectDelayMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.connects == 2; }, kNetworkWaitMs));
    const quint64 shown = viewer.video.framesShown();
    ASSERT_TRUE(viewer.waitForFrames(shown + 5)) << "plays again after the reconnect";
}

} // namespace
