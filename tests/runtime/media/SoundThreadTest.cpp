// The program's sound backend hands every player call to the sound thread: a
// backend that hangs (an audio system that does not answer) never holds up the
// main thread, sounds still play one at a time, a missing or failing output
// makes every sound silent with one warning, and the thread's end gives up on a
// backend that hangs.

#include "support/EventRecorder.h"
#include "support/FakeSoundOutput.h"
#include "support/GTestPrinters.h"
#include "support/QtWarnings.h"

#include "sound/SoundFactory.h"

#include "runtime/core/Event.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/media/SoundThread.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Answers cross a thread; this only bounds a test of a fault.
constexpr int kAnswerMs = 5000;

QUrl file(const QString& name)
{
    return QUrl(QStringLiteral("sound/zh/") + name + QStringLiteral(".mp3"));
}

class SoundThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SoundFactory::reset();
        SoundFactory::soundlang = QStringLiteral("zh");
    }
    void TearDown() override { SoundFactory::reset(); }

    // Makes the table's sounds and waits until they have loaded.
    void loadAll(const QStringList& names)
    {
        for (const QString& name : names)
            SoundFactory::getSound(QStringLiteral("zh"), name);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(names.begin(), names.end(), [](const QString& name) {
                    return SoundFactory::getSound(QStringLiteral("zh"), name)->isLoaded();
                });
            },
            kAnswerMs));
    }

    FakeSoundOutput output;
};

TEST_F(SoundThreadTest, ABackendThatHangsInStopNeverHoldsUpTheCaller)
{
    rt::Sound a;
    rt::Sound b;
    a.load(file("p_1"));
    b.load(file("b_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.isLoaded() && b.isLoaded(); }, kAnswerMs));
    rt::SoundChannel* first = a.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.playing() == 1; }, kAnswerMs));

    output.holdStops();
    rt::SoundMixer::stopAll();
    // The sound thread is stuck in the backend's stop; the main thread goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.held() == 1; }, kAnswerMs));
    EXPECT_FALSE(first->isPlaying());
    rt::SoundChannel* second = b.play();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(output.held(), 1);

    output.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.started().size() == 2; }, kAnswerMs));
    EXPECT_EQ(output.started(), (QStringList{"p_1", "b_1"}));
    EXPECT_EQ(output.playing(), 1);
    EXPECT_EQ(output.callsOnMainThread(), 0);
}

// While the backend is stuck the main thread moves on; once it answers, only the
// latest wish of each sound is carried out, stops first: no sound overlaps another
// and no stale sound plays late.
TEST_F(SoundThreadTest, SoundsPlayOneAtATimeAndNoneLateWhenTheBackendFallsBehind)
{
    ASSERT_NO_FATAL_FAILURE(loadAll({"p_1", "b_2", "w1", "dindin"}));
    SoundFactory::playSound(QStringLiteral("p_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.playing() == 1; }, kAnswerMs));

    output.stall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.held() == 1; }, kAnswerMs));
    for (const char* name : {"b_2", "w1", "dindin", "b_2"})
        SoundFactory::playSound(QString::fromLatin1(name));
    EXPECT_EQ(rt::SoundMixer::playingCount(), 1);

    output.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.started().size() == 2; }, kAnswerMs));
    EXPECT_EQ(output.started(), (QStringList{"p_1", "b_2"}));
    EXPECT_EQ(output.playing(), 1);
    EXPECT_EQ(output.maxPlaying(), 1);
}

TEST_F(SoundThreadTest, AnEndReportedForAReplacedStartIsDropped)
{
    rt::Sound sound;
    sound.load(file("w2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.isLoaded(); }, kAnswerMs));
    rt::SoundChannel* channel = sound.play();
    EventRecorder events;
    events.listen(*channel, {rt::SoundChannel::SOUND_COMPLETE});
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.playing() == 1; }, kAnswerMs));

    // The first play's end is on its way when the sound starts again.
    output.playToEnd(QStringLiteral("w2"));
    EXPECT_EQ(sound.play(), channel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.started().size() == 2; }, kAnswerMs));
    EXPECT_EQ(events.count(rt::SoundChannel::SOUND_COMPLETE), 0);
    EXPECT_TRUE(channel->isPlaying());

    output.playToEnd(QStringLiteral("w2"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return events.count(rt::SoundChannel::SOUND_COMPLETE) == 1; }, kAnswerMs));
    EXPECT_FALSE(channel->isPlaying());
}

struct SilenceCase
{
    const char* name;
    const char* missing;     // no output device, for this reason
    const char* failOnStart; // or the output fails on the first start
    const char* line;
};

void PrintTo(const SilenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundSilenceTest : public SoundThreadTest, public ::testing::WithParamInterface<SilenceCase>
{};

TEST_P(SoundSilenceTest, EverySoundIsSilentAndOneLineSaysWhy)
{
    const SilenceCase& c = GetParam();
    output.setMissing(QString::fromUtf8(c.missing));
    output.failOnNextStart(QString::fromUtf8(c.failOnStart));
    QtWarnings warnings;

    ASSERT_NO_FATAL_FAILURE(loadAll({"dindin", "yf_over", "button"}));
    for (const char* name : {"dindin", "yf_over", "button", "dindin"}) {
        SoundFactory::playSound(QString::fromLatin1(name));
        // Each start is answered as played to its end at once.
        ASSERT_TRUE(QTest::qWaitFor([] { return rt::SoundMixer::playingCount() == 0; }, kAnswerMs)) << name;
    }

    EXPECT_TRUE(output.started().isEmpty()) << output.started().join(' ').toStdString();
    EXPECT_EQ(warnings.all(), QStringList{QString::fromUtf8(c.line)});
}

INSTANTIATE_TEST_SUITE_P(Outputs, SoundSilenceTest,
                         ::testing::Values(SilenceCase{"NoDevice", "no audio output device", "",
                                                       "sounds are silent: no audio output device"},
                                           SilenceCase{"DeviceFails", "", "connection refused",
                                                       "sounds are silent: connection refused"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundThreadTest, ShutdownGivesUpOnABackendThatHangsAndTheNextSoundStartsAfresh)
{
    rt::Sound stuck;
    stuck.load(file("p_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stuck.isLoaded(); }, kAnswerMs));
    rt::SoundChannel* channel = stuck.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.playing() == 1; }, kAnswerMs));
    output.holdStops();
    channel->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.held() == 1; }, kAnswerMs));

    EXPECT_FALSE(rt::SoundThread::shutdown(100));
    output.release();

    // A new thread serves new sounds; the old one's sound stays silent.
    rt::Sound fresh;
    fresh.load(file("b_3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.isLoaded(); }, kAnswerMs));
    stuck.play();
    fresh.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.started().size() == 2; }, kAnswerMs));
    EXPECT_EQ(output.started(), (QStringList{"p_3", "b_3"}));
}

} // namespace
