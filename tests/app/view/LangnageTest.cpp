/*
 * Checks the clips that show one of four language frames and follow a language shared by the whole
 * process. A table of factories lets the same checks run over seven clip types: a new clip takes
 * the current language, and a later change moves the clips that are still alive. The shared
 * language outlives a test, so the fixture puts it back to 2 on both sides. The last test saves
 * pictures of the frames.
 */
#include "view/Langnage.h"
#include "view/HelpMC.h"
#include "view/LabelMC.h"
#include "view/bankplaymark.h"
#include "view/labelsMC.h"
#include "view/txtbet.h"
#include "view/txthis.h"
#include "view/txtresult.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct ClipKind
{
    const char* name;
    // Returns a new clip that belongs to the caller, which hands it to a unique_ptr or to a scene.
    std::function<Langnage*()> make;
};

const ClipKind kClips[] = {
    {"txtbet", [] { return new txtbet; }},
    {"txthis", [] { return new txthis; }},
    {"txtresult", [] { return new txtresult; }},
    {"labelsMC", [] { return new labelsMC; }},
    {"bankplaymark", [] { return new bankplaymark; }},
    {"LabelMC", [] { return new LabelMC; }},
    {"HelpMC", [] { return new HelpMC; }},
};

// The frame the clip itself shows (Langnage::currentFrame is the language's, not the clip's).
int shownFrame(const rt::MovieClip& clip)
{
    return clip.currentFrame();
}

class LangnageTest : public ::testing::Test
{
protected:
    // The language is static state: setting it before and after keeps one test's choice from
    // reaching the next, here or in another fixture.
    void SetUp() override { Langnage::setLangnage(2); }
    void TearDown() override { Langnage::setLangnage(2); }
};

TEST_F(LangnageTest, EveryClipHasFourFramesAndStartsOnTheCurrentLanguage)
{
    // Differs from the fixture's 2, so a clip that merely started on a fixed frame would fail.
    Langnage::setLangnage(3);
    for (const ClipKind& k : kClips) {
        std::unique_ptr<Langnage> clip(k.make());
        EXPECT_EQ(clip->totalFrames(), 4) << k.name;
        EXPECT_EQ(shownFrame(*clip), 3) << k.name;
        EXPECT_FALSE(clip->isPlaying()) << k.name;
    }
}

TEST_F(LangnageTest, ALanguageChangeMovesEveryLiveClipAndSkipsDestroyedOnes)
{
    std::vector<std::unique_ptr<Langnage>> clips;
    for (const ClipKind& k : kClips)
        clips.emplace_back(k.make());
    const double madeBefore = Langnage::index();
    const int liveBefore = Langnage::liveCount();
    // Destroys the last clip of the table. The language change below would reach a dangling
    // pointer if the registry still held it.
    clips.pop_back(); // destroyed: leaves the registry
    EXPECT_EQ(Langnage::liveCount(), liveBefore - 1);
    Langnage::setLangnage(4);
    for (auto& c : clips)
        EXPECT_EQ(shownFrame(*c), 4);
    // Puts one clip out of step. Setting language 4 again must bring it back, so the setter may
    // not return early when the value is unchanged.
    clips.front()->gotoAndStop(1);
    Langnage::setLangnage(4); // the same language again still sets every clip
    for (auto& c : clips)
        EXPECT_EQ(shownFrame(*c), 4);
    EXPECT_EQ(Langnage::index(), madeBefore);
    EXPECT_EQ(Langnage::currentLangnage(), 4);
}

TEST_F(LangnageTest, FramesOutsideTheFourLanguagesAreIgnored)
{
    txtbet clip;
    // 0 and 5 lie just outside the range 1 to 4, and NaN fails every ordered comparison. Both the
    // clip and the stored language must stay at 2.
    for (double bad : {0.0, 5.0, -1.0, std::nan("")}) {
        Langnage::setLangnage(bad);
        EXPECT_EQ(shownFrame(clip), 2);
        EXPECT_EQ(Langnage::currentLangnage(), 2);
    }
}

TEST_F(LangnageTest, HelpPageMadeInSimplifiedChineseShowsFrameTwo)
{
    HelpMC help;
    EXPECT_EQ(shownFrame(help), 2);
    EXPECT_EQ(help.naturalSize().toSize(), QSize(320, 480));
}

TEST_F(LangnageTest, ATouchOnALabelReachesTheButtonBeneath)
{
    rt::Stage stage;
    auto* button = new rt::Sprite(&stage.layer(rt::Stage::Layer::Screen));
    auto* face = new rt::MovieClip(QStringLiteral(":/art/cards.svg"), QStringLiteral("paibg"), button);
    (void)face;
    // Added after the face, so it lies on top of it and is the first item under the tap.
    auto* label = new txtbet(button);
    int clicks = 0;
    QObject owner;
    button->addEventListener(rt::Sprite::CLICK, &owner, [&](rt::Event&) { ++clicks; });
    label->addEventListener(rt::Sprite::CLICK, &owner,
                            [&](rt::Event&) { ADD_FAILURE() << "label took the touch"; });
    SceneHelpers::tapItemAt(*label, QPointF(20, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LangnageTest, Artifacts)
{
    for (const ClipKind& k : kClips) {
        // The scene owns the clips added to it and deletes them at the end of each round.
        QGraphicsScene scene;
        std::vector<Langnage*> frames;
        qreal x = 8;
        for (int f = 1; f <= 4; ++f) {
            Langnage* clip = k.make();
            clip->gotoAndStop(f);
            clip->setPos(x, 8);
            x += clip->naturalSize().width() + 12;
            scene.addItem(clip);
        }
        const QSizeF size = static_cast<Langnage*>(scene.items().front())->naturalSize();
        // After the last clip x is 12 past its right edge, so x - 4 leaves a margin of 8, the same
        // as on the left. The extra 16 in height is 8 above and 8 below.
        const QImage img = SceneHelpers::renderScene(scene, QRectF(0, 0, x - 4, size.height() + 16), 1,
                                                     QColor(0x2b, 0x6e, 0x4f));
        SceneHelpers::savePng(img, QStringLiteral("langclips/") + k.name);
    }
}

} // namespace
