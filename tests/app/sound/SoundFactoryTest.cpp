/*
 * Drives the sound factory with fake players and a manual clock, so a test decides when a file
 * arrives, fails or comes due. A request goes from playSound() to a cached sound per language and
 * name, which loads once and starts on arrival if it is still wanted. The factory's state is
 * static and shared by all tests, hence the reset around each one. The checks read the fake
 * backend's counts of players made, starts and stops.
 */
#include "support/FakeSoundBackend.h"
#include "support/LogCapture.h"

#include "sound/GameSound.h"
#include "sound/SoundFactory.h"

#include "runtime/core/ManualClock.h"
#include "runtime/media/SoundMixer.h"

#include <gtest/gtest.h>

namespace {

class SoundFactoryTest : public ::testing::Test
{
protected:
    // The language is set after the reset, so each test begins with an empty cache and Chinese
    // files, whatever ran before it.
    void SetUp() override
    {
        SoundFactory::reset();
        SoundFactory::soundlang = QStringLiteral("zh");
    }
    // Runs before the members are destroyed, so the factory lets go of its sounds while the fake
    // backend and the clock still exist. Some tests end with soundOn false and rely on a reset to
    // undo that.
    void TearDown() override { SoundFactory::reset(); }

    // Tests pass either a path with its language folder or just the file name; once both languages
    // have a sound of that name, the folder is needed to tell them apart.
    FakeSoundPlayer* player(const char* path) { return backend.find(QString::fromLatin1(path)); }

    rt::ManualClock clock;
    // Declared after the clock it refers to, so it is destroyed first.
    rt::ClockScope scope{clock};
    FakeSoundBackend backend;
};

TEST_F(SoundFactoryTest, FirstPlayLoadsFromTheLanguageFolderAndPlaysOnArrival)
{
    SoundFactory::playSound(QStringLiteral("button"));
    FakeSoundPlayer* button = player("sound/zh/button.mp3");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->source, QUrl(QStringLiteral("qrc:/sound/zh/button.mp3")));
    // The cache key is the language directly followed by the name: zh and button give zhbutton.
    ASSERT_EQ(SoundFactory::sounds.count(QStringLiteral("zhbutton")), 1u);
    GameSound* sound = SoundFactory::sounds.at(QStringLiteral("zhbutton")).get();
    // The sound keeps the relative address it was asked for, while the player gets the same path
    // under qrc:/.
    EXPECT_EQ(sound->request, QUrl(QStringLiteral("sound/zh/button.mp3")));
    EXPECT_EQ(sound->PATH, QStringLiteral("sound/"));
    EXPECT_EQ(sound->name, QStringLiteral("button"));
    EXPECT_FALSE(sound->loaded);
    EXPECT_EQ(button->starts, 0);

    // Capturing starts just before the load completes, so the message found must come from the
    // arrival.
    LogCapture log;
    button->completeLoad();
    EXPECT_TRUE(sound->loaded);
    EXPECT_TRUE(log.contains(QStringLiteral("加载声音完毕: button")));
    EXPECT_EQ(button->starts, 1);

    // Again: whatever plays is stopped and the sound starts over, without loading again.
    const int stopsBefore = button->stops;
    SoundFactory::playSound(QStringLiteral("button"));
    EXPECT_EQ(button->starts, 2);
    EXPECT_GT(button->stops, stopsBefore);
    EXPECT_EQ(backend.created(), 1);
}

TEST_F(SoundFactoryTest, SoundsAreCachedPerLanguageAndName)
{
    rt::Sound* zhW1 = SoundFactory::getSound(QStringLiteral("zh"), QStringLiteral("w1"));
    EXPECT_EQ(SoundFactory::getSound(QStringLiteral("zh"), QStringLiteral("w1")), zhW1);
    rt::Sound* enW1 = SoundFactory::getSound(QStringLiteral("en"), QStringLiteral("w1"));
    EXPECT_NE(enW1, zhW1);
    EXPECT_NE(SoundFactory::getSound(QStringLiteral("zh"), QStringLiteral("w2")), zhW1);
    EXPECT_EQ(backend.created(), 3);

    // After a change to English the next request loads the English file; the Chinese one stays.
    SoundFactory::soundlang = QStringLiteral("en");
    SoundFactory::playSound(QStringLiteral("w1"));
    // The count stays at 3 because getSound() already made the English w1 above; playSound() finds
    // it under enw1. It has not loaded yet, so it starts when its file arrives.
    EXPECT_EQ(backend.created(), 3);
    player("sound/en/w1.mp3")->completeLoad();
    EXPECT_EQ(player("sound/en/w1.mp3")->starts, 1);
    EXPECT_EQ(player("sound/zh/w1.mp3")->starts, 0);
    EXPECT_EQ(SoundFactory::sounds.count(QStringLiteral("zhw1")), 1u);
    EXPECT_EQ(SoundFactory::sounds.count(QStringLiteral("enw1")), 1u);
}

TEST_F(SoundFactoryTest, StartingASoundStopsTheOneThatPlays)
{
    SoundFactory::playSound(QStringLiteral("dindin"));
    player("dindin.mp3")->completeLoad();
    SoundFactory::playSound(QStringLiteral("yf_over"));
    // Stopped as soon as asked, before the new sound is even made: its loading must
    // not hold the stop up.
    EXPECT_EQ(player("yf_over.mp3")->playingWhenMade, 0);
    EXPECT_FALSE(player("dindin.mp3")->playing);
    player("yf_over.mp3")->completeLoad();
    EXPECT_FALSE(player("dindin.mp3")->playing);
    EXPECT_TRUE(player("yf_over.mp3")->playing);

    // Both files are loaded by now, so this play starts within the call and the other sound stops
    // in the same step.
    SoundFactory::playSound(QStringLiteral("dindin"));
    EXPECT_TRUE(player("dindin.mp3")->playing);
    EXPECT_FALSE(player("yf_over.mp3")->playing);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 1);
}

TEST_F(SoundFactoryTest, SoundOffNeitherLoadsNorStopsNorPlays)
{
    SoundFactory::playSound(QStringLiteral("can_yf"));
    player("can_yf.mp3")->completeLoad();
    ASSERT_TRUE(player("can_yf.mp3")->playing);

    SoundFactory::soundOn = false;
    SoundFactory::playSound(QStringLiteral("w3"));
    SoundFactory::playSound(QStringLiteral("can_yf"));
    // The one player is can_yf from before: w3 was not even created, and can_yf neither restarted
    // nor stopped.
    EXPECT_EQ(backend.created(), 1);
    EXPECT_TRUE(player("can_yf.mp3")->playing);
    EXPECT_EQ(player("can_yf.mp3")->starts, 1);
    EXPECT_EQ(SoundFactory::sounds.size(), 1u);
}

// A file that arrives late plays only if it is still wanted: sound still on, and no
// other sound asked for since. It then stops others first, as a direct play does.
TEST_F(SoundFactoryTest, LateArrivalPlaysOnlyIfStillWanted)
{
    // The sound is switched off between request and arrival. The file still loads, but its start
    // is dropped, and switching the sound on again does not bring it back.
    SoundFactory::playSound(QStringLiteral("p_7"));
    SoundFactory::soundOn = false;
    player("p_7.mp3")->completeLoad();
    EXPECT_EQ(player("p_7.mp3")->starts, 0);
    SoundFactory::soundOn = true;

    // Two requests in a row while both load: only the later one plays, in either arrival order.
    SoundFactory::playSound(QStringLiteral("b_3"));
    SoundFactory::playSound(QStringLiteral("w2"));
    player("b_3.mp3")->completeLoad();
    EXPECT_EQ(player("b_3.mp3")->starts, 0);
    player("w2.mp3")->completeLoad();
    EXPECT_EQ(player("w2.mp3")->starts, 1);

    // Here the later request arrives first: p_2 starts and stops w2, and then p_1 arrives and must
    // not interrupt it.
    SoundFactory::playSound(QStringLiteral("p_1"));
    SoundFactory::playSound(QStringLiteral("p_2"));
    player("p_2.mp3")->completeLoad();
    player("p_1.mp3")->completeLoad();
    EXPECT_EQ(player("p_1.mp3")->starts, 0);
    EXPECT_TRUE(player("p_2.mp3")->playing);
    EXPECT_FALSE(player("w2.mp3")->playing);
    EXPECT_EQ(rt::SoundMixer::playingCount(), 1);
}

TEST_F(SoundFactoryTest, RepeatedRequestsWhileLoadingPlayOnce)
{
    // All three requests find the same loading sound, so one player is made and its arrival gives
    // one start, not three.
    for (int i = 0; i < 3; ++i)
        SoundFactory::playSound(QStringLiteral("b_9"));
    EXPECT_EQ(backend.created(), 1);
    player("b_9.mp3")->completeLoad();
    EXPECT_EQ(player("b_9.mp3")->starts, 1);
}

TEST_F(SoundFactoryTest, FailedSoundStaysSilentAndIsNotLoadedAgain)
{
    LogCapture log;
    SoundFactory::playSound(QStringLiteral("nosuch"));
    // The failure of the missing file is delivered through the clock, so it has to run before the
    // log is checked.
    clock.runDue();
    EXPECT_TRUE(log.contains(QStringLiteral("加载声音失败: nosuch:")));
    EXPECT_FALSE(SoundFactory::sounds.at(QStringLiteral("zhnosuch"))->loaded);

    SoundFactory::playSound(QStringLiteral("w1"));
    player("w1.mp3")->failLoad(QStringLiteral("broken"));
    EXPECT_TRUE(log.contains(QStringLiteral("加载声音失败: w1:broken")));
    SoundFactory::playSound(QStringLiteral("w1"));
    EXPECT_EQ(player("w1.mp3")->starts, 0);
    // Only w1 counts. The missing file added no player, and the second request for w1 found the
    // failed sound in the cache instead of trying again.
    EXPECT_EQ(backend.created(), 1);
}

TEST_F(SoundFactoryTest, DelayedPlayGoesThroughTheClock)
{
    SoundFactory::delayPlay(QStringLiteral("dindin"), 500);
    // One millisecond short of the delay nothing has been made yet: the delay holds back the
    // loading as well as the start.
    clock.advance(499);
    EXPECT_EQ(backend.created(), 0);
    clock.advance(1);
    ASSERT_NE(player("sound/zh/dindin.mp3"), nullptr);
    player("sound/zh/dindin.mp3")->completeLoad();
    EXPECT_EQ(player("sound/zh/dindin.mp3")->starts, 1);
}

// The first sound made in a language has every table sound of it decoded ahead,
// once per language, so that no first play waits for its file.
TEST_F(SoundFactoryTest, TheFirstSoundOfALanguageHasEveryTableSoundOfItDecodedAhead)
{
    // Builds the expected list in the order of tableSounds(); the comparisons below are exact, so
    // order and addresses both matter.
    const auto files = [](const QString& lang) {
        QList<QUrl> urls;
        for (const QString& name : SoundFactory::tableSounds())
            urls << QUrl(QStringLiteral("qrc:/sound/%1/%2.mp3").arg(lang, name));
        return urls;
    };
    EXPECT_EQ(SoundFactory::tableSounds().size(), 27);
    SoundFactory::playSound(QStringLiteral("dindin"));
    SoundFactory::playSound(QStringLiteral("yf_over"));
    SoundFactory::getSound(QStringLiteral("zh"), QStringLiteral("w1"));
    // Three requests in Chinese, one of them through getSound(), give a single list.
    EXPECT_EQ(backend.prefetched(), std::vector<QList<QUrl>>{files("zh")});
    SoundFactory::soundlang = QStringLiteral("en");
    SoundFactory::playSound(QStringLiteral("dindin"));
    SoundFactory::playSound(QStringLiteral("w1"));
    EXPECT_EQ(backend.prefetched(), (std::vector<QList<QUrl>>{files("zh"), files("en")}));
    SoundFactory::soundOn = false;
    SoundFactory::soundlang = QStringLiteral("zh");
    SoundFactory::playSound(QStringLiteral("w2"));
    EXPECT_EQ(backend.prefetched().size(), 2u) << "sound off makes nothing";
}

// Every name the table plays exists in both folders.
TEST_F(SoundFactoryTest, EveryTableSoundLoadsInBothLanguages)
{
    const QStringList names = SoundFactory::tableSounds();
    LogCapture log;
    for (const char* lang : {"zh", "en"}) {
        for (const QString& name : names)
            SoundFactory::getSound(QString::fromLatin1(lang), name);
    }
    // Lets pending load failures arrive; without this the log check below could pass too early.
    clock.runDue();
    // A missing file would not be counted as a player, so a full count means that every name was
    // found in both languages.
    EXPECT_EQ(backend.created(), 2 * names.size());
    EXPECT_FALSE(log.contains(QStringLiteral("加载声音失败")));
}

} // namespace
