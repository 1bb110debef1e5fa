/*
 * Books one beat at a time on the installed clock, and a beat that finds no listener ends the
 * chain.
 */
#include "FrameClock.h"

#include "Event.h"

namespace rt {

FrameClock::FrameClock(QObject* parent) : QObject(parent) {}

FrameClock::~FrameClock()
{
    if (m_task)
        Clock::current().cancel(m_task);
}

EventDispatcher::ListenerId FrameClock::onFrame(QObject* owner, std::function<void()> fn)
{
    const ListenerId id = addEventListener(ENTER_FRAME, owner, [fn = std::move(fn)](Event&) { fn(); });
    if (!m_task) {
        m_startMs = Clock::current().now();
        m_frame = 0;
        scheduleNext();
    }
    return id;
}

void FrameClock::scheduleNext()
{
    // Counted from the start, so rounding does not add up: frames 1, 2 and 3 fall due at 41, 83
    // and 125 ms.
    const qint64 due = m_startMs + (m_frame + 1) * 1000 / kFramesPerSecond;
    m_task = Clock::current().schedule(due - Clock::current().now(), this, [this] { beat(); });
}

void FrameClock::beat()
{
    m_task = 0;
    ++m_frame;
    if (!hasEventListener(ENTER_FRAME))
        return; // idle until the next listener arrives
    // Booked before the listeners run, so an onFrame call from one of them sees a live task and
    // does not restart the count.
    scheduleNext();
    Event e(ENTER_FRAME);
    dispatchEvent(e);
}

} // namespace rt
