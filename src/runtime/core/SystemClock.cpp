/*
 * Gives each task its own single-shot QTimer, held by id until it fires, is cancelled or the clock
 * is destroyed.
 */
#include "SystemClock.h"

#include "ErrorGuard.h"

#include <QTimer>

#include <limits>

namespace rt {

SystemClock::SystemClock()
{
    m_elapsed.start();
}

SystemClock::~SystemClock()
{
    for (QTimer* t : std::as_const(m_timers))
        delete t;
}

qint64 SystemClock::now() const
{
    return m_elapsed.elapsed();
}

Clock::TaskId SystemClock::schedule(qint64 delayMs, QObject* context, Callback callback)
{
    const TaskId id = m_nextId++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, hasContext, guard, cb = std::move(callback)] {
        // Taken out first, so cancelling this id inside the callback finds nothing. deleteLater is
        // needed because the timer is still emitting its signal.
        QTimer* self = m_timers.take(id);
        if (self)
            self->deleteLater();
        if (hasContext && guard.isNull())
            return;
        guardCall("timer", cb);
    });
    m_timers.insert(id, timer);
    // The interval is passed as an int, so longer delays are cut to 2147483647 ms, about 24.8
    // days.
    timer->start(int(qBound<qint64>(0, delayMs, qint64(std::numeric_limits<int>::max()))));
    return id;
}

void SystemClock::cancel(TaskId id)
{
    if (QTimer* t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

} // namespace rt
