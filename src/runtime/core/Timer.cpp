/*
 * Runs as a chain of one-shot clock tasks in which each tick books the next; a nonzero m_task
 * marks the timer as running.
 */
#include "Timer.h"

#include "Event.h"

namespace rt {

Timer::Timer(qint64 delayMs, int repeatCount, QObject* parent)
    : QObject(parent), m_delayMs(delayMs), m_repeatCount(repeatCount)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::setDelay(qint64 delayMs)
{
    m_delayMs = delayMs;
    // A running timer starts a full new delay: the time already waited is dropped, while
    // currentCount is kept.
    if (running()) {
        stop();
        start();
    }
}

void Timer::start()
{
    if (running())
        return;
    scheduleNext();
}

void Timer::stop()
{
    if (m_task != 0) {
        Clock::current().cancel(m_task);
        m_task = 0;
    }
}

void Timer::reset()
{
    stop();
    m_currentCount = 0;
}

void Timer::scheduleNext()
{
    m_task = Clock::current().schedule(m_delayMs, this, [this] { tick(); });
}

void Timer::tick()
{
    m_task = 0;
    ++m_currentCount;
    // With a repeatCount of 3, the third tick books no successor, so running() is already false
    // when its listeners are called.
    const bool last = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    // Schedule first so a listener's stop() or reset() wins.
    if (!last)
        scheduleNext();
    // A listener may delete this timer, so the pointer is checked before the completion event is
    // sent.
    QPointer<Timer> self(this);
    Event tickEvent(TIMER);
    dispatchEvent(tickEvent);
    if (last && self) {
        Event done(TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace rt
