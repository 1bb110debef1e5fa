// The table's sounds as a speaker gets them: the client under its driver plays
// through a real PulseAudio server whose speaker is a null sink, at a table of
// the simulator, with a bet tapped every second; the speaker is recorded and
// every sound the client started is looked for in the recording. Then the audio
// server stalls for ten seconds and goes on (sounds must come back), and then
// dies (the client stays at the table, says so once, and still quits at once).

#include "sound/SoundFactory.h"
#include "support/DrivenApp.h"
#include "support/HeardSounds.h"
#include "support/PulseServer.h"
#include "support/TableSimProcess.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <iostream>

namespace {

constexpr int kPlayMs = 40000;
constexpr int kStallMs = 10000;
constexpr int kAfterStallMs = 25000;
constexpr int kAfterDeathMs = 4000;
// The stream is given this long to come back after the server goes on.
constexpr int kRecoverMs = 1000;
// A start must have this long of recording after it to be looked for.
constexpr int kTailMs = 2000;
constexpr double kLeastHeardShare = 0.95;
constexpr int kQuitMs = 1000;
// A tap this long after a tick of the countdown neither cuts the tick's beginning
// nor is cut by the next one.
constexpr int kTapAfterTickMs = 400;

class TableSoundsHeardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio and parec are not installed (scripts/install-deps installs them)";
        QString error;
        ASSERT_TRUE(pulse.start(&error)) << error.toStdString();
        pulse.exportAddress(); // the client, a child of this process, plays there
        ASSERT_TRUE(heard.load(SoundFactory::tableSounds(), &error)) << error.toStdString();
        TableSimProcess::Options options;
        options.speed = 1;
        options.betSeconds = 10;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
        DrivenApp::Options app;
        app.webHost = sim.webHost();
        app.extra = {"--audible", "--languages", "zh-CN"};
        app.streamingVideo = false; // no video server here
        ASSERT_TRUE(client.start(app, &error)) << error.toStdString();
        ASSERT_TRUE(client.enterTable("player1", "secret1")) << client.log().toStdString();
    }

    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    // Plays at the table for ms: notes every sound started, and taps the player's
    // area a little after each tick of the countdown.
    void play(int ms)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 tapAt = -1;
        while (elapsed.elapsed() < ms) {
            const QJsonObject answer = client.send({{"cmd", "sounds"}});
            const QJsonArray names = answer["sounds"].toArray();
            const QJsonArray times = answer["at"].toArray();
            for (qsizetype i = 0; i < names.size() && i < times.size(); ++i) {
                starts.push_back({names[i].toString(), qint64(times[i].toDouble())});
                if (names[i].toString() == QLatin1String("dindin"))
                    tapAt = elapsed.elapsed() + kTapAfterTickMs;
            }
            if (tapAt >= 0 && elapsed.elapsed() >= tapAt) {
                // A box in the way (no video here: the table offers its animation
                // instead) is answered with its first button, as a player would.
                const QJsonArray boxes = DrivenApp::popups(client.state());
                const QJsonArray buttons = boxes.isEmpty() ? QJsonArray() : boxes.last()["buttons"].toArray();
                client.tap(buttons.isEmpty() ? QStringLiteral("p_btn") : buttons[0]["name"].toString());
                tapAt = -1;
            }
            QTest::qWait(20);
        }
    }

    // The starts since first, up to kTailMs before the recording ended, looked for in it.
    HeardCount listen(size_t first, qint64 fromMs, const PulseServer::Recording& recording, const char* phase)
    {
        const qint64 recordedFromMs = recording.firstSampleMs;
        const qint64 endMs = recordedFromMs + recording.samples.size() / 2 * 1000 / PulseServer::kRate;
        std::vector<HeardSounds::Start> wanted;
        for (size_t i = first; i < starts.size(); ++i) {
            if (starts[i].atMs >= fromMs && starts[i].atMs <= endMs - kTailMs)
                wanted.push_back(starts[i]);
        }
        const std::vector<HeardSounds::Found> found =
            heard.find(wanted, recording.samples, PulseServer::kRate, recordedFromMs);
        const HeardCount count = countHeard(found);
        std::cout << phase << ": heard " << count.heard << " of " << count.expected << " started ("
                  << count.byName.toStdString() << "); median delay to the speaker " << heard.usualDelayMs()
                  << " ms\n";
        for (const HeardSounds::Found& f : found) {
            if (!f.cut && !f.heard)
                std::cout << "  not heard: " << f.start.name.toStdString() << " at "
                          << f.start.atMs - recordedFromMs << " ms, best " << f.score << "\n";
        }
        return count;
    }

    PulseServer pulse;
    HeardSounds heard{QStringLiteral(TAVRINO_SOURCE_DIR "/assets/sound/zh")};
    TableSimProcess sim;
    DrivenApp client;
    std::vector<HeardSounds::Start> starts;
};

TEST_F(TableSoundsHeardTest, EveryStartedSoundReachesTheSpeakerAlsoAfterAStallAndTheEndIsPrompt)
{
    QString error;

    // A table's worth of sounds.
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    play(kPlayMs);
    const HeardCount normal = listen(0, 0, pulse.stopRecording(), "normal play");
    EXPECT_GE(normal.expected, 30);
    EXPECT_GE(normal.heard, normal.expected * kLeastHeardShare);

    // The audio server stalls, as a stopped or swamped desktop session does, and goes on.
    pulse.stall();
    const size_t stalledFrom = starts.size();
    play(kStallMs);
    pulse.resume();
    const qint64 resumedMs = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    play(kAfterStallMs);
    const HeardCount afterStall =
        listen(stalledFrom, resumedMs + kRecoverMs, pulse.stopRecording(), "after a 10 s stall");
    EXPECT_GE(afterStall.expected, 15);
    EXPECT_GE(afterStall.heard, afterStall.expected * kLeastHeardShare);

    // The audio server dies: the client plays on at the table, silent, and says so once.
    pulse.kill();
    const size_t deadFrom = starts.size();
    play(kAfterDeathMs);
    EXPECT_GT(starts.size(), deadFrom) << "the table went on playing its sounds";
    EXPECT_EQ(client.state()["screen"].toString(), QStringLiteral("GameView"));

    QElapsedTimer quitting;
    quitting.start();
    EXPECT_EQ(client.quit(), 0);
    const qint64 quitMs = quitting.elapsed();
    std::cout << "quit " << quitMs << " ms after it was asked, the audio server dead\n";
    EXPECT_LE(quitMs, kQuitMs);
    const QString log = client.log();
    EXPECT_EQ(log.count(QStringLiteral("sounds are silent")), 1) << log.toStdString();
}

} // namespace
