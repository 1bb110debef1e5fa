// The real tavrino at a table, playing the table's sounds for half a minute
// through a real audio server (a private PulseAudio with a null sink as its
// speaker): the countdown's ticks, the cards' points, the results and a bet
// tapped every second. Throughout, the window answers the X server's pings within
// a few tens of milliseconds. Closing the window then ends the program promptly,
// whatever the sound output is doing.

#include "WindowPing.h"
#include "XvfbFixture.h"

#include "support/PulseServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

constexpr int kPlayMs = 30000;
constexpr int kPingGapMs = 20;
constexpr int kBetGapMs = 1000;
// Generous against a loaded machine; an answering window needs a few milliseconds.
constexpr int kWorstAnswerMs = 200;
// A ping not answered by then counts as this long.
constexpr int kPingTimeoutMs = 10000;
constexpr int kExitMs = 5000;
// The player's betting area at 480 x 800, DPI 160.
constexpr QPoint kPlayerArea{60, 595};

class TableSoundWindowTest : public XvfbFixture
{
protected:
    void SetUp() override
    {
        XvfbFixture::SetUp();
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio is not installed (scripts/install-deps installs it)";
        QString error;
        ASSERT_TRUE(pulse.start(&error)) << error.toStdString();
        pulse.exportAddress(); // the client, a child of this process, plays there
        // The recording stands for the speaker: a null sink nobody listens to soon stops
        // asking for samples.
        ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    }

    void TearDown() override
    {
        XvfbFixture::TearDown();
        qunsetenv("PULSE_SERVER");
    }

    // Hands of about ten seconds: a three-second countdown, cards a third of a second apart.
    TableSimProcess::Options simOptions() const override
    {
        TableSimProcess::Options options;
        options.speed = 3;
        options.betSeconds = 10;
        return options;
    }

    PulseServer pulse;
};

TEST_F(TableSoundWindowTest, TheWindowKeepsAnsweringWhileTheTableSoundsPlay)
{
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForRequest("/WebApp/Mobile/txt/cfg.txt", 1));
    QTest::qWait(kHandOverMs);
    focusWindow();
    logInAsDemo();
    ASSERT_TRUE(waitForRequest("/webapp/mobile/checkuser.aspx", 1)) << sim.log().toStdString();
    QTest::qWait(1500);
    click(kTileA);
    ASSERT_TRUE(waitForRequest("/webapp/mobile/gsgetinfo.aspx", 1)) << sim.log().toStdString();

    WindowPing ping(display, window);
    ASSERT_TRUE(ping.isConnected());
    std::vector<int> answers;
    QElapsedTimer elapsed;
    elapsed.start();
    for (qint64 nextBet = 0; elapsed.elapsed() < kPlayMs;) {
        if (elapsed.elapsed() >= nextBet) {
            click(kPlayerArea);
            nextBet += kBetGapMs;
        }
        const int ms = ping.roundTripMs(kPingTimeoutMs);
        answers.push_back(ms < 0 ? kPingTimeoutMs : ms);
        QTest::qWait(kPingGapMs);
    }
    screenshot("5-table-sounds");

    std::sort(answers.begin(), answers.end());
    const int worst = answers.back();
    const int median = answers[answers.size() / 2];
    const int p99 = answers[answers.size() * 99 / 100];
    std::cout << "window answers over " << kPlayMs / 1000 << " s: " << answers.size() << " pings, median "
              << median << " ms, 99th percentile " << p99 << " ms, worst " << worst << " ms\n";
    RecordProperty("worstAnswerMs", worst);
    EXPECT_LE(worst, kWorstAnswerMs);

    // The real player loaded what the table asked for: countdown ticks, card points,
    // results, the opening of betting.
    const QString log = QString::fromUtf8(client.readAllStandardError());
    for (const char* loaded : {"加载声音完毕: dindin", "加载声音完毕: p_", "加载声音完毕: b_",
                               "加载声音完毕: w", "加载声音完毕: can_yf"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(loaded))) << loaded << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("sounds are silent"))) << log.toStdString();

    QElapsedTimer exit;
    exit.start();
    ping.close();
    EXPECT_TRUE(client.waitForFinished(kExitMs))
        << "still running " << kExitMs << " ms after its window was closed";
    std::cout << "exited " << exit.elapsed() << " ms after its window was closed\n";
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

} // namespace
