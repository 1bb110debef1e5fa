/*
 * Checks two ways of fitting a clip into a box. ZoomMC scales itself to the box's width and sets
 * its y by an align name, while MCLoader hosts a clip made from a class and scales it by its
 * scaleMode. Both are fed code-drawn clips of known size, so the expected transforms can be worked
 * out by hand. The loader applies its layout in a validation pass, so the tests call validateNow()
 * before they read the clip.
 */
#include "view/MCLoader.h"
#include "view/ZoomMC.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/Theme.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A code-drawn clip of a given natural size: a framed box with a diagonal, so the fit shows.
class BoxClip : public ZoomMC
{
public:
    explicit BoxClip(QSizeF size = {100, 100}) { setNaturalSize(size); }

protected:
    void paintFrame(QPainter* p, int) override
    {
        const QRectF r(QPointF(0, 0), naturalSize());
        p->fillRect(r, QColor(0x1f, 0x6b, 0x47));
        p->setPen(QPen(QColor(0xff, 0xe0, 0x8a), 3));
        // The inset is half the pen's width, so the whole frame line stays inside the natural size
        // and isn't cut off in the pictures.
        p->drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p->drawLine(r.topLeft(), r.bottomRight());
        const qreal radius = std::min(r.width(), r.height()) / 3;
        p->drawEllipse(r.center(), radius, radius);
    }
};

// classOf() takes just a type, so the size has to be fixed by the class and not by a constructor
// argument.
class Square100 : public BoxClip
{
public:
    Square100() : BoxClip({100, 100}) {}
};

// A clip with no size, for the case where a scale would mean dividing by zero.
class Empty : public BoxClip
{
public:
    Empty() : BoxClip({0, 0}) {}
};

// A 150 wide clip is doubled to fill 300 and becomes 120 high. That is more than the box's 100, so
// it stays at the top whatever the align. At 300 x 60.4 the scale is 1 and "bottom" gives 100 -
// 60.4 = 39.6. An unknown name acts like "middle".
TEST(ZoomMCTest, FillsTheWidthAndPlacesByAlign)
{
    struct Case
    {
        QSizeF natural;
        const char* align;
        double y;
        double height;
    };
    const Case cases[] = {
        {{150, 60}, "bottom", 0, 120},       {{150, 60}, "top", 0, 120},    {{150, 60}, "middle", 0, 120},
        {{300, 60.4}, "bottom", 39.6, 60.4}, {{300, 60.4}, "top", 0, 60.4}, {{300, 60.4}, "middle", 40, 60.4},
        {{300, 60.4}, "anything", 40, 60.4},
    };
    for (const Case& c : cases) {
        BoxClip clip(c.natural);
        clip.setX(7);
        clip.setAlign(QString::fromLatin1(c.align));
        clip.scale(300, 100);
        EXPECT_NEAR(clip.width(), 300, 1e-9) << c.align;
        EXPECT_NEAR(clip.height(), c.height, 1e-9) << c.align;
        EXPECT_NEAR(clip.y(), c.y, 1e-9) << c.align << " " << c.natural.width();
        EXPECT_EQ(clip.x(), 7) << "x is never touched";
    }
}

// The box is known only from scale(), so setAlign() before it must leave the position alone.
// Afterwards setAlign() fits again by itself, with the box last given.
TEST(ZoomMCTest, AlignRefitsWithTheLastBoxAndNothingMovesBeforeABox)
{
    BoxClip clip({300, 60.4});
    clip.setY(5);
    clip.setAlign(ZoomMC::ALIGN_TOP);
    EXPECT_EQ(clip.y(), 5) << "no box yet";
    EXPECT_EQ(clip.scaleX(), 1);
    clip.scale(300, 100);
    EXPECT_EQ(clip.y(), 0);
    clip.setAlign(ZoomMC::ALIGN_BOTTOM);
    EXPECT_NEAR(clip.y(), 39.6, 1e-9);
    BoxClip empty({0, 0});
    empty.scale(300, 100);
    // With no natural width there is no ratio to work out, so the scale stays at 1.
    EXPECT_EQ(empty.scaleX(), 1);
}

// The clock and its scope come before the stage, so the stage is built and destroyed while the
// manual clock is in force.
class MCLoaderTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage;

    // Builds a loader on the stage with its box, mode and source set, and runs the layout at once
    // so that callers can read mc directly. By default the box is twice as wide as the 100 x 100
    // clip, which makes the modes differ.
    MCLoader* loader(const QString& mode, QSizeF box = {200, 100})
    {
        auto* l = new MCLoader(&stage.layer(rt::Stage::Layer::Screen));
        l->setWidth(box.width());
        l->setHeight(box.height());
        l->scaleMode = mode;
        l->setSource(MCLoader::classOf<Square100>());
        l->validateNow();
        return l;
    }
};

// The box allows a factor of 2 across and 1 down. "zoom" takes the larger, so the clip is 200 high
// and y is (100 - 200) / 2 = -50. "letterbox" takes the smaller and centres it at x = (200 - 100)
// / 2 = 50. "stretch" uses both, "none" neither, and an unknown mode acts as "letterbox".
TEST_F(MCLoaderTest, PlacesTheClipByScaleMode)
{
    struct Case
    {
        const char* mode;
        double sx, sy, x, y;
    };
    const Case cases[] = {
        {"zoom", 2, 2, 0, -50}, {"letterbox", 1, 1, 50, 0}, {"stretch", 2, 1, 0, 0},
        {"none", 1, 1, 0, 0},   {"other", 1, 1, 50, 0},
    };
    for (const Case& c : cases) {
        MCLoader* l = loader(QString::fromLatin1(c.mode));
        ASSERT_NE(l->mc, nullptr);
        const QTransform t = l->mc->sceneTransform();
        EXPECT_DOUBLE_EQ(t.m11(), c.sx) << c.mode;
        EXPECT_DOUBLE_EQ(t.m22(), c.sy) << c.mode;
        EXPECT_DOUBLE_EQ(t.dx(), c.x) << c.mode;
        EXPECT_DOUBLE_EQ(t.dy(), c.y) << c.mode;
    }
}

// Each pass must start from the natural size. If it built on the last result, the factor of 2
// would grow to 4 and then 8.
TEST_F(MCLoaderTest, RepeatedPassesDoNotAccumulateAndABoxOfNaturalSizeStaysPut)
{
    MCLoader* l = loader("zoom");
    l->invalidateDisplayList();
    l->validateNow();
    l->invalidateDisplayList();
    l->validateNow();
    EXPECT_DOUBLE_EQ(l->mc->sceneTransform().m11(), 2);
    for (const char* mode : {"zoom", "letterbox", "stretch"}) {
        MCLoader* same = loader(QString::fromLatin1(mode), {100, 100});
        EXPECT_EQ(same->mc->sceneTransform(), QTransform()) << mode;
    }
}

// A second source is ignored while a clip is hosted; dispose() has to come first to make room for
// another.
TEST_F(MCLoaderTest, FirstSourceWinsUntilDispose)
{
    MCLoader* l = loader("none");
    QGraphicsObject* first = l->mc;
    EXPECT_EQ(l->unscale_w, 100);
    l->setSource(MCLoader::classOf<Empty>());
    EXPECT_EQ(l->mc, first);
    l->dispose();
    EXPECT_EQ(l->mc, nullptr);
    EXPECT_EQ(l->source(), nullptr);
    l->dispose(); // nothing hosted: only clears the source
    l->setSource(MCLoader::classOf<Empty>());
    ASSERT_NE(l->mc, nullptr);
    EXPECT_EQ(l->unscale_w, 0);
    l->scaleMode = "zoom";
    l->invalidateDisplayList();
    l->validateNow();
    // The zoom factor would need a division by the clip's width of 0, so the transform stays the
    // identity.
    EXPECT_EQ(l->mc->sceneTransform(), QTransform()) << "no size: left untouched";
}

// The rules are set before the loader exists, and they find it by the class name at the head of
// its type chain. The colour rule is tied to one DPI class and must still apply on this stage.
TEST_F(MCLoaderTest, ThemeRulesForItsClassReachIt)
{
    stage.theme().setStyle("MCLoader", rt::style::backgroundAlpha, 0.25);
    stage.theme().setStyle("MCLoader", rt::style::color, 0x00FF00, rt::Stage::kDpi160);
    MCLoader* l = loader("none");
    EXPECT_EQ(l->typeChain(), (QStringList{"MCLoader", "UIComponent"}));
    EXPECT_DOUBLE_EQ(l->getStyle(rt::style::backgroundAlpha).toReal(), 0.25);
    EXPECT_EQ(l->computedStyle().color, QColor(0x00FF00));
}

TEST_F(MCLoaderTest, Artifacts)
{
    for (const char* mode : {"none", "zoom", "letterbox", "stretch"}) {
        QGraphicsScene scene;
        auto* l = new MCLoader;
        l->setWidth(200);
        l->setHeight(100);
        l->scaleMode = QString::fromLatin1(mode);
        l->setSource(MCLoader::classOf<Square100>());
        l->setPos(40, 70);
        scene.addItem(l);
        l->validateNow();
        auto* frame = scene.addRect(QRectF(40, 70, 200, 100), QPen(Qt::red, 2));
        // Lifts the red box above the clip, so its edge stays visible where the clip runs over it.
        frame->setZValue(10);
        // The view leaves room for overflow: the zoomed clip reaches from y = 70 - 50 = 20 to 220.
        SceneHelpers::savePng(SceneHelpers::renderScene(scene, QRectF(0, 0, 280, 240), 1, Qt::white),
                              QStringLiteral("fit/mcloader_") + mode);
    }
    for (const char* align : {"top", "middle", "bottom"}) {
        QGraphicsScene scene;
        auto* clip = new BoxClip({300, 60.4});
        clip->setPos(0, 20);
        auto* holder = scene.addRect(QRectF(0, 20, 300, 100), QPen(Qt::red, 2));
        holder->setZValue(10);
        scene.addItem(clip);
        clip->setAlign(QString::fromLatin1(align));
        clip->scale(300, 100);
        // scale() sets y from 0 and drops the 20 given by setPos(), so it is added again to match
        // the red box. For "bottom" that makes 39.6 + 20 = 59.6.
        clip->setY(clip->y() + 20);
        SceneHelpers::savePng(SceneHelpers::renderScene(scene, QRectF(-10, 0, 320, 140), 1, Qt::white),
                              QStringLiteral("fit/zoommc_") + align);
    }
}

} // namespace
