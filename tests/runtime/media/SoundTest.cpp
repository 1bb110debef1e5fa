#include "support/EventRecorder.h"
#include "support/FakeSoundBackend.h"

#include "runtime/core/Event.h"
#include "runtime/core/ManualClock.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundMixer.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SoundTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    FakeSoundBackend backend;
    EventRecorder events;
};

TEST_F(SoundTest, LoadsRelativeToTheApplicationFilesAndPlaysOnlyOnceLoaded)
{
    rt::Sound sound;
    events.listen(sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
    sound.load(QUrl(QStringLiteral("sound/en/w1.mp3")));

    FakeSoundPlayer* player = backend.find(QStringLiteral("sound/en/w1.mp3"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->source, QUrl(QStringLiteral("qrc:/sound/en/w1.mp3")));
    EXPECT_EQ(sound.play(), nullptr);
    EXPECT_EQ(player->starts, 0);
    EXPECT_TRUE(events.types().isEmpty());

    player->completeLoad();
    EXPECT_EQ(events.types(), QStringList{rt::Sound::COMPLETE});
    rt::SoundChannel* channel = sound.play();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(player->starts, 1);

    // A second load of the same sound is ignored.
    sound.load(QUrl(QStringLiteral("sound/zh/w1.mp3")));
    EXPECT_EQ(backend.created(), 1);
}

TEST_F(SoundTest, MissingFileReportsIoErrorAfterTheCallReturns)
{
    rt::Sound sound;
    events.listen(sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
    sound.load(QUrl(QStringLiteral("sound/zh/nosuch.mp3")));
    EXPECT_TRUE(events.types().isEmpty());
    EXPECT_EQ(backend.created(), 0);

    clock.runDue();
    EXPECT_EQ(events.types(), QStringList{rt::Sound::IO_ERROR});
    EXPECT_TRUE(events.last(rt::Sound::IO_ERROR).toString().contains(QStringLiteral("nosuch.mp3")));
    EXPECT_EQ(sound.play(), nullptr);
}

TEST_F(SoundTest, BackendFailureIsReportedOnceAsIoError)
{
    rt::Sound sound;
    events.listen(sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
    sound.load(QUrl(QStringLiteral("sound/zh/w2.mp3")));
    FakeSoundPlayer* player = backend.find(QStringLiteral("w2.mp3"));
    ASSERT_NE(player, nullptr);
    player->failLoad(QStringLiteral("not an MP3"));
    player->completeLoad();
    EXPECT_EQ(events.types(), QStringList{rt::Sound::IO_ERROR});
    EXPECT_EQ(events.last(rt::Sound::IO_ERROR).toString(), QStringLiteral("not an MP3"));
    EXPECT_EQ(sound.play(), nullptr);
}

TEST_F(SoundTest, MixerStopsEveryPlayingChannelAndCompletionIsReportedOnlyForAFullPlay)
{
    rt::Sound a;
    rt::Sound b;
    a.load(QUrl(QStringLiteral("sound/en/p_1.mp3")));
    b.load(QUrl(QStringLiteral("sound/en/b_1.mp3")));
    backend.find(QStringLiteral("p_1.mp3"))->completeLoad();
    backend.find(QStringLiteral("b_1.mp3"))->completeLoad();

    rt::SoundChannel* ca = a.play();
    rt::SoundChannel* cb = b.play();
    events.listen(*ca, {rt::SoundChannel::SOUND_COMPLETE});
    events.listen(*cb, {rt::SoundChannel::SOUND_COMPLETE});
    EXPECT_EQ(rt::SoundMixer::playingCount(), 2);

    rt::SoundMixer::stopAll();
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0);
    EXPECT_EQ(backend.playingCount(), 0);
    backend.find(QStringLiteral("p_1.mp3"))->playToEnd();
    EXPECT_EQ(events.count(rt::SoundChannel::SOUND_COMPLETE), 0);

    // Playing again restarts the same channel; a full play reports completion.
    EXPECT_EQ(a.play(), ca);
    backend.find(QStringLiteral("p_1.mp3"))->playToEnd();
    EXPECT_EQ(events.count(rt::SoundChannel::SOUND_COMPLETE), 1);
    EXPECT_FALSE(ca->isPlaying());
}

TEST_F(SoundTest, DestroyedChannelsLeaveTheMixer)
{
    {
        rt::Sound sound;
        sound.load(QUrl(QStringLiteral("sound/en/button.mp3")));
        backend.find(QStringLiteral("button.mp3"))->completeLoad();
        sound.play();
        EXPECT_EQ(rt::SoundMixer::playingCount(), 1);
    }
    EXPECT_EQ(rt::SoundMixer::playingCount(), 0);
    rt::SoundMixer::stopAll();
}

// The program's own backend, on the real decoder: a compiled-in file loads and
// plays; a file that is not MP3 fails. Needs no sound card.
TEST(MediaSoundTest, RealBackendLoadsACompiledInFile)
{
    rt::Sound sound;
    EventRecorder events;
    events.listen(sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
    sound.load(QUrl(QStringLiteral("sound/zh/dindin.mp3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.types().isEmpty(); }, 10000));
    ASSERT_EQ(events.types(), QStringList{rt::Sound::COMPLETE})
        << events.last(rt::Sound::IO_ERROR).toString().toStdString();
    rt::SoundChannel* channel = sound.play();
    ASSERT_NE(channel, nullptr);
    channel->stop();
}

TEST(MediaSoundTest, RealBackendRefusesAFileThatIsNotSound)
{
    QTemporaryFile junk(QDir::tempPath() + QStringLiteral("/junkXXXXXX.mp3"));
    ASSERT_TRUE(junk.open());
    junk.write(QByteArray(4096, 'x'));
    junk.flush();

    rt::Sound sound;
    EventRecorder events;
    events.listen(sound, {rt::Sound::COMPLETE, rt::Sound::IO_ERROR});
    sound.load(QUrl::fromLocalFile(junk.fileName()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.types().isEmpty(); }, 10000));
    EXPECT_EQ(events.types(), QStringList{rt::Sound::IO_ERROR});
    EXPECT_EQ(sound.play(), nullptr);
}

} // namespace
