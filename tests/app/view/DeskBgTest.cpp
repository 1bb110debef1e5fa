// The table background: which picture, its stretch and place, and the marking
// centred on it, for stage widths around each bound.

#include "view/DeskBg.h"
#include "Param.h"

#include "runtime/display/MovieClip.h"

#include "support/SceneHelpers.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One stage size with the picture and the place expected for it.
struct Case
{
    qreal stageW;
    qreal stageH;
    const char* picture;
    QRectF placed; // x, y, width, height of the picture
};

TEST(DeskBg, PictureChosenByWidthStretchedOnlyWhenNarrowerAndLaidOnTheBottomEdge)
{
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const Case cases[] = {
        {320, 480, "BMDClass320", {0, 180, 320, 300}},     {321, 480, "BMDClass480", {-79, 30, 480, 450}},
        {480, 800, "BMDClass480", {0, 350, 480, 450}},     {481, 800, "BMDClass640", {-79, 200, 640, 600}},
        {640, 1136, "BMDClass640", {0, 536, 640, 600}},    {768, 1280, "BMDClass640", {0, 560, 768, 720}},
        {1080, 1920, "BMDClass640", {0, 907, 1080, 1013}}, {0, 480, "BMDClass320", {-160, 180, 320, 300}},
        {nan, 480, "BMDClass640", {nan, -120, 640, 600}},
    };
    for (const Case& c : cases) {
        // The stage size is static and has to be set before the DeskBg is built, since nothing
        // passes it in later.
        Param::stageWidth = c.stageW;
        Param::stageHeight = c.stageH;
        DeskBg bg;
        SCOPED_TRACE(c.stageW);
        EXPECT_EQ(bg.bm->symbol(), c.picture);
        // NaN is not equal to itself, so x can't be compared in that row.
        if (!std::isnan(c.placed.x())) {
            EXPECT_EQ(bg.bm->x(), c.placed.x());
        }
        EXPECT_EQ(bg.bm->y(), c.placed.y());
        EXPECT_NEAR(bg.bm->width(), c.placed.width(), 1e-9);
        EXPECT_NEAR(bg.bm->height(), c.placed.height(), 1e-9);
        EXPECT_NEAR(bg.ratio, 640.0 / 600.0, 1e-12);
        // Siblings with the same z value are drawn in child order, later ones on top.
        EXPECT_LT(bg.childItems().indexOf(bg.bm), bg.childItems().indexOf(bg.zx_mc))
            << "the picture lies beneath the marking";
    }
}

// Four fifths of 640 is 512, which leaves 128, or 64 on each side.
TEST(DeskBg, TheMarkingSpansFourFifthsAndSitsOnThePicturesMiddle)
{
    Param::stageWidth = 640;
    Param::stageHeight = 1136;
    DeskBg bg;
    EXPECT_NEAR(bg.zx_mc->width(), 512, 1e-9);
    EXPECT_EQ(bg.zx_mc->scaleX(), bg.zx_mc->scaleY());
    EXPECT_EQ(bg.zx_mc->x(), 64);
    EXPECT_EQ(bg.zx_mc->y(), bg.bm->y() + std::ceil((bg.bm->height() - bg.zx_mc->height()) / 2));
}

TEST(DeskBg, LooksLikeATableAtEachSize)
{
    for (const QSize size : {QSize(320, 480), QSize(480, 800), QSize(640, 1136)}) {
        Param::stageWidth = size.width();
        Param::stageHeight = size.height();
        DeskBg bg;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Gives the strip above the picture a colour, as the picture doesn't reach the top of
        // these stages.
        image.fill(QColor(0x0e, 0x20, 0x38));
        const QImage drawn = SceneHelpers::renderItem(bg);
        // The picture starts below the top of the stage, so the drawing is put back at its own
        // offset. The temporary painter ends with this statement, before the image is saved.
        QPainter(&image).drawImage(bg.childrenBoundingRect().topLeft().toPoint(), drawn);
        SceneHelpers::savePng(image,
                              QStringLiteral("game/deskbg_%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
