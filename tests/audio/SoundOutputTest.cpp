// The program's sound output on a real PulseAudio server (a null sink as the
// speaker, recorded): what rt::Sound plays is what the speaker gets, one sound at
// a time; a server that stalls never holds up the program's end, one that dies
// or is not there leaves the sounds silent with one warning.

#include "support/EventRecorder.h"
#include "support/HeardSounds.h"
#include "support/PulseServer.h"
#include "support/QtWarnings.h"

#include "runtime/media/Sound.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/media/SoundThread.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

#include <iostream>
#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kShutdownMs = 1000;

class SoundOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio and parec are not installed (scripts/install-deps installs them)";
        QString error;
        ASSERT_TRUE(pulse.start(&error)) << error.toStdString();
        pulse.exportAddress();
        rt::SoundThread::shutdown(); // the next sound starts a thread that finds this server
        warnings = std::make_unique<QtWarnings>();
    }

    void TearDown() override
    {
        sounds.clear();
        rt::SoundThread::shutdown();
        warnings.reset();
        qunsetenv("PULSE_SERVER");
    }

    // The sound thread's end, as the program's: how long it took, -1 if it gave up.
    qint64 timedShutdown()
    {
        sounds.clear();
        QElapsedTimer elapsed;
        elapsed.start();
        return rt::SoundThread::shutdown(kShutdownMs) ? elapsed.elapsed() : -1;
    }

    rt::Sound* load(const QString& name)
    {
        auto sound = std::make_unique<rt::Sound>();
        EventRecorder events;
        events.listen(*sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
        sound->load(QUrl(QStringLiteral("sound/zh/") + name + QStringLiteral(".mp3")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !events.types().isEmpty(); }, 10000));
        EXPECT_EQ(events.types(), QStringList{rt::Sound::COMPLETE});
        sounds.push_back(std::move(sound));
        return sounds.back().get();
    }

    void play(rt::Sound* sound, const QString& name)
    {
        rt::SoundMixer::stopAll();
        starts.push_back({name, QDateTime::currentMSecsSinceEpoch()});
        sound->play();
    }

    std::unique_ptr<QtWarnings> warnings;
    PulseServer pulse;
    HeardSounds heard{QStringLiteral(TAVRINO_SOURCE_DIR "/assets/sound/zh")};
    std::vector<std::unique_ptr<rt::Sound>> sounds;
    std::vector<HeardSounds::Start> starts;
};

TEST_F(SoundOutputTest, ANewSoundCutsTheOneBeforeItOnTheSpeaker)
{
    QString error;
    ASSERT_TRUE(heard.load({"p_0", "b_0", "dindin"}, &error)) << error.toStdString();
    rt::Sound* p0 = load("p_0");
    rt::Sound* b0 = load("b_0");
    rt::Sound* tick = load("dindin");
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    QTest::qWait(300);
    for (int i = 0; i < 3; ++i) {
        play(tick, "dindin");
        QTest::qWait(700);
    }
    play(p0, "p_0");
    QTest::qWait(300);
    play(b0, "b_0");
    QTest::qWait(2500);
    const PulseServer::Recording rec = pulse.stopRecording();
    const std::vector<HeardSounds::Found> found =
        heard.find(starts, rec.samples, PulseServer::kRate, rec.firstSampleMs);
    for (const auto& f : found)
        std::cout << f.start.name.toStdString() << " score " << f.score << " delay " << f.delayMs << "\n";
    for (const auto& f : found)
        EXPECT_TRUE(f.heard) << f.start.name.toStdString();
}

TEST_F(SoundOutputTest, TheEndIsPromptWhileTheServerStalls)
{
    rt::Sound* tick = load("dindin");
    play(tick, "dindin");
    QTest::qWait(200);
    pulse.stall();
    play(tick, "dindin"); // asked of a server that does not answer
    QTest::qWait(300);
    const qint64 ms = timedShutdown();
    pulse.resume();
    std::cout << "sound thread ended " << ms << " ms after it was asked, the server stalled\n";
    EXPECT_GE(ms, 0) << "still busy after " << kShutdownMs << " ms";
    EXPECT_TRUE(warnings->all().isEmpty()) << warnings->all().join('\n').toStdString();
}

TEST_F(SoundOutputTest, AServerThatDiesLeavesTheSoundsSilentWithOneWarning)
{
    rt::Sound* tick = load("dindin");
    play(tick, "dindin");
    QTest::qWait(200);
    pulse.kill();
    for (int i = 0; i < 5; ++i) {
        play(tick, "dindin");
        QTest::qWait(100);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !warnings->all().isEmpty(); }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(warnings->all(),
              QStringList{"sounds are silent: the audio server went away (Connection terminated)"});
    EXPECT_GE(timedShutdown(), 0);
}

TEST_F(SoundOutputTest, NoServerMeansSilenceWithOneWarning)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    rt::Sound* tick = load("dindin");
    play(tick, "dindin");
    play(tick, "dindin");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !warnings->all().isEmpty(); }, 5000));
    QTest::qWait(300);
    ASSERT_EQ(warnings->all().size(), 1) << warnings->all().join('\n').toStdString();
    EXPECT_TRUE(warnings->all()[0].startsWith(QLatin1String("sounds are silent: no audio output device")))
        << warnings->all()[0].toStdString();
    EXPECT_GE(timedShutdown(), 0);
}

} // namespace
