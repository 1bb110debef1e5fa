/*
 * Drives timers, timeouts and frame beats in virtual time, so half a minute of behaviour is
 * checked without waiting. A test schedules work and then calls advance(), which runs the
 * callbacks that fall due, in time order, before it returns. The clock is not handed to the
 * timers; the fixture's scope is what puts it in effect for them. Several tests end an owner or a
 * timer early and check that nothing stays pending or runs afterwards.
 */
#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Event.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/ManualClock.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Timing.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class ClockTest : public ::testing::Test
{
protected:
    rt::ManualClock clock;
    // Declared after the clock it refers to, so it is destroyed before it.
    rt::ClockScope scope{clock};
    QObject owner;
};

TEST_F(ClockTest, RepeatingTimerFiresSixTimesInThirtySeconds)
{
    rt::Timer timer(5000);
    int ticks = 0;
    timer.addEventListener(rt::Timer::TIMER, &owner, [&](rt::Event&) { ++ticks; });
    timer.start();
    clock.advance(30000);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(timer.currentCount(), 6);
    EXPECT_TRUE(timer.running());
}

TEST_F(ClockTest, TimerWithRepeatCountCompletes)
{
    rt::Timer timer(1000, 2);
    QStringList events;
    timer.addEventListener(rt::Timer::TIMER, &owner, [&](rt::Event&) { events << "timer@" + QString::number(clock.now()); });
    timer.addEventListener(rt::Timer::TIMER_COMPLETE, &owner, [&](rt::Event&) { events << "complete"; });
    timer.start();
    clock.advance(5000);
    // Completion follows the last tick, and the remaining 3000 ms bring no more.
    EXPECT_EQ(events, (QStringList{"timer@1000", "timer@2000", "complete"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(ClockTest, StopKeepsCountResetClearsIt)
{
    rt::Timer timer(1000);
    timer.start();
    // Ticks fall at 1000 and 2000. The count of 2 outlives the stop, and the restart goes on from
    // it to 3.
    clock.advance(2500);
    timer.stop();
    clock.advance(5000);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start();
    clock.advance(1000);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST_F(ClockTest, ListenerStoppingTheTimerWins)
{
    rt::Timer timer(100);
    // Without the stop, 1000 ms would hold ten ticks; the timer must not schedule itself again
    // after its listener returns.
    timer.addEventListener(rt::Timer::TIMER, &owner, [&](rt::Event&) { timer.stop(); });
    timer.start();
    clock.advance(1000);
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(ClockTest, TimerDeletedByItsListener)
{
    auto timer = std::make_unique<rt::Timer>(100, 1);
    // This is the unique_ptr's reset, so the timer is deleted inside its own event. With a repeat
    // count of 1 completion would come next, and the timer must not touch itself to announce it.
    timer->addEventListener(rt::Timer::TIMER, &owner, [&](rt::Event&) { timer.reset(); });
    timer->start();
    clock.advance(1000);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(ClockTest, TimeoutsFireInTimeOrderAndCanBeCleared)
{
    QStringList calls;
    rt::setTimeout(300, &owner, [&] { calls << "300"; });
    const auto cleared = rt::setTimeout(200, &owner, [&] { calls << "200"; });
    rt::setTimeout(100, &owner, [&] {
        calls << "100";
        // Set at 100, so it is due at 150, within the same advance() that is already running.
        rt::setTimeout(50, &owner, [&] { calls << "150"; });
    });
    rt::clearTimeout(cleared);
    clock.advance(299);
    EXPECT_EQ(calls, (QStringList{"100", "150"}));
    EXPECT_EQ(rt::getTimer(), 299);
    clock.advance(1);
    EXPECT_EQ(calls, (QStringList{"100", "150", "300"}));
}

TEST_F(ClockTest, TimeoutOfDestroyedContextIsDropped)
{
    int calls = 0;
    {
        QObject context;
        rt::setTimeout(10, &context, [&] { ++calls; });
    }
    clock.advance(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(ClockTest, ExceptionInCallbackIsReportedAndTimeGoesOn)
{
    QStringList reports;
    // The reporter captures a local list by reference, so it has to be removed again before the
    // test ends.
    rt::setErrorReporter([&](const QString& m) { reports << m; });
    int after = 0;
    rt::setTimeout(10, &owner, [] { throw std::runtime_error("boom"); });
    rt::setTimeout(20, &owner, [&] { ++after; });
    clock.advance(100);
    rt::setErrorReporter({});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("boom"));
    EXPECT_EQ(after, 1);
}

TEST_F(ClockTest, FrameClockBeatsTwentyFourTimesASecond)
{
    rt::FrameClock frames;
    int beats = 0;
    frames.onFrame(&owner, [&] { ++beats; });
    clock.advance(1000);
    // A beat lasts 41.67 ms, so the intervals cannot all be rounded alike: 42 ms would give 23
    // beats in the first second, and 41 ms would give 73 in three seconds.
    EXPECT_EQ(beats, 24);
    clock.advance(2000);
    EXPECT_EQ(beats, 72);
}

TEST_F(ClockTest, FrameClockIdlesWithoutListeners)
{
    rt::FrameClock frames;
    {
        QObject listener;
        frames.onFrame(&listener, [] {});
        clock.advance(100);
    }
    clock.advance(1000);
    // With its last listener gone the frame clock must leave nothing scheduled, or it would keep
    // waking up for no one.
    EXPECT_EQ(clock.pendingCount(), 0);
}

} // namespace
