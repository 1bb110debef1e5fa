// The program's sound output on a real PulseAudio server (a null sink as the
// speaker, recorded): what the client's sound service plays is what the speaker
// gets, one sound at a time, cut the moment the next is asked for; a sound under
// way when the server freezes is not played late; the stream is corked after a
// silence and the next sound is still heard; a server that stalls never holds up
// the program's end, one that dies or is not there leaves the sounds silent with
// one warning, reported once by each layer.

#include "support/EventRecorder.h"
#include "support/HeardSounds.h"
#include "support/PulseServer.h"
#include "support/QtWarnings.h"

#include "sound/SoundFactory.h"

#include "runtime/media/PcmMixer.h"
#include "runtime/media/PulseAudioOutput.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/media/SoundOutput.h"
#include "runtime/media/SoundPlayer.h"
#include "runtime/media/SoundThread.h"
#include "runtime/system/FfmpegModule.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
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
        SoundFactory::reset();
        SoundFactory::soundlang = QStringLiteral("zh");
        warnings = std::make_unique<QtWarnings>();
    }

    void TearDown() override
    {
        sounds.clear();
        SoundFactory::reset();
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

    // Runs the event loop for ms, as the program's does: answers from the sound
    // thread are taken at once (QTest::qWait would sleep between its turns).
    static void run(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Through the client's sound service, as the table asks for its sounds.
    void ask(const QString& name)
    {
        starts.push_back({name, QDateTime::currentMSecsSinceEpoch()});
        SoundFactory::playSound(name);
    }

    // Has the sound service make these sounds and waits until they have loaded.
    void loadAll(const QStringList& names)
    {
        for (const QString& name : names)
            SoundFactory::getSound(SoundFactory::soundlang, name);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(names.begin(), names.end(), [](const QString& name) {
                    return SoundFactory::getSound(SoundFactory::soundlang, name)->isLoaded();
                });
            },
            10000));
    }

    std::vector<HeardSounds::Found> find(const PulseServer::Recording& rec)
    {
        std::vector<HeardSounds::Found> found =
            heard.find(starts, rec.samples, PulseServer::kRate, rec.firstSampleMs);
        for (const auto& f : found)
            std::cout << f.start.name.toStdString() << (f.cut ? " (cut)" : "") << " score " << f.score
                      << " delay " << f.delayMs << "\n";
        return found;
    }

    // What the server says of the client's playback streams: "running", "corked", or
    // "none"; one word per stream.
    QStringList streams()
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("-s"), pulse.address(), QStringLiteral("list"),
                                              QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(5000))
            return {QStringLiteral("pactl did not answer")};
        QStringList states;
        for (const QString& line : QString::fromLocal8Bit(pactl.readAllStandardOutput()).split('\n')) {
            if (line.trimmed().startsWith(QLatin1String("Corked:")))
                states << (line.contains(QLatin1String("yes")) ? QStringLiteral("corked")
                                                               : QStringLiteral("running"));
        }
        return states.isEmpty() ? QStringList{QStringLiteral("none")} : states;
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
    loadAll({"p_0", "b_0", "dindin"});
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    run(300);
    for (int i = 0; i < 3; ++i) {
        ask("dindin");
        run(300); // shorter than the tick: the next one must cut it
    }
    ask("p_0");
    run(300);
    ask("b_0");
    run(2500);
    for (const auto& f : find(pulse.stopRecording()))
        EXPECT_TRUE(f.heard) << f.start.name.toStdString();
}

// The countdown's 0 asks for the tick and, right after it, "yf_over", which must
// cut it: on its first play too, nothing of the tick may come out after the
// request. Each round is a client new to the sounds (a fresh sound thread and
// service) with two ticks before the 0, as at a table; from round to round the
// two requests lie a little further apart, as on slower devices.
TEST_F(SoundOutputTest, TheFirstYfOverCutsTheTickOfZeroAtOnce)
{
    constexpr int kRounds = 8;
    constexpr int kTickMs = 700; // longer than the tick, so the one before 0 has ended
    constexpr qint64 kSpacingStepNs = 15000;
    constexpr int kBeforeMs = 40;
    QString error;
    ASSERT_TRUE(heard.load({"yf_over", "dindin"}, &error)) << error.toStdString();
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    std::vector<size_t> zeros; // where each round's yf_over is in starts
    for (int round = 0; round < kRounds; ++round) {
        SoundFactory::reset();
        rt::SoundThread::shutdown();
        SoundFactory::soundlang = QStringLiteral("zh");
        loadAll({"dindin"});
        for (int tick = 0; tick < 2; ++tick) {
            ask("dindin");
            run(kTickMs);
        }
        ask("dindin");
        QElapsedTimer between;
        between.start();
        while (between.nsecsElapsed() < round * kSpacingStepNs)
            ;
        ask("yf_over");
        zeros.push_back(starts.size() - 1);
        run(600);
    }
    const PulseServer::Recording rec = pulse.stopRecording();
    const std::vector<HeardSounds::Found> found = find(rec);
    for (size_t zero : zeros) {
        const HeardSounds::Found& yfOver = found[zero];
        ASSERT_TRUE(yfOver.heard) << "start " << zero;
        const qsizetype at = HeardSounds::position(yfOver, PulseServer::kRate, rec.firstSampleMs);
        const double level = HeardSounds::levelDb(rec.samples, at - kBeforeMs * PulseServer::kRate / 1000,
                                                  kBeforeMs * PulseServer::kRate / 1000);
        EXPECT_LT(level, HeardSounds::kAudibleDb) << "the tick came out before yf_over, start " << zero;
    }
}

// A sound's first play takes over from the sound it cuts without a gap on the
// speaker: its file was decoded ahead, not when it was asked for. The tick plays
// under each, so any silence between the two is the handover's. A gap of one
// request of the server can fall between the stop and the start by chance; the
// median tells a decoding gap from that.
TEST_F(SoundOutputTest, FirstPlaysFollowTheSoundTheyCutWithoutAGap)
{
    const QStringList firsts = {"p_1", "b_1", "p_2", "b_2", "p_3", "b_3", "w1", "w2", "can_yf"};
    constexpr int kSliceSamples = PulseServer::kRate / 1000;
    constexpr double kSilentDb = -60;
    constexpr int kMaxMedianGapMs = 3;
    QString error;
    ASSERT_TRUE(heard.load(firsts + QStringList{"dindin"}, &error)) << error.toStdString();
    loadAll({"dindin"});
    run(600); // the table's first moments: its sounds are decoded ahead meanwhile
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    for (const QString& name : firsts) {
        ask("dindin");
        run(150);
        ask(name);
        run(600);
    }
    const PulseServer::Recording rec = pulse.stopRecording();
    const std::vector<HeardSounds::Found> found = find(rec);
    std::vector<int> gaps;
    for (const HeardSounds::Found& f : found) {
        if (f.start.name == QLatin1String("dindin"))
            continue;
        ASSERT_TRUE(f.heard) << f.start.name.toStdString();
        const qsizetype at = HeardSounds::position(f, PulseServer::kRate, rec.firstSampleMs);
        int gap = 0;
        while (gap < 100 &&
               HeardSounds::levelDb(rec.samples, at - (gap + 1) * kSliceSamples, kSliceSamples) < kSilentDb)
            ++gap;
        gaps.push_back(gap);
        std::cout << "silence before " << f.start.name.toStdString() << ": " << gap << " ms\n";
    }
    std::sort(gaps.begin(), gaps.end());
    EXPECT_LE(gaps[gaps.size() / 2], kMaxMedianGapMs);
}

// The server freezes 300 ms into a sound and goes on 3 s later: what it held
// plays, but the rest of the sound is not played late.
TEST_F(SoundOutputTest, ASoundUnderWayWhenTheServerFreezesIsNotPlayedLate)
{
    constexpr int kFreezeAfterMs = 300;
    constexpr int kFrozenMs = 3000;
    QString error;
    QByteArray file;
    ASSERT_TRUE(heard.decodeFile("can_yf", PulseServer::kRate, &file, &error)) << error.toStdString();
    loadAll({"can_yf"});
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    run(200);
    ask("can_yf");
    run(kFreezeAfterMs);
    pulse.stall();
    run(kFrozenMs);
    pulse.resume();
    run(2000);
    const PulseServer::Recording rec = pulse.stopRecording();
    // What the speaker may have had: the sound up to the freeze, the server's own
    // buffer, and a margin for when the freeze took hold.
    const qsizetype mayHaveMs = kFreezeAfterMs + rt::PulseAudioOutput::kLatencyMs + 100;
    const int mayHave =
        HeardSounds::audibleMs(file.left(mayHaveMs * PulseServer::kRate / 1000 * 2), PulseServer::kRate);
    const int whole = HeardSounds::audibleMs(file, PulseServer::kRate);
    const int got = HeardSounds::audibleMs(rec.samples, PulseServer::kRate);
    std::cout << "heard " << got << " ms of can_yf's " << whole
              << " ms; up to the freeze and what the server held: " << mayHave << " ms\n";
    EXPECT_GT(got, 0);
    EXPECT_LE(got, mayHave) << "the rest of the sound came late";
}

// After a silence the stream is corked, so neither side wakes for it; the next
// sound runs it again and is heard whole.
TEST_F(SoundOutputTest, AfterASilenceTheStreamIsCorkedAndTheNextSoundIsHeard)
{
    QString error;
    ASSERT_TRUE(heard.load({"dindin", "p_0"}, &error)) << error.toStdString();
    loadAll({"dindin", "p_0"});
    // A null sink nobody records stops asking for samples: recorded, it stands for a speaker.
    ASSERT_TRUE(pulse.startRecording(&error)) << error.toStdString();
    ask("dindin");
    run(500);
    EXPECT_EQ(streams(), QStringList{"running"});
    run(rt::PulseAudioOutput::kCorkAfterSilenceMs + 500);
    const QStringList silent = streams();
    EXPECT_TRUE(silent == QStringList{"corked"} || silent == QStringList{"none"})
        << silent.join(' ').toStdString();
    starts.clear();
    ask("p_0");
    run(300);
    EXPECT_EQ(streams(), QStringList{"running"});
    run(1500);
    const PulseServer::Recording rec = pulse.stopRecording();
    const std::vector<HeardSounds::Found> found = find(rec);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GT(found[0].score, 0.99) << "heard whole";
    EXPECT_LT(found[0].delayMs, 100) << "after the silence the sound is not held up";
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

// Each layer reports a failed output once, where it promises to: the server's
// client (PulseAudioOutput) and the output that makes the players (SoundOutput).
TEST_F(SoundOutputTest, AServerThatDiesIsReportedOnceByThePulseAudioOutput)
{
    rt::PcmMixer mixer([](quint64, quint64) {});
    rt::PulseAudioOutput output(mixer);
    QSignalSpy failed(&output, &rt::PulseAudioOutput::failed);
    QString error;
    ASSERT_TRUE(output.open(&error)) << error.toStdString();
    QTest::qWait(300); // connected, the stream running
    pulse.kill();
    ASSERT_TRUE(failed.wait(5000));
    QTest::qWait(500);
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(SoundOutputTest, AFailedOutputIsReportedOnceByTheSoundOutputAndToEachPlayer)
{
    for (const bool serverDies : {true, false}) {
        SCOPED_TRACE(serverDies ? "the server dies" : "no server");
        if (!serverDies)
            qputenv("PULSE_SERVER", "unix:/nonexistent/native");
        rt::SoundOutput output(rt::FfmpegModule::places());
        QSignalSpy failed(&output, &rt::SoundOutput::failed);
        const QString opened = output.open();
        std::vector<std::unique_ptr<rt::SoundPlayer>> players;
        std::vector<std::unique_ptr<QSignalSpy>> told;
        for (int i = 0; i < 2; ++i) {
            players.push_back(output.createPlayer());
            told.push_back(
                std::make_unique<QSignalSpy>(players.back().get(), &rt::SoundPlayer::outputFailed));
        }
        QTest::qWait(300);
        if (serverDies) {
            EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
            pulse.kill();
        }
        QTest::qWait(1000);
        EXPECT_EQ(failed.size() + (opened.isEmpty() ? 0 : 1), 1)
            << "the reason comes once, from open() or failed";
        for (const auto& spy : told)
            EXPECT_EQ(spy->size(), 1);
    }
}

} // namespace
