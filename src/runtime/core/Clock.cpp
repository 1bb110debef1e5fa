/*
 * Keeps one unowned clock pointer for the whole program; while it is null, current() falls back to
 * a system clock.
 */
#include "Clock.h"

#include "SystemClock.h"

#include <memory>

namespace rt {

namespace {
Clock* g_installed = nullptr;

Clock& defaultClock()
{
    static SystemClock clock;
    return clock;
}
} // namespace

Clock::~Clock() = default;

Clock& Clock::current()
{
    return g_installed ? *g_installed : defaultClock();
}

void Clock::install(Clock* clock)
{
    g_installed = clock;
}

ClockScope::ClockScope(Clock& clock) : m_previous(g_installed)
{
    Clock::install(&clock);
}

// Nested scopes must end in reverse order, as each restores the pointer it found.
ClockScope::~ClockScope()
{
    Clock::install(m_previous);
}

} // namespace rt
