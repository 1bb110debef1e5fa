/*
 * Forwards to whichever clock is installed at the time of the call.
 */
#include "Timing.h"

namespace rt {

Clock::TaskId setTimeout(qint64 delayMs, QObject* context, Clock::Callback callback)
{
    return Clock::current().schedule(delayMs, context, std::move(callback));
}

void clearTimeout(Clock::TaskId id)
{
    // Zero stands for no task, so an unset id can be passed.
    if (id != 0)
        Clock::current().cancel(id);
}

qint64 getTimer()
{
    return Clock::current().now();
}

} // namespace rt
