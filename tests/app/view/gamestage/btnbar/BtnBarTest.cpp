// The tab bar's carousel: slides, their timing, restarts and taps during them,
// the order after each slide and the bar's height by width.

#include "view/gamestage/btnbar/BtnBar.h"
#include "view/btnbar/BtnBarBtn.h"
#include "view/btnbar/BtnBarBtns.h"
#include "view/btnbar/BtnBarMC.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The clock and its scope are declared before the stage, so the manual clock is in force while the
// stage and the bar are built and is still there when the stage is destroyed. Slides therefore
// move only when a test advances the clock.
class BtnBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = new BtnBar(&stage.layer(rt::Stage::Layer::Screen));
        bar->setWidth(320);
        bar->setHeight(bar->heightFor(320));
        // Lays the bar out at once, so the tests start from final positions without waiting for a
        // frame.
        bar->validateNow();
        strip = bar->mc->bar;
        events.listen(*bar, {BtnBar::ON_SELECT_INDEX});
    }

    // The index of each slot's tab, left to right.
    std::array<int, 3> order() const
    {
        std::array<int, 3> out{};
        // Compares by pointer and writes 0 for a_btn, 1 for b_btn and 2 for whatever is left.
        // After one slide to the right the result is {2, 0, 1}: c_btn on the left, a_btn in the
        // middle, b_btn on the right.
        for (size_t i = 0; i < 3; ++i)
            out[i] = strip->btns[i] == strip->a_btn ? 0 : strip->btns[i] == strip->b_btn ? 1 : 2;
        return out;
    }
    // Advances by exactly one slide's length, so a slide started just before ends here, with its
    // event sent.
    void finishSlide() { clock.advance(BtnBarBtns::kSlideMs); }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(320, 480), 160}};
    BtnBar* bar = nullptr;
    BtnBarBtns* strip = nullptr;
    EventRecorder events;
};

TEST_F(BtnBarTest, StartsWithTheCardsTabChosenInTheMiddle)
{
    EXPECT_EQ(order(), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(strip->index(), BtnBarBtns::kCardsTab);
    EXPECT_TRUE(strip->b_btn->selected());
    EXPECT_FALSE(strip->a_btn->selected());
    EXPECT_FALSE(strip->c_btn->selected());
    // NaN until a first slide ends: the starting tab is chosen without being reported as a
    // selection.
    EXPECT_TRUE(std::isnan(bar->mc->selectedIndex));
    EXPECT_EQ(bar->s_w, 640);
    EXPECT_EQ(bar->s_h, 65);
    SceneHelpers::tapItem(*strip->b_btn);
    // Long enough for a slide to run to its end, had the tap started one.
    clock.advance(1000);
    EXPECT_TRUE(events.types().isEmpty()) << "the chosen tab does nothing";
}

TEST_F(BtnBarTest, TappingANeighbourSlidesItIntoTheMiddleInHalfASecond)
{
    SceneHelpers::tapItem(*strip->a_btn);
    EXPECT_TRUE(strip->sliding());
    ASSERT_NE(strip->bm, nullptr);
    EXPECT_EQ(strip->bm->pos(), QPointF(BtnBarBtns::kLeftPictureX, BtnBarBtns::kButtonY))
        << "the history tab's picture comes in from the left";
    clock.advance(BtnBarBtns::kSlideMs / 2);
    // The tolerance of 5 units leaves room for the easing and stepping of the slide around its
    // halfway point.
    EXPECT_NEAR(strip->x(), BtnBarBtns::kSlideUnits / 2, 5);
    SceneHelpers::savePng(SceneHelpers::renderItem(*bar, 2), "game/tabbar_midslide");
    EXPECT_TRUE(events.types().isEmpty());
    clock.advance(BtnBarBtns::kSlideMs / 2);
    EXPECT_FALSE(strip->sliding());
    // The strip does not stay shifted. At the end the buttons change slots and the strip jumps
    // back to 0, so the next slide starts from the same place.
    EXPECT_EQ(strip->x(), 0);
    EXPECT_EQ(strip->bm, nullptr);
    EXPECT_EQ(order(), (std::array<int, 3>{2, 0, 1}));
    EXPECT_TRUE(strip->a_btn->selected());
    EXPECT_FALSE(strip->b_btn->selected());
    ASSERT_EQ(events.types(), QStringList{"onSelectIndex"});
    EXPECT_EQ(events.last("onSelectIndex").toDouble(), BtnBarBtns::kBetTab);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(strip->btns[i]->x(), BtnBarBtns::position[i]);
    SceneHelpers::savePng(SceneHelpers::renderItem(*bar, 2), "game/tabbar_bet");
}

TEST_F(BtnBarTest, EachScrollFromEachTabLandsOnItsNeighbour)
{
    // Right brings the left neighbour: 1 to 0, 0 to 2, 2 to 1; left the right one: 0 to 1, 1 to 2, 2 to 0.
    const int rightOf[] = {2, 0, 1};
    const int leftOf[] = {1, 2, 0};
    for (int start = 0; start < 3; ++start) {
        for (bool right : {true, false}) {
            // Brings the starting tab to the middle with left slides. The index goes 1, 2, 0, 1,
            // so two slides at most are needed.
            while (strip->index() != start) {
                bar->scrollLeft();
                finishSlide();
            }
            // Forgets the events of the slides that led here, so the count of one below belongs to
            // the scroll under test.
            events.clear();
            right ? bar->scrollRight() : bar->scrollLeft();
            finishSlide();
            const int expected = right ? rightOf[start] : leftOf[start];
            EXPECT_EQ(strip->index(), expected) << start << (right ? " right" : " left");
            EXPECT_EQ(events.last("onSelectIndex").toDouble(), expected);
            EXPECT_EQ(bar->mc->selectedIndex, expected);
            EXPECT_EQ(events.count("onSelectIndex"), 1);
        }
    }
}

TEST_F(BtnBarTest, ThreeSlidesLeftBringTheStartingOrderBack)
{
    for (int i = 0; i < 3; ++i) {
        bar->scrollLeft();
        finishSlide();
    }
    // Each left slide moves the left tab to the right end: {0, 1, 2}, {1, 2, 0}, {2, 0, 1} and
    // then {0, 1, 2} again.
    EXPECT_EQ(order(), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(events.count("onSelectIndex"), 3);
}

TEST_F(BtnBarTest, TapsDuringASlideAreIgnoredAndAScrollRestartsIt)
{
    SceneHelpers::tapItem(*strip->c_btn); // slide left, towards history
    clock.advance(200);
    SceneHelpers::tapItem(*strip->a_btn);
    clock.advance(100);
    // A slide to the left has a negative offset. Had the tap on the left tab been obeyed, the
    // strip would be moving the other way.
    EXPECT_LT(strip->x(), 0) << "the tap changed nothing";

    bar->scrollRight(); // the screen asks for the other way mid-slide
    EXPECT_EQ(strip->x(), 0) << "the slide starts over";
    // The full length counts from the restart: the 300 ms spent on the first slide are not
    // credited, so one millisecond before the end nothing has been sent.
    clock.advance(BtnBarBtns::kSlideMs - 1);
    EXPECT_TRUE(events.types().isEmpty());
    clock.advance(1);
    EXPECT_EQ(events.count("onSelectIndex"), 1) << "one re-ordering, at the end";
    // The abandoned left slide left the order untouched, so the scroll right starts from the cards
    // tab and lands on its left neighbour.
    EXPECT_EQ(strip->index(), BtnBarBtns::kBetTab);
    // Waits well past the time the first slide would have ended, to show that it sends no late
    // event.
    clock.advance(2000);
    EXPECT_EQ(events.count("onSelectIndex"), 1);
}

TEST_F(BtnBarTest, TheBarIsAsHighAsItsArtAtItsWidth)
{
    // The widest cases follow the plain ratio of 130 to 640. That ratio would give 65 at 320 and
    // 97.5 at 480, where 66 and 98 are expected, so the height is rounded up.
    const std::pair<qreal, qreal> cases[] = {{320, 66}, {480, 98}, {640, 130}, {768, 156}};
    for (const auto& [w, h] : cases) {
        EXPECT_EQ(bar->heightFor(w), h) << w;
        bar->setWidth(w);
        bar->setHeight(h);
        bar->validateNow();
        EXPECT_NEAR(bar->mc->sceneBoundingRect().width(), w, 0.01);
        EXPECT_NEAR(bar->mc->sceneBoundingRect().height(), h, 0.01);
    }
}

} // namespace
