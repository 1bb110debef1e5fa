// The video band against a real RTMP server: the table's streams are the
// server's on-demand ones (live/NAME, the name drawn on the picture), so a
// change of line, quality or camera shows a different picture. Timers run on
// virtual time; only the network and the decoder are waited for for real.

#include "Param.h"
#include "net/VideoConnection.h"
#include "view/popwin/MessageBox.h"
#include "view/video/DealerAction.h"
#include "vos/VideoConfig.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Video.h"
#include "runtime/net/NetStatusEvent.h"

#include "support/DialogStage.h"
#include "support/FakeQuestionVideo.h"
#include "support/RtmpServer.h"
#include "support/SceneHelpers.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Longest real time, in milliseconds, that one wait may take. QTest::qWaitFor returns as soon as
// its condition holds, so the full time is spent only when the condition stays false.
constexpr int kNetworkWaitMs = 20000;

// rtmp://127.0.0.1:PORT of a stream URL.
QString serverOf(const QString& streamUrl)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(rtmp://[^/]+)/")).match(streamUrl);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Two lines, two qualities, two cameras: stream live/T-line-quality-camera.
std::shared_ptr<VideoConfig> tableOn(const QString& server)
{
    // The indices are list[line][quality][camera], so list[1][0][1] is live/T-1-0-1. Quality index
    // 0 is the one selectVideo picks for hq = true and index 1 the one for false, as the expected
    // stream names below show.
    auto cfg = std::make_shared<VideoConfig>();
    for (int line = 0; line < 2; ++line) {
        VideoConfig::Line l;
        for (int q = 0; q < 2; ++q)
            for (int c = 0; c < 2; ++c)
                l[size_t(q)][size_t(c)] = server + QStringLiteral("/live/T-%1-%2-%3").arg(line).arg(q).arg(c);
        cfg->list.push_back(l);
    }
    return cfg;
}

// The middle of the box in which the server writes the stream's name, as grey levels.
QImage nameStrip(const QImage& frame)
{
    // On a 640x360 frame this cuts 120x22 pixels starting at (260, 308). The strip has to stay on
    // the name, because the rest of the picture does not tell one stream from another.
    return frame.copy(frame.width() / 2 - 60, frame.height() - 52, 120, 22)
        .convertToFormat(QImage::Format_Grayscale8);
}

// Mean absolute grey difference per pixel, from 0 for equal images to 255. In a strip of 120x22 =
// 2640 pixels, 264 pixels that differ by 100 give 10. Images of different sizes count as entirely
// different.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(qGray(a.pixel(x, y))) - int(qGray(b.pixel(x, y))));
    return sum / (a.width() * a.height());
}

// Holds one view on one stage. The view is a raw pointer placed on a layer of the stage, so it has
// to be deleted before the stage is; TearDown does this, since it runs before the fixture's
// members are destroyed.
class BandFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The view is null when SetUp skipped the test, because gtest still calls TearDown then.
        if (view) {
            view->dispose();
            delete view;
        }
        // Param is global state, so a table, demo flag or stage size left here would reach the
        // next test.
        Param::videocfg.reset();
        Param::isTestUser = false;
        Param::stageWidth = 0;
        Param::stageHeight = 0;
    }
    void makeView(QSize stageSize = QSize(480, 800))
    {
        // Assigning a new stage destroys the former one. A test that calls makeView twice must
        // therefore delete its first view beforehand, as Artifacts does.
        stage = std::make_unique<rt::Stage>(rt::Stage::Metrics{stageSize, 160});
        Param::stageWidth = stageSize.width();
        Param::stageHeight = stageSize.height();
        view = new FakeQuestionVideo(&stage->layer(rt::Stage::Layer::Screen));
        view->setWidth(stageSize.width());
        view->validateNow();
    }
    bool waitForFrames(quint64 count)
    {
        // The count is a target for the total in framesShown(), not a number of further frames. A
        // caller that wants further frames adds the present total first.
        return QTest::qWaitFor([&] { return view->video && view->video->framesShown() >= count; },
                               kNetworkWaitMs);
    }
    // Frames of the stream now playing, from the next one on.
    bool waitForFreshFrames(int n) { return waitForFrames(view->video->framesShown() + quint64(n)); }

    std::unique_ptr<rt::Stage> stage;
    FakeQuestionVideo* view = nullptr;
};

class SharedBandTest : public BandFixture
{
protected:
    void SetUp() override
    {
        // Only the server part of the shared URL is used; the stream names come from tableOn.
        server = serverOf(RtmpServer::sharedStreamUrl());
        if (server.isEmpty())
            GTEST_SKIP() << "no RTMP server (run through ctest, or set TAVRINO_RTMP_URL)";
        Param::videocfg = tableOn(server);
    }
    QString server;
};

TEST_F(SharedBandTest, PlaysTheChosenStreamInItsOwnShapeInsideTheBox)
{
    makeView();
    view->selectVideo(0, false, 0);
    ASSERT_TRUE(waitForFrames(5));
    EXPECT_EQ(view->streamName, QStringLiteral("T-0-1-0"));
    EXPECT_TRUE(view->video->isVisible());
    EXPECT_FALSE(view->dealer_mc->isVisible());
    // A 640x360 stream in the 480x360 box of a 480x800 stage: full width, bars above and below.
    EXPECT_EQ(view->video->width(), 480);
    // 480 * 360 / 640 = 270, which leaves 360 - 270 = 90 of the box's height, 45 above the picture
    // and 45 below.
    EXPECT_EQ(view->video->height(), 270);
    EXPECT_EQ(view->video->pos(), QPointF(0, 45));
    const quint64 before = view->video->framesShown();
    ASSERT_TRUE(waitForFrames(before + 10)) << "moving frames";
}

TEST_F(SharedBandTest, LineQualityAndCameraEachChangeTheStream)
{
    makeView();
    view->selectVideo(0, false, 0);
    ASSERT_TRUE(waitForFrames(5));
    const QImage first = nameStrip(view->video->frame());
    ASSERT_TRUE(waitForFreshFrames(10));
    // Two frames of one stream are not identical even in the name strip. Their difference is the
    // noise level that a real change of name has to exceed.
    const double sameStream = difference(first, nameStrip(view->video->frame()));
    // Each row changes one setting from the choice before it, starting at T-0-1-0: first the
    // camera, then the line, then the quality. A setting that had no effect would leave the same
    // name on the picture.
    const struct
    {
        qreal line;
        bool hq;
        qreal camera;
        const char* name;
    } choices[] = {{0, false, 1, "T-0-1-1"}, {1, false, 1, "T-1-1-1"}, {1, true, 1, "T-1-0-1"}};
    QImage previous = first;
    for (const auto& c : choices) {
        // Kept for comparison only, since the switch may destroy the old stream. The name changes
        // at once, but the new stream object appears later, once the network has answered.
        VideoStream* old = view->ns();
        view->selectVideo(c.line, c.hq, c.camera);
        EXPECT_EQ(view->streamName, QString::fromLatin1(c.name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->ns() && view->ns() != old; }, kNetworkWaitMs))
            << c.name;
        // Counting starts after the new stream exists, so frames of the old one cannot satisfy the
        // wait.
        ASSERT_TRUE(waitForFreshFrames(10)) << c.name;
        const QImage now = nameStrip(view->video->frame());
        EXPECT_GT(difference(previous, now), sameStream + 2) << c.name << " shows another stream's name";
        previous = now;
    }
}

TEST_F(SharedBandTest, TheDemoAccountNeverConnects)
{
    // The flag is set before the view is built and before a stream is chosen, so both steps run as
    // the demo account.
    Param::isTestUser = true;
    makeView();
    QStringList codes;
    QObject context;
    view->nc()->addEventListener(rt::NetConnection::NET_STATUS, &context,
                                 [&](rt::Event& e) { codes << e.as<rt::NetStatusEvent>()->code(); });
    view->selectVideo(0, false, 0);
    // That nothing happens cannot be waited for, so a connection gets half a second of real time
    // to report itself. An empty list then rules out failures as well as successes.
    QTest::qWait(500);
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_EQ(view->video->framesShown(), 0u);
    // Here close() is true without a question, while the private server tests get true only after
    // the answer yes.
    EXPECT_TRUE(view->close());
}

// The band with a live frame at each stage size.
TEST_F(SharedBandTest, Artifacts)
{
    for (QSize size : {QSize(320, 480), QSize(480, 800), QSize(640, 960), QSize(640, 1136)}) {
        // The old view goes before makeView replaces the stage it stands on. On the first pass
        // there is none.
        if (view) {
            view->dispose();
            delete view;
            view = nullptr;
        }
        makeView(size);
        view->selectVideo(0, true, 0);
        ASSERT_TRUE(waitForFrames(3));
        const QImage image = SceneHelpers::renderItem(*view);
        // The images are for looking at and are compared with nothing; the test fails only if
        // frames do not arrive.
        SceneHelpers::savePng(image,
                              QStringLiteral("video/band_live_%1x%2").arg(size.width()).arg(size.height()));
    }
}

class PrivateBandTest : public BandFixture
{
protected:
    void SetUp() override
    {
        // Under ctest the fixture proved the server can run, so failing to start one is a fault.
        ASSERT_TRUE(server.ok() || qEnvironmentVariableIsEmpty("TAVRINO_RTMP_PORT_FILE"));
        // Outside ctest the port file variable is empty, so a server that cannot start skips the
        // test instead of failing it.
        if (!server.ok())
            GTEST_SKIP() << "cannot start a private RTMP server";
        Param::videocfg = tableOn(serverOf(server.streamUrl()));
    }
    // Steps the reconnects of a server that is down until the connection has given up.
    void failUntilGivenUp(FakeQuestionVideo* v)
    {
        // Each round waits for the running attempt to end, then moves the clock by one delay,
        // which starts a scheduled reconnect. Four reconnects take four rounds and a fifth sees
        // that none follows; twelve is a bound against endless looping. A failed assertion here
        // returns from this helper only, so callers go on to check the result themselves.
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !v->nc()->isConnecting(); }, kNetworkWaitMs));
            clock.advance(VideoConnection::kReconnectDelayMs);
            // Used up, and no reconnect came due: it has given up.
            if (v->nc()->isOverTime() && !v->nc()->isConnecting())
                return;
        }
        FAIL() << "the connection never gave up";
    }

    // The clock is declared before the scope that refers to it, so it outlives the scope. TearDown
    // deletes the view while both still exist.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    RtmpServer server;
};

TEST_F(PrivateBandTest, ServerStoppedReconnectsFourTimesThenAsksAndYesShowsTheDealer)
{
    makeView();
    view->selectVideo(0, false, 0);
    ASSERT_TRUE(waitForFrames(3));
    ASSERT_TRUE(server.stop());
    QStringList codes;
    QObject context;
    view->nc()->addEventListener(rt::NetConnection::NET_STATUS, &context,
                                 [&](rt::Event& e) { codes << e.as<rt::NetStatusEvent>()->code(); });
    // Before the loss is reported isConnecting() is already false, so failUntilGivenUp would use
    // up rounds with no reconnect scheduled.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return codes.contains(rt::NetConnection::CONNECT_CLOSED); }, kNetworkWaitMs));
    failUntilGivenUp(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    // The loss itself is reported as closed, not failed, so the four failures are the four
    // reconnects.
    EXPECT_EQ(codes.count(rt::NetConnection::CONNECT_FAILED), 4) << codes.join(',').toStdString();
    EXPECT_FALSE(view->close()) << "no dealer before the answer";
    // Another view running out of reconnects meanwhile asks nothing.
    auto* other = new FakeQuestionVideo(&stage->layer(rt::Stage::Layer::Screen));
    other->selectVideo(1, false, 0);
    failUntilGivenUp(other);
    EXPECT_TRUE(other->boxes.empty());
    EXPECT_FALSE(other->close());
    other->dispose();
    delete other;
    EXPECT_TRUE(VideoMC::isPopUp());

    view->boxes[0]->answer(true);
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    EXPECT_FALSE(view->video->isVisible());
    EXPECT_FALSE(VideoMC::isPopUp());
}

TEST_F(PrivateBandTest, NoTriesAgainAndPlaysWhenTheServerIsBack)
{
    makeView();
    view->selectVideo(0, false, 0);
    ASSERT_TRUE(waitForFrames(3));
    // The table's URLs contain this port, so the server has to return on the same one.
    const quint16 port = server.port();
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->nc()->reconnectTimes() == 1; }, kNetworkWaitMs));
    failUntilGivenUp(view);
    ASSERT_EQ(view->boxes.size(), 1u);
    // The server comes back on the same port; the player keeps the video.
    struct Restarted
    {
        quint16 port;
        ~Restarted()
        {
            QProcess::execute(RtmpServer::script(), {QStringLiteral("stop"), QString::number(port)});
        }
    } restarted{port};
    ASSERT_EQ(QProcess::execute(RtmpServer::script(), {QStringLiteral("start"), QString::number(port)}), 0);
    view->boxes[0]->answer(false);
    EXPECT_FALSE(view->close());
    // The counter is back at zero, so the new attempt does not begin as one that has given up.
    EXPECT_EQ(view->nc()->reconnectTimes(), 0);
    const quint64 before = view->video->framesShown();
    ASSERT_TRUE(waitForFrames(before + 5));
}

// The question as the player sees it: a message box over the band's last picture.
TEST(PrivateBandQuestionTest, TheQuestionOverTheBandAndYesGivesTheDealer)
{
    RtmpServer server;
    ASSERT_TRUE(server.ok() || qEnvironmentVariableIsEmpty("TAVRINO_RTMP_PORT_FILE"));
    if (!server.ok())
        GTEST_SKIP() << "cannot start a private RTMP server";
    DialogStage s(QSize(480, 800), 240, QStringLiteral("en"));
    Param::videocfg = tableOn(serverOf(server.streamUrl()));
    Param::stageWidth = 480;
    Param::stageHeight = 800;
    // The real VideoMC is used instead of FakeQuestionVideo, so the question opens as a dialog on
    // the DialogStage. Without BandFixture, the test has to clear Param itself at the end.
    auto* view = new VideoMC(&s.stage->layer(rt::Stage::Layer::Screen));
    view->setPercentWidth(100);
    s.settle();
    view->selectVideo(0, true, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->video->framesShown() >= 5; }, kNetworkWaitMs));
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->nc()->reconnectTimes() == 1; }, kNetworkWaitMs));
    // Works like failUntilGivenUp, but ends as soon as a dialog is open. If none opens in twelve
    // rounds, the MessageBox check below fails.
    for (int i = 0; i < 12 && s.dialogs().isEmpty(); ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->nc()->isConnecting(); }, kNetworkWaitMs));
        s.clock.advance(VideoConnection::kReconnectDelayMs);
        s.settle();
    }
    ASSERT_NE(qobject_cast<MessageBox*>(s.top()), nullptr);
    s.clock.advance(1000); // the overlay has faded in
    s.settle();
    SceneHelpers::savePng(
        SceneHelpers::renderScene(s.stage->scene(), QRectF(0, 0, 480, 800), 1, QColor(0x0e2038)),
        QStringLiteral("video/question_over_band"));
    s.tap(QStringLiteral("yesBtn"));
    EXPECT_TRUE(view->close());
    EXPECT_TRUE(view->dealer_mc->isVisible());
    view->dispose();
    delete view;
    Param::videocfg.reset();
    Param::stageWidth = 0;
    Param::stageHeight = 0;
}

} // namespace
