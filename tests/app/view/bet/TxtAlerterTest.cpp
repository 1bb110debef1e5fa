// The blinker on virtual time: hidden at 500, shown at 1000, hidden at 1500,
// shown for good at 2000; one timer for every field, keeping its phase.

#include "view/bet/TxtAlerter.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TxtAlerterTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    TxtAlerter alerter;
};

TEST_F(TxtAlerterTest, OneFieldBlinksTwiceThenStays)
{
    rt::TextField txt;
    alerter.addTxt(&txt);
    EXPECT_TRUE(alerter.running());
    const struct
    {
        qint64 at;
        bool visible;
    } steps[] = {{499, true},   {500, false},  {999, false}, {1000, true},
                 {1500, false}, {1999, false}, {2000, true}};
    qint64 now = 0;
    for (const auto& s : steps) {
        clock.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(txt.isVisible(), s.visible) << s.at;
    }
    EXPECT_FALSE(alerter.running()) << "idle once the last field is shown for good";
    EXPECT_EQ(alerter.pending(), 0);
    clock.advance(5000);
    EXPECT_TRUE(txt.isVisible());
}

TEST_F(TxtAlerterTest, FieldsAddedTogetherBlinkTogether)
{
    rt::TextField a, b, c;
    for (rt::TextField* t : {&a, &b, &c})
        alerter.addTxt(t);
    clock.advance(500);
    EXPECT_FALSE(a.isVisible() || b.isVisible() || c.isVisible());
    clock.advance(1500);
    EXPECT_TRUE(a.isVisible() && b.isVisible() && c.isVisible());
    EXPECT_EQ(alerter.pending(), 0);
    EXPECT_FALSE(alerter.running());
}

TEST_F(TxtAlerterTest, FieldAddedWhileRunningKeepsTheTimersPhase)
{
    rt::TextField first, late;
    alerter.addTxt(&first);
    clock.advance(800);
    alerter.addTxt(&late);
    clock.advance(199);
    EXPECT_TRUE(late.isVisible());
    clock.advance(1); // t = 1000: the running timer's tick, 200 ms after the add
    EXPECT_FALSE(late.isVisible());
    EXPECT_TRUE(first.isVisible());
    clock.advance(1000); // t = 2000: first done, late shown again at 1500, hidden now
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(late.isVisible());
    EXPECT_TRUE(alerter.running());
    clock.advance(500);
    EXPECT_TRUE(late.isVisible());
    EXPECT_FALSE(alerter.running());
}

TEST_F(TxtAlerterTest, SameFieldTwiceFollowsTheLastEntry)
{
    rt::TextField txt;
    alerter.addTxt(&txt);
    clock.advance(500); // first entry: hidden
    alerter.addTxt(&txt);
    EXPECT_EQ(alerter.pending(), 2);
    clock.advance(500); // first shows (2 left), second hides (3 left): the second wins
    EXPECT_FALSE(txt.isVisible());
    clock.advance(500); // first hides, second shows
    EXPECT_TRUE(txt.isVisible());
    clock.advance(500); // first done (shown), second hides
    EXPECT_FALSE(txt.isVisible());
    clock.advance(500);
    EXPECT_TRUE(txt.isVisible());
    EXPECT_FALSE(alerter.running());
}

TEST_F(TxtAlerterTest, FieldDestroyedWhileBlinkingIsDropped)
{
    auto txt = std::make_unique<rt::TextField>();
    rt::TextField other;
    alerter.addTxt(txt.get());
    alerter.addTxt(&other);
    clock.advance(500);
    txt.reset();
    clock.advance(1500);
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(alerter.running());
}

} // namespace
