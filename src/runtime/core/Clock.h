#pragma once
// The source of time for every delay in the system. The program installs a
// SystemClock (Qt timers); tests install a ManualClock and step it. Callbacks run
// on the main thread through the uncaught-error guard. A callback whose context
// object has been destroyed is dropped.

#include <QPointer>
#include <QtGlobal>

#include <functional>

class QObject;

namespace rt {

class Clock
{
public:
    using Callback = std::function<void()>;
    using TaskId = quint64;

    virtual ~Clock();

    // Milliseconds since the clock started.
    virtual qint64 now() const = 0;
    // Runs callback once, delayMs from now (negative delays count as 0). Returns an id for cancel().
    virtual TaskId schedule(qint64 delayMs, QObject* context, Callback callback) = 0;
    virtual void cancel(TaskId id) = 0;

    // The installed clock. A SystemClock is created on first use if none was installed.
    static Clock& current();
    // Installs clock (not owned); null restores the default system clock.
    static void install(Clock* clock);
};

// Installs a clock for the lifetime of the scope, then restores the previous one.
class ClockScope
{
public:
    explicit ClockScope(Clock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* m_previous;
};

} // namespace rt
