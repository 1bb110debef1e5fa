/*
 * Runs tweens on a manual clock, so every step falls at a known millisecond and results can be
 * compared exactly. A tween applies its begin value when it is built, then sets a value and raises
 * a change event at each step, and raises a finish event when a run reaches its end. Advancing the
 * clock is what drives the steps. The tests interrupt, reverse, resume and restart runs, and check
 * that an interrupted run raises no finish.
 */
#include "runtime/display/Tween.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// A tween on a setter that records every value with the clock time it was set at.
struct Recorded
{
    // The clock comes before the scope that refers to it. The tween's callbacks keep a pointer to
    // this object, so it must stay in place and outlive the tweens it makes; the tests declare it
    // before them.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    QObject owner;
    struct Step
    {
        qint64 atMs;
        qreal value;
    };
    std::vector<Step> steps;
    int changes = 0;
    int finishes = 0;

    std::unique_ptr<rt::Tween> make(qreal from, qreal to, qint64 ms, const QEasingCurve& easing = {})
    {
        auto t = std::make_unique<rt::Tween>(
            [this](qreal v) {
                steps.push_back({clock.now(), v});
            },
            from, to, ms, easing);
        // The listeners are added after the constructor has run, so the events of construction
        // itself are not counted. The recorded steps do include the begin value.
        t->addEventListener(rt::Tween::MOTION_CHANGE, &owner, [this](rt::Event&) { ++changes; });
        t->addEventListener(rt::Tween::MOTION_FINISH, &owner, [this](rt::Event&) { ++finishes; });
        return t;
    }
    // Needs at least one step, which the begin value set at construction provides.
    qreal last() const { return steps.back().value; }
};

// What a power easing with ease-in fraction f and exponent e gives at elapsed fraction t.
qreal power(qreal f, int e, qreal t)
{
    // The ease-in part: with f 0.5 and e 3, t 0.25 gives 0.5 * 0.5^3 = 0.0625. An f of 0 skips
    // this branch and so avoids dividing by zero.
    if (f > 0 && t <= f)
        return f * std::pow(t / f, e);
    // The ease-out part mirrors it over the remaining 1 - f. With f 0 it is plain 1 - (1 - t)^e,
    // so exponent 5 at t 0.5 gives 0.96875.
    return f + (1 - f) * (1 - std::pow(1 - (t - f) / (1 - f), e));
}

TEST(TweenTest, StepsAtTheDisplayRateOfClockTimeAndLandsExactlyOnTheEnd)
{
    for (const qint64 ms : {qint64(300), qint64(310), qint64(500)}) {
        Recorded r;
        auto tween = r.make(0, 106, ms);
        r.clock.advance(ms - 1);
        EXPECT_TRUE(tween->isPlaying());
        EXPECT_EQ(r.finishes, 0);
        // Advances far past the end in one go; the last step must still be stamped with the
        // duration and not with the time the clock ends up at.
        r.clock.advance(1000);
        EXPECT_EQ(r.finishes, 1) << ms;
        EXPECT_FALSE(tween->isPlaying());
        EXPECT_EQ(r.clock.pendingCount(), 0) << "nothing left scheduled after the finish";
        EXPECT_EQ(r.steps.back().atMs, ms) << "the last step falls on the duration's last millisecond";
        EXPECT_EQ(r.last(), 106);
        EXPECT_EQ(tween->position(), 106);
        // About 60 steps a second, not 24: a 300 ms slide moves in 18 steps, never more than 17 ms apart.
        EXPECT_GE(r.changes, int(ms * rt::Tween::kStepsPerSecond / 1000));
        // Each step is compared with the one before. The strict rise also rules out setting the
        // end value twice.
        for (size_t i = 1; i < r.steps.size(); ++i) {
            EXPECT_LE(r.steps[i].atMs - r.steps[i - 1].atMs, 17) << ms;
            EXPECT_GT(r.steps[i].value, r.steps[i - 1].value) << ms;
        }
    }
}

TEST(TweenTest, EasingsAtAQuarterHalfAndThreeQuarters)
{
    struct Case
    {
        const char* name;
        QEasingCurve::Type type;
        std::function<qreal(qreal)> expected;
    };
    const std::vector<Case> cases = {
        {"linear", QEasingCurve::Linear, [](qreal t) { return t; }},
        // The menu's fade: power ease in and out, exponent 3.
        {"in-out cubic", QEasingCurve::InOutCubic, [](qreal t) { return power(0.5, 3, t); }},
        // The menu's slide: power ease out, exponent 5.
        {"out quint", QEasingCurve::OutQuint, [](qreal t) { return power(0, 5, t); }},
        {"in-out sine", QEasingCurve::InOutSine,
         [](qreal t) { return (1 - std::cos(std::numbers::pi * t)) / 2; }},
    };
    for (const Case& c : cases) {
        Recorded r;
        auto tween = r.make(100, 300, 400, QEasingCurve(c.type));
        EXPECT_EQ(r.last(), 100) << c.name << ": the begin value is applied at once";
        // A quarter of the 400 ms run is 100 ms. For the in-out cubic the first stop is 100 + 200
        // * 0.0625 = 112.5. The curve points get a tiny tolerance, while the end value must be
        // exact.
        for (const qreal fraction : {0.25, 0.5, 0.75}) {
            r.clock.advance(100);
            EXPECT_NEAR(tween->position(), 100 + 200 * c.expected(fraction), 1e-9)
                << c.name << " at " << fraction;
        }
        r.clock.advance(100);
        EXPECT_EQ(tween->position(), 300) << c.name;
        EXPECT_EQ(r.finishes, 1) << c.name;
    }
}

TEST(TweenTest, ReversedMidwayPlaysTheCurveBackFromWhereItStands)
{
    Recorded r;
    auto tween = r.make(0, 100, 400, QEasingCurve(QEasingCurve::OutQuint));
    r.clock.advance(100);
    const qreal reached = tween->position();
    EXPECT_NEAR(reached, 100 * power(0, 5, 0.25), 1e-9);
    tween->reverse();
    EXPECT_TRUE(tween->isReversed());
    EXPECT_EQ(tween->position(), reached) << "no jump at the turn";
    r.clock.advance(50);
    // The way back retraces the same curve instead of easing afresh: 100 ms out less 50 ms back
    // leaves 50 of 400 ms, a fraction of 0.125.
    EXPECT_NEAR(tween->position(), 100 * power(0, 5, 0.125), 1e-9);
    EXPECT_EQ(r.finishes, 0) << "the interrupted run does not finish";
    r.clock.advance(50);
    EXPECT_EQ(tween->position(), 0) << "the way back takes as long as the way out";
    EXPECT_EQ(r.steps.back().atMs, 200);
    EXPECT_EQ(r.finishes, 1);
    for (size_t i = 1; i < r.steps.size(); ++i) {
        // Steps up to the turn at 100 ms still rise, so only the later ones have to fall.
        if (r.steps[i].atMs > 100) {
            EXPECT_LT(r.steps[i].value, r.steps[i - 1].value);
        }
    }

    // A finished tween reversed plays the whole way out; reversed again, the whole way back.
    tween->reverse();
    EXPECT_FALSE(tween->isReversed());
    r.clock.advance(400);
    EXPECT_EQ(tween->position(), 100);
    tween->reverse();
    r.clock.advance(200);
    EXPECT_NEAR(tween->position(), 100 * power(0, 5, 0.5), 1e-9);
    r.clock.advance(200);
    EXPECT_EQ(tween->position(), 0);
    // One finish for the interrupted run's return, one for the full way out and one for the full
    // way back.
    EXPECT_EQ(r.finishes, 3);

    // Reversed before it has moved: back on the begin value at once, with one finish.
    tween->start();
    tween->reverse();
    EXPECT_EQ(tween->position(), 0);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(r.finishes, 4);
}

TEST(TweenTest, StopHoldsTheValueAndResumeGoesOnFromThere)
{
    Recorded r;
    auto tween = r.make(0, 100, 200);
    r.clock.advance(50);
    tween->stop();
    const int changes = r.changes;
    // Time that passes while stopped does not count. The run stood at 50 of 200 ms, so 100 ms
    // after resuming it is at 150, which gives 75.
    r.clock.advance(1000);
    EXPECT_EQ(r.changes, changes);
    EXPECT_EQ(tween->position(), 25);
    tween->resume();
    r.clock.advance(100);
    EXPECT_EQ(tween->position(), 75);
    r.clock.advance(50);
    EXPECT_EQ(tween->position(), 100);
    EXPECT_EQ(r.finishes, 1);
    tween->resume();
    r.clock.advance(1000);
    EXPECT_EQ(r.finishes, 1) << "a finished run has nothing left to resume";
}

TEST(TweenTest, RestartRunsFromTheBeginToANewFinish)
{
    Recorded r;
    auto tween = r.make(0, 106, 500);
    r.clock.advance(250);
    // The new end is set while the first run is under way. The restart then begins at 0 again, and
    // half of the 500 ms gives -53.
    tween->setFinish(-106);
    tween->start();
    EXPECT_EQ(r.last(), 0);
    r.clock.advance(250);
    EXPECT_EQ(r.last(), -53);
    r.clock.advance(350);
    EXPECT_EQ(r.last(), -106);
    EXPECT_EQ(r.finishes, 1) << "the interrupted run never finished";
}

TEST(TweenTest, DrivesAPropertyAndJumpsToTheEndOfTheRun)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    rt::TextField target;
    rt::Tween tween(&target, "opacity", 0, 1, 100);
    EXPECT_DOUBLE_EQ(target.opacity(), 0);
    clock.advance(50);
    EXPECT_DOUBLE_EQ(target.opacity(), 0.5);
    // Jumps to the end of the current direction, which is 1 here but 0 for the reversed run below.
    tween.fforward();
    EXPECT_DOUBLE_EQ(target.opacity(), 1);
    EXPECT_FALSE(tween.isPlaying());
    tween.start();
    clock.advance(50);
    tween.reverse();
    tween.fforward();
    EXPECT_DOUBLE_EQ(target.opacity(), 0) << "a reversed run ends on the begin value";
}

TEST(TweenTest, AListenerMayDestroyTheTween)
{
    for (const QString& type : {rt::Tween::MOTION_CHANGE, rt::Tween::MOTION_FINISH}) {
        Recorded r;
        auto tween = r.make(0, 1, 100);
        // The tween is destroyed while it is still raising the event, so it must not touch its own
        // members once a listener has returned without knowing it is alive. The empty clock
        // afterwards shows that its next step was cancelled too.
        tween->addEventListener(type, &r.owner, [&](rt::Event&) { tween.reset(); });
        r.clock.advance(200);
        EXPECT_FALSE(tween);
        EXPECT_EQ(r.clock.pendingCount(), 0);
    }
}

TEST(TweenTest, ZeroDurationFinishesAtOnce)
{
    Recorded r;
    auto tween = r.make(3, 7, 0);
    EXPECT_EQ(tween->position(), 7);
    EXPECT_FALSE(tween->isPlaying());
    // The run made at construction ended before the listeners were added, so the single finish
    // counted below comes from this start.
    tween->start();
    EXPECT_EQ(r.finishes, 1);
    EXPECT_EQ(r.last(), 7);
}

} // namespace
