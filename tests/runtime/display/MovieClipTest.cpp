/*
 * Covers clips that step through numbered frames, and the cache that renders their art. Clips
 * placed on the stage advance with its frame beat, which the fixture drives by virtual time, so
 * exact frame numbers can be expected after each advance(). Frame scripts and listeners run during
 * such a move and may stop, move or even delete the clip. The cache tests count renders to tell a
 * kept picture from one drawn again. The last tests look at pixels, for tinted art and for
 * drawings that Qt keeps between paints.
 */
#include "runtime/display/MovieClip.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolCache.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

namespace {

const QString kCards = QStringLiteral(":/art/cards.svg");

class MovieClipTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    // Declared after the scope, so the stage is created with the manual clock in effect and is
    // destroyed while that clock still exists.
    rt::Stage stage;

    // Parents the clip to the screen layer, which starts its beats and hands its ownership to the
    // stage. That is why tests create such clips with new and do not delete them, save those that
    // delete on purpose.
    rt::MovieClip* onStage(rt::MovieClip* clip)
    {
        clip->setParentItem(&stage.layer(rt::Stage::Layer::Screen));
        return clip;
    }
};

TEST_F(MovieClipTest, FrameCountComesFromTheElementsInTheArt)
{
    // Frames are separate elements whose ids carry the number, as in "num_1" and "huase_1"; their
    // count sets the number of frames.
    EXPECT_EQ(rt::MovieClip(kCards, "num").totalFrames(), 13);
    EXPECT_EQ(rt::MovieClip(kCards, "huase").totalFrames(), 4);
    rt::MovieClip face(kCards, "paibg");
    EXPECT_EQ(face.totalFrames(), 1);
    EXPECT_EQ(face.naturalSize().toSize(), QSize(60, 84));
}

TEST_F(MovieClipTest, GotoWrapsAroundTheFrameCount)
{
    rt::MovieClip clip(kCards, "huase");
    // Frames count from 1 and wrap both ways over four: 5 becomes 1, 0 becomes 4 and -1 becomes 3.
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
    // Integer division gives 41, and 42 ms is just past the first beat at 41.67.
    clock.advance(1000 / 24 + 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Another 126 ms makes 168 in total, just past the fourth beat at 166.67: frames 3, 4 and then
    // 1.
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
    // Frame 1 plus 24 beats; a hundred frames keep the clip from wrapping and hiding an error.
    EXPECT_EQ(clip->currentFrame(), 25);
}

TEST_F(MovieClipTest, PlayOffStageStartsWhenTheClipReachesTheStage)
{
    auto* clip = new rt::MovieClip(kCards, "num");
    // The wish to play is remembered, but the 500 ms off stage move nothing and are not made up
    // for later.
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
    // An unknown label leaves the clip where it is.
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->play();
    clock.advance(1000);
    // Playing from 5 runs the scripts of 6 and 7, and the second one stops the clip there for the
    // rest of the second.
    EXPECT_EQ(ran, (std::vector<int>{6, 7}));
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, DeletingAClipFromItsOwnFrameScriptIsSafe)
{
    auto* clip = onStage(new rt::MovieClip);
    clip->setTotalFrames(3);
    bool second = false;
    // The clip goes while it is running its own scripts, so the list they come from goes too; the
    // second script of the frame must not start.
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
    // The script runs inside this call, so the clip has to be marked as playing before it. Done
    // afterwards, that would undo the script's stop.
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
    // The listener hears of a frame once the clip has reached it, so it can read the new frame
    // number.
    clip->addEventListener(rt::MovieClip::ENTER_FRAME, &owner, [&](rt::Event&) {
        seen.push_back(clip->currentFrame());
        if (clip->currentFrame() == 13)
            clip->gotoAndStop(1); // a watcher that parks the clip at its end frame
    });
    clip->gotoAndPlay(6);
    clock.advance(2000);
    // The jump to 6 itself is not announced, so the list begins with 7. Parking at 1 from within
    // the listener adds no entry and ends the playing.
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(SymbolCacheTest, RendersEachElementOncePerSize)
{
    rt::SymbolCache cache;
    const QPixmap a = cache.pixmap(kCards, "num_1", QSize(20, 24));
    // Later counts are taken relative to this one, so only the additional renders matter.
    const int after = cache.renderCount();
    cache.pixmap(kCards, "num_1", QSize(20, 24));
    EXPECT_EQ(cache.renderCount(), after);
    cache.pixmap(kCards, "num_1", QSize(40, 48));
    EXPECT_EQ(cache.renderCount(), after + 1);
    cache.pixmap(kCards, "num_2", QSize(40, 48));
    EXPECT_EQ(cache.renderCount(), after + 2);
    // Forgets the pictures but not the render count, so the same request as at first is rendered
    // once more. The copy in a stays usable, as a QPixmap shares its data.
    cache.clear();
    cache.pixmap(kCards, "num_1", QSize(20, 24));
    EXPECT_EQ(cache.renderCount(), after + 3);
    EXPECT_EQ(a.size(), QSize(20, 24));
}

// Global because a Qt message handler is a plain function pointer and cannot capture a counter.
int g_artWarnings = 0;

void countArtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("art element missing")))
        ++g_artWarnings;
}

TEST(SymbolCacheTest, MissingArtIsAWhiteBoxWithARedCrossAndOneWarning)
{
    rt::SymbolCache cache;
    g_artWarnings = 0;
    // The handler holds for the whole process and swallows the other messages meanwhile, so the
    // previous one is put back after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(countArtWarnings);
    for (const auto& [file, id] : {std::pair{kCards, QStringLiteral("no_such_id")},
                                   std::pair{QStringLiteral(":/art/none.svg"), QStringLiteral("x_1")}}) {
        // The repeated size and the new one must both stay silent: six requests for two elements,
        // two warnings.
        for (const QSize size : {QSize(40, 40), QSize(40, 40), QSize(60, 60)}) {
            const QImage img = cache.pixmap(file, id, size).toImage();
            EXPECT_EQ(img.size(), size);
            // The point (20, 20) lies on a diagonal of both the 40 and the 60 box, so it hits the
            // red cross; (20, 2) lies off both diagonals and shows the white ground.
            EXPECT_EQ(QColor(img.pixel(20, 20)).red(), 255) << id.toStdString();
            EXPECT_LT(QColor(img.pixel(20, 20)).green(), 80) << id.toStdString();
            EXPECT_EQ(img.pixel(20, 2), QColor(Qt::white).rgb()) << id.toStdString();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_artWarnings, 2) << "one warning per missing element, whatever the sizes asked";
    EXPECT_EQ(cache.renderCount(), 0);
}

TEST(SymbolCacheTest, HoldsAtMostItsBoundAndKeepsNoPictureAboveAQuarterOfIt)
{
    rt::SymbolCache cache(100 * 1024);
    EXPECT_EQ(cache.maxBytes(), 100 * 1024);
    // 120 x 120 x 4 bytes is above a quarter of the bound: drawn every time, never kept.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(cache.pixmap(kCards, "num_1", QSize(120, 120)).size(), QSize(120, 120));
        EXPECT_EQ(cache.renderCount(), i);
    }
    EXPECT_EQ(cache.cachedBytes(), 0);
    // Sides from 10 to 60 come to about 294,000 bytes, nearly three times the bound, so pictures
    // have to be dropped. The largest takes 14,400 bytes, below the quarter of 25,600, so each may
    // be kept.
    for (int side = 20; side <= 120; side += 2)
        cache.pixmap(kCards, "num_2", QSize(side / 2, side / 2));
    EXPECT_LE(cache.cachedBytes(), cache.maxBytes());
    // Making room must drop only what is needed and not empty the cache.
    EXPECT_GT(cache.cachedBytes(), cache.maxBytes() / 2);
    cache.setMaxBytes(10 * 1024);
    EXPECT_LE(cache.cachedBytes(), 10 * 1024) << "a lower bound drops pictures at once";
    const int renders = cache.renderCount();
    // At 14,400 bytes this picture exceeds the whole new bound of 10,240, so it has to be drawn
    // again.
    cache.pixmap(kCards, "num_2", QSize(60, 60));
    EXPECT_EQ(cache.renderCount(), renders + 1) << "the least recently drawn went first";
}

TEST_F(MovieClipTest, ArtIsRenderedAtTheSizeItCoversOnScreen)
{
    auto* clip = onStage(new rt::MovieClip(kCards, "huase"));
    clip->setScale(3);
    SceneHelpers::renderScene(stage.scene());
    const int renders = stage.symbols().renderCount();
    // Three times the natural size of 40 gives 120. If the art had been drawn small and stretched,
    // this request would cause a new render.
    stage.symbols().pixmap(kCards, "huase_1", QSize(120, 120));
    EXPECT_EQ(stage.symbols().renderCount(), renders) << "the 3x picture was the one drawn";
}

TEST_F(MovieClipTest, ZoomingAClipKeepsTheCacheUnderItsBoundAndTheStillArtInIt)
{
    constexpr qint64 kBound = 1024 * 1024;
    rt::SymbolCache& cache = stage.symbols();
    // A quarter of this bound is 262,144 bytes. The zoom's largest picture, 210 by 294 at 4 bytes
    // a pixel, takes 246,960, so each one is eligible to be kept.
    cache.setMaxBytes(kBound);
    auto* still = onStage(new rt::MovieClip(kCards, "huase"));
    auto* zoomed = onStage(new rt::MovieClip(kCards, "paibg"));
    zoomed->setPos(100, 0);
    const QSize firstSize = zoomed->naturalSize().toSize();
    const int before = cache.renderCount();
    qint64 drawnBytes = 0;
    // About fifty scales, each with a picture size of its own. Adding 0.05 repeatedly may just
    // miss 3.5, hence the limit of 50 below.
    for (qreal scale = 1; scale <= 3.5; scale += 0.05) {
        zoomed->setScale(scale);
        SceneHelpers::renderScene(stage.scene());
        // Estimates what was drawn from the natural size of 60 by 84; it only has to show that the
        // bound was put under pressure.
        drawnBytes += qint64(std::lround(60 * scale)) * std::lround(84 * scale) * 4;
        ASSERT_LE(cache.cachedBytes(), kBound) << "at scale " << scale;
    }
    EXPECT_GT(drawnBytes, 4 * kBound) << "the zoom drew far more than the bound";
    EXPECT_GE(cache.renderCount() - before, 50);

    const int renders = cache.renderCount();
    SceneHelpers::renderScene(stage.scene());
    EXPECT_EQ(cache.renderCount(), renders) << "what is on screen now stays cached";
    // The still clip is drawn in every pass, which keeps its picture among the most recently used.
    cache.pixmap(kCards, "huase_1", still->naturalSize().toSize());
    EXPECT_EQ(cache.renderCount(), renders) << "art drawn on every frame is never the one dropped";
    // The picture for scale 1 was last used in the first pass, so it was among the first to go.
    cache.pixmap(kCards, "paibg_1", firstSize);
    EXPECT_EQ(cache.renderCount(), renders + 1) << "the zoom's first size was dropped";
}

TEST_F(MovieClipTest, ColorMatrixTintsTheArtOnly)
{
    auto* clip = onStage(new rt::MovieClip(kCards, "num"));
    // Four rows of five make red, green, blue and alpha; the fifth number of a row is an offset.
    // Adding 255 to red turns black into pure red and leaves alpha alone.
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
    // No dark pixel may remain, which shows that the whole drawing was tinted.
    EXPECT_EQ(dark, 0);
}

// A code-drawn clip that keeps its drawing: frame n fills its box with colour n.
class KeptSwatch : public rt::MovieClip
{
public:
    static inline const QString kColours[] = {"#ff0000", "#00ff00", "#0000ff"};
    KeptSwatch()
    {
        setTotalFrames(3);
        setNaturalSize(QSizeF(40, 40));
        // Qt keeps the painted picture and reuses it without calling the paint code, so a change
        // of frame shows only if the clip asks for an update.
        setCacheMode(DeviceCoordinateCache);
    }

protected:
    void paintFrame(QPainter* painter, int frame) override
    {
        // Frames count from 1 and the array from 0.
        painter->fillRect(QRectF(QPointF(0, 0), naturalSize()), QColor(kColours[frame - 1]));
    }
};

TEST_F(MovieClipTest, AKeptDrawingShowsTheCurrentFrameInTheWindowAndInEveryPicture)
{
    auto* clip = new KeptSwatch;
    onStage(clip);
    stage.show();
    // The window goes through the view and its kept picture, while the other lambda renders the
    // scene directly; the two can differ if only one of them learns of a change.
    const auto window = [&] { return stage.view().viewport()->grab().toImage().pixelColor(20, 20).name(); };
    const auto picture = [&] { return SceneHelpers::renderScene(stage.scene()).pixelColor(20, 20).name(); };
    ASSERT_EQ(window(), KeptSwatch::kColours[0]);
    ASSERT_EQ(picture(), KeptSwatch::kColours[0]);
    // Whichever draws first after the change, the other sees it too.
    clip->gotoAndStop(2);
    EXPECT_EQ(window(), KeptSwatch::kColours[1]);
    EXPECT_EQ(picture(), KeptSwatch::kColours[1]) << "a picture after the window";
    clip->gotoAndStop(3);
    // The order is reversed here, because whichever draws first might use up the pending update
    // and leave the other with the old frame.
    EXPECT_EQ(picture(), KeptSwatch::kColours[2]);
    EXPECT_EQ(window(), KeptSwatch::kColours[2]) << "the window after a picture";
}

} // namespace
