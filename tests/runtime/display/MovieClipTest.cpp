#include "runtime/display/MovieClip.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolCache.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

const QString kCards = QStringLiteral(":/art/cards.svg");

class MovieClipTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage;

    rt::MovieClip* onStage(rt::MovieClip* clip)
    {
        clip->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
        return clip;
    }
};

TEST_F(MovieClipTest, FrameCountComesFromTheElementsInTheArt)
{
    EXPECT_EQ(rt::MovieClip(kCards, "num").totalFrames(), 13);
    EXPECT_EQ(rt::MovieClip(kCards, "huase").totalFrames(), 4);
    rt::MovieClip face(kCards, "paibg");
    EXPECT_EQ(face.totalFrames(), 1);
    EXPECT_EQ(face.naturalSize().toSize(), QSize(60, 84));
}

TEST_F(MovieClipTest, GotoWrapsAroundTheFrameCount)
{
    rt::MovieClip clip(kCards, "huase");
    const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {5, 1}, {0, 4}, {-1, 3}, {9, 1}};
    for (auto [asked, shown] : cases) {
        clip.gotoAndStop(asked);
        EXPECT_EQ(clip.currentFrame(), shown) << asked;
    }
}

TEST_F(MovieClipTest, PlaysOneFramePerBeatOnTheStageClockAndWraps)
{
    auto* clip = onStage(new rt::MovieClip(kCards, "huase"));
    clip->play();
    clock.advance(1000 / 24 + 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    clock.advance(3 * 1000 / 24 + 1);
    EXPECT_EQ(clip->currentFrame(), 1) << "wrapped from 4 to 1";
    clip->stop();
    clock.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, A24FrameSecondIsExactInVirtualTime)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(100);
    clip->play();
    clock.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 25);
}

TEST_F(MovieClipTest, PlayOffStageStartsWhenTheClipReachesTheStage)
{
    auto* clip = new rt::MovieClip(kCards, "num");
    clip->play();
    clock.advance(500);
    EXPECT_EQ(clip->currentFrame(), 1);
    onStage(clip);
    clock.advance(1000 / 24 + 1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, LabelsAndFrameScripts)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(10);
    clip->addFrameLabel("deal", 5);
    std::vector<int> ran;
    clip->addFrameScript(6, [&] { ran.push_back(clip->currentFrame()); });
    clip->addFrameScript(7, [&] {
        ran.push_back(clip->currentFrame());
        clip->stop();
    });
    clip->gotoAndStop("deal");
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->currentLabel(), "deal");
    clip->gotoAndStop("no such label");
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->play();
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<int>{6, 7}));
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, DeletingAClipFromItsOwnFrameScriptIsSafe)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(3);
    bool second = false;
    clip->addFrameScript(2, [&] { delete clip; });
    clip->addFrameScript(2, [&] { second = true; });
    clip->play();
    clock.advance(200);
    EXPECT_FALSE(second);
}

TEST_F(MovieClipTest, AStopScriptOnTheFrameAGotoAndPlayReachesStopsTheClip)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(10);
    clip->addFrameScript(4, [&] { clip->stop(); });
    clip->gotoAndPlay(4);
    EXPECT_FALSE(clip->isPlaying());
    clock.advance(500);
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(MovieClipTest, DeletingAClipFromTheScriptAGotoAndPlayRunsIsSafe)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(3);
    clip->addFrameScript(2, [&] { delete clip; });
    clip->gotoAndPlay(2); // under the sanitizers: no use of the deleted clip
    clock.advance(200);
}

TEST_F(MovieClipTest, EnterFrameFollowsEachMoveWhilePlayingAndChildrenAreFoundByName)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(44);
    auto* face = new rt::MovieClip(clip);
    face->setObjectName("face_mc");
    EXPECT_EQ(clip->getChildByName("face_mc"), face);
    EXPECT_EQ(clip->getChildByName("nothing"), nullptr);
    std::vector<int> seen;
    QObject owner;
    clip->addEventListener(rt::MovieClip::ENTER_FRAME, &owner, [&](rt::Event&) {
        seen.push_back(clip->currentFrame());
        if (clip->currentFrame() == 13)
            clip->gotoAndStop(1); // a watcher that parks the clip at its end frame
    });
    clip->gotoAndPlay(6);
    clock.advance(2000);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(SymbolCacheTest, RendersEachElementOncePerSize)
{
    rt::SymbolCache cache;
    const QPixmap a = cache.pixmap(kCards, "num_1", QSize(20, 24));
    const int after = cache.renderCount();
    cache.pixmap(kCards, "num_1", QSize(20, 24));
    EXPECT_EQ(cache.renderCount(), after);
    cache.pixmap(kCards, "num_1", QSize(40, 48));
    EXPECT_EQ(cache.renderCount(), after + 1);
    cache.pixmap(kCards, "num_2", QSize(40, 48));
    EXPECT_EQ(cache.renderCount(), after + 2);
    cache.clear();
    cache.pixmap(kCards, "num_1", QSize(20, 24));
    EXPECT_EQ(cache.renderCount(), after + 3);
    EXPECT_EQ(a.size(), QSize(20, 24));
}

TEST(SymbolCacheTest, MissingArtIsAWhiteBoxWithARedCross)
{
    rt::SymbolCache cache;
    for (const auto& [file, id] : {std::pair{kCards, QStringLiteral("no_such_id")},
                                   std::pair{QStringLiteral(":/art/none.svg"), QStringLiteral("x_1")}}) {
        const QImage img = cache.pixmap(file, id, QSize(40, 40)).toImage();
        EXPECT_EQ(QColor(img.pixel(20, 20)).red(), 255) << id.toStdString();
        EXPECT_LT(QColor(img.pixel(20, 20)).green(), 80) << id.toStdString();
        EXPECT_EQ(img.pixel(20, 2), QColor(Qt::white).rgb()) << id.toStdString();
    }
}

TEST_F(MovieClipTest, ArtIsRenderedAtTheSizeItCoversOnScreen)
{
    auto* clip = onStage(new rt::MovieClip(kCards, "huase"));
    clip->setScale(3);
    SceneHelpers::renderScene(stage.scene());
    const int renders = stage.symbols().renderCount();
    stage.symbols().pixmap(kCards, "huase_1", QSize(120, 120));
    EXPECT_EQ(stage.symbols().renderCount(), renders) << "the 3x picture was the one drawn";
}

TEST_F(MovieClipTest, ColorMatrixTintsTheArtOnly)
{
    auto* clip = onStage(new rt::MovieClip(kCards, "num"));
    clip->setColorMatrix({1, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    const QImage img = SceneHelpers::renderItem(*clip, 4);
    int red = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 200 && c.green() < 60)
                ++red;
            if (c.alpha() > 200 && c.red() < 60)
                ++dark;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(dark, 0);
}

} // namespace
