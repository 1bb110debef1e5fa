/*
 * Checks the busy spinner: how its size follows from the box and the screen density, where its
 * spokes lie, how fast it turns and when it stops. Time comes from a manual clock, so rotation is
 * tested by advancing exact intervals. The helper validates a new spinner at once, because
 * measuring, drawing and starting depend on a validation pass. The last test saves a picture.
 */
#include "view/MyBusyIndicator.h"
#include "view/ThemeDefaults.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/Group.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

TEST(MyBusyIndicatorTest, DiameterFromTheBox)
{
    // The shorter side counts, a side that is not an even number loses 1, and 20 is the least. So
    // 100 x 60 gives 60, 45 gives 44, 25.5 gives 24.5 and 10 is raised to 20.
    const std::tuple<double, double, double> cases[] = {
        {100, 60, 60}, {45, 45, 44}, {10, 10, 20}, {25.5, 30, 24.5}, {21, 21, 20}};
    for (auto [w, h, d] : cases)
        EXPECT_DOUBLE_EQ(MyBusyIndicator::calculateSpinnerDiameter(w, h), d) << w << "x" << h;
}

class BusyTest : public ::testing::Test
{
protected:
    // Declared before the stage, so the stage lives wholly under the manual clock.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    std::unique_ptr<rt::Stage> stage = std::make_unique<rt::Stage>(rt::Stage::Metrics{QSize(480, 800), 240});
    void SetUp() override { ThemeDefaults::install(stage->theme()); }

    // The parent item owns the spinner. Without a parent given, it goes on the stage's screen
    // layer.
    MyBusyIndicator* spinner(QGraphicsItem* parent = nullptr)
    {
        auto* s = new MyBusyIndicator(
            parent ? parent : static_cast<QGraphicsItem*>(&stage->layer(rt::Stage::Layer::Screen)));
        s->validateNow();
        return s;
    }
};

TEST_F(BusyTest, MeasuresByDpiClassAndDrawsTheSpokes)
{
    // 0 stands for a spinner outside a stage: it gets no parent, goes into a plain scene and
    // measures the fallback of 20.
    for (int dpi : {160, 240, 320, 0}) {
        rt::Stage s({QSize(480, 800), dpi ? dpi : 160});
        ThemeDefaults::install(s.theme());
        auto* b = new MyBusyIndicator(dpi ? static_cast<QGraphicsItem*>(&s.layer(rt::Stage::Layer::Screen))
                                          : nullptr);
        if (!dpi) {
            QGraphicsScene plain;
            plain.addItem(b);
            b->validateNow();
            EXPECT_EQ(b->measuredWidth(), 20);
            continue;
        }
        b->validateNow();
        const double want = dpi == 320 ? 52 : dpi == 240 ? 40 : 26;
        EXPECT_EQ(b->measuredWidth(), want) << dpi;
        EXPECT_EQ(b->width(), want) << dpi;
    }
    MyBusyIndicator* b = spinner();
    b->setWidth(60);
    b->setHeight(60);
    b->validateNow();
    EXPECT_EQ(b->spinnerDiameter(), 60);
    // A spoke is 60 / 3.7 = 16.216 long, so the thickness is (60 - 32.432) / 5 = 5.514.
    EXPECT_NEAR(b->spokeThickness(), (60 - 2 * 60 / 3.7) / 5, 1e-9);
    // At rotation 0 the opaque spoke points straight up from the centre.
    const auto& top = b->spokes()[11];
    EXPECT_DOUBLE_EQ(top.opacity, 1.0);
    EXPECT_NEAR(top.line.p1().x(), 30, 1e-9);
    // The line is drawn half a thickness, 2.757, short at both ends. The outer end is at 30 -
    // 2.757 = 27.243 from the centre, the inner one at 30 - 16.216 + 2.757 = 16.541.
    EXPECT_NEAR(top.line.p1().y(), 30 - 27.2432, 1e-3);
    EXPECT_NEAR(top.line.p2().y(), 30 - 16.5405, 1e-3);
    EXPECT_DOUBLE_EQ(b->opacity(), 0.6);
}

TEST_F(BusyTest, TicksByTheIntervalStyleAndTurnsFullCircleInTwelve)
{
    // Without the style the interval is 50 ms; 10 is raised to the least allowed, 16.6; 100 is
    // taken as it is.
    const std::pair<QVariant, double> cases[] = {{QVariant(), 50}, {10, 16.6}, {100, 100}};
    for (const auto& [style, interval] : cases) {
        MyBusyIndicator* b = spinner();
        if (style.isValid())
            b->setStyle("rotationInterval", style);
        EXPECT_TRUE(b->isRotating());
        EXPECT_DOUBLE_EQ(b->rotationIntervalMs(), interval);
        const double before = b->currentRotation();
        // Twelve steps of 30 degrees come back to the start. Adding 0.5 before the cut rounds to
        // whole milliseconds: 199.2 becomes 199, and the single 16.6 below becomes 17.
        clock.advance(qint64(interval * 12 + 0.5));
        EXPECT_DOUBLE_EQ(b->currentRotation(), before) << interval;
        clock.advance(qint64(interval + 0.5));
        EXPECT_DOUBLE_EQ(b->currentRotation(), std::fmod(before + 30, 360)) << interval;
        delete b;
    }
}

TEST_F(BusyTest, RunsOnlyOnStageAndWhileItselfIsVisible)
{
    auto* holder = new rt::Group(&stage->layer(rt::Stage::Layer::Screen));
    MyBusyIndicator* b = spinner(holder);
    EXPECT_TRUE(b->isRotating());
    holder->setVisible(false);
    b->validateNow();
    EXPECT_TRUE(b->isRotating()) << "an ancestor's visibility does not count";
    holder->setVisible(true);
    b->setVisible(false);
    b->validateNow();
    EXPECT_FALSE(b->isRotating());
    b->setVisible(true);
    b->validateNow();
    EXPECT_TRUE(b->isRotating());
    // removeItem hands the holder, with the spinner inside it, to the test until it is added to
    // the scene again.
    stage->scene().removeItem(holder);
    EXPECT_FALSE(b->isRotating()) << "stops at once when it leaves the stage";
    const int draws = b->drawCount();
    clock.advance(1000);
    EXPECT_EQ(b->drawCount(), draws);
    // Set while off the stage, where nothing rotates; the new interval has to be in force once the
    // spinner returns.
    b->setStyle("rotationInterval", 100);
    stage->layer(rt::Stage::Layer::Screen).scene()->addItem(holder);
    EXPECT_TRUE(b->isRotating());
    EXPECT_DOUBLE_EQ(b->rotationIntervalMs(), 100);
}

TEST_F(BusyTest, ColourChangeRedrawsWithoutLosingTheRotation)
{
    MyBusyIndicator* b = spinner();
    // Three steps at the default 50 ms, so a rotation reset by the colour change would show.
    clock.advance(150);
    const double rotation = b->currentRotation();
    b->setStyle("symbolColor", 0xFFFFFF);
    EXPECT_EQ(b->spokeColor(), 0xFFFFFFu);
    EXPECT_TRUE(b->isRotating());
    EXPECT_DOUBLE_EQ(b->currentRotation(), rotation);
    const int draws = b->drawCount();
    // Asks for a redraw with neither size nor colour changed; the spokes already drawn must be
    // kept.
    b->invalidateDisplayList();
    b->validateNow();
    EXPECT_EQ(b->drawCount(), draws) << "same size: nothing drawn anew";
}

TEST_F(BusyTest, Artifact)
{
    MyBusyIndicator* b = spinner();
    b->setStyle("symbolColor", 0xFFFFFF);
    b->setWidth(120);
    b->setHeight(120);
    b->validateNow();
    clock.advance(100);
    SceneHelpers::savePng(SceneHelpers::renderItem(*b, 1, QColor(0x33, 0x33, 0x33), 10), "busy/spinner");
}

} // namespace
