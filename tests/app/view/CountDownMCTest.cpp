/*
 * Feeds numbers to CountDownMC::onCountDown() and checks the frame shown, the visibility and the
 * sounds asked for. Number n sits on frame n + 1, so 0 to 999 fill the 1000 frames of the inner
 * clip. Sounds go through the static SoundFactory to a fake backend, so the tests can look up a
 * player by its path, and the factory has to be reset between cases.
 */
#include "view/CountDownMC.h"

#include "view/CountDownDigits.h"

#include "sound/SoundFactory.h"

#include "runtime/core/ManualClock.h"

#include "support/FakeSoundBackend.h"
#include "support/LogCapture.h"
#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// TearDown() runs before the members are destroyed, so the factory is reset while the backend
// still exists. The clock and its scope are declared first, so they are in place before the clip
// is built and outlast it.
class CountDownTest : public ::testing::Test
{
protected:
    void SetUp() override { resetSounds(); }
    static void resetSounds()
    {
        // The language is set after the reset, and it must match the "zh" in the paths that
        // asked() looks for.
        SoundFactory::reset();
        SoundFactory::soundlang = QStringLiteral("zh");
    }
    void TearDown() override { SoundFactory::reset(); }

    // Whether a sound was asked for since the last reset.
    bool asked(const char* name) const
    {
        return backend.find(QStringLiteral("sound/zh/%1.mp3").arg(QLatin1String(name))) != nullptr;
    }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    FakeSoundBackend backend;
    CountDownMC clip;
};

TEST_F(CountDownTest, StartsOnZeroWithTheNumberClip)
{
    EXPECT_EQ(clip._mc->currentFrame(), 1);
    EXPECT_EQ(clip._mc->number(), 0);
    EXPECT_EQ(clip._mc->totalFrames(), 1000);
    EXPECT_EQ(clip._mc->objectName(), QStringLiteral("_mc"));
    EXPECT_EQ(clip._mc->parentItem(), &clip);
}

// The tick starts at 9, not at 10, and 0 asks for both the tick and the end sound.
TEST_F(CountDownTest, ShowsAnyWholeNumberToNineNineNineAndTicksTheLastSeconds)
{
    const struct
    {
        double n;
        bool dindin;
        bool over;
    } cases[] = {{15, false, false},  {10, false, false}, {9, true, false},   {1, true, false},
                 {0, true, true},     {38, false, false}, {39, false, false}, {40, false, false},
                 {120, false, false}, {999, false, false}};
    for (const auto& c : cases) {
        resetSounds();
        // Hidden first, so that being visible afterwards is the work of onCountDown().
        clip.setVisible(false);
        LogCapture log;
        clip.onCountDown(c.n);
        EXPECT_TRUE(clip.isVisible()) << c.n;
        EXPECT_EQ(clip._mc->currentFrame(), int(c.n) + 1) << c.n;
        EXPECT_EQ(clip._mc->number(), int(c.n)) << c.n;
        EXPECT_EQ(asked("dindin"), c.dindin) << c.n;
        EXPECT_EQ(asked("yf_over"), c.over) << c.n;
        EXPECT_TRUE(log.lines.isEmpty()) << c.n;
    }
}

// Covers negatives, a number one past the last frame, a fraction and the values that are not
// finite. "Silently" is about sound: a line is still logged.
TEST_F(CountDownTest, AValueItCannotShowHidesItSilentlyAndTheNextBringsItBack)
{
    const double bad[] = {-1,
                          -100,
                          1000,
                          2.5,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};
    for (double n : bad) {
        clip.onCountDown(7);
        ASSERT_TRUE(clip.isVisible());
        // Showing 7 has itself asked for the tick, so the sounds must be reset after it or the
        // checks below would find that request.
        resetSounds();
        LogCapture log;
        clip.onCountDown(n);
        EXPECT_FALSE(clip.isVisible()) << n;
        EXPECT_FALSE(asked("dindin")) << n;
        EXPECT_FALSE(asked("yf_over")) << n;
        EXPECT_TRUE(log.contains(QStringLiteral("超出范围:"))) << n;
    }
    clip.onCountDown(12);
    EXPECT_TRUE(clip.isVisible());
    EXPECT_EQ(clip._mc->number(), 12);
}

TEST_F(CountDownTest, AtZeroTheEndSoundReplacesTheTick)
{
    // Both sounds loaded already, as after the first countdown of a visit.
    for (const char* name : {"dindin", "yf_over"}) {
        // Asking first creates the player in the backend; completeLoad() then has something to
        // finish.
        SoundFactory::getSound(QStringLiteral("zh"), QString::fromLatin1(name));
        backend.find(QStringLiteral("sound/zh/%1.mp3").arg(QLatin1String(name)))->completeLoad();
    }
    clip.onCountDown(0);
    FakeSoundPlayer* tick = backend.find(QStringLiteral("sound/zh/dindin.mp3"));
    FakeSoundPlayer* over = backend.find(QStringLiteral("sound/zh/yf_over.mp3"));
    // The tick was started once and then stopped, so the end sound is heard alone.
    EXPECT_EQ(tick->starts, 1);
    EXPECT_FALSE(tick->playing);
    EXPECT_TRUE(over->playing);
}

// The countdown as the band shows it: 15, 9 (red) and 0, and three digits.
TEST_F(CountDownTest, Artifacts)
{
    for (int n : {15, 9, 0, 120}) {
        QGraphicsScene scene;
        auto* c = new CountDownMC;
        scene.addItem(c);
        c->setOpacity(0.8);
        c->onCountDown(n);
        const QImage image = SceneHelpers::renderItem(*c, 3, QColor(0x1f6b47), 6);
        SceneHelpers::savePng(image, QStringLiteral("panel/countdown_%1").arg(n));
    }
}

} // namespace
