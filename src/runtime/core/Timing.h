#pragma once
// One-shot delays and the millisecond counter, on the installed Clock.

#include "Clock.h"

namespace rt {

// Runs callback once after delayMs unless cleared or context is destroyed first.
Clock::TaskId setTimeout(qint64 delayMs, QObject* context, Clock::Callback callback);
void clearTimeout(Clock::TaskId id);
// Milliseconds since the clock started.
qint64 getTimer();

} // namespace rt
