/*
 * Keeps pending tasks in a map sorted by due time and moves the time from one task to the next.
 */
#include "ManualClock.h"

#include "ErrorGuard.h"

#include <algorithm>

namespace rt {

ManualClock::ManualClock() = default;
ManualClock::~ManualClock() = default;

Clock::TaskId ManualClock::schedule(qint64 delayMs, QObject* context, Callback callback)
{
    const TaskId id = m_nextId++;
    m_tasks.emplace(std::make_pair(m_now + std::max<qint64>(0, delayMs), id),
                    Task{QPointer<QObject>(context), context != nullptr, std::move(callback)});
    return id;
}

void ManualClock::cancel(TaskId id)
{
    std::erase_if(m_tasks, [id](const auto& kv) { return kv.first.second == id; });
}

// With a task due at 30 that books another 50 ms later, advance(100) from 0 fires them at 30 and
// 80 and ends at 100.
void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(0, ms);
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
        // Taken out of the map before it runs, so its callback can schedule or cancel without
        // disturbing this loop.
        auto node = m_tasks.extract(m_tasks.begin());
        m_now = node.key().first;
        Task& task = node.mapped();
        if (task.hasContext && task.context.isNull())
            continue;
        guardCall("timer", task.callback);
    }
    m_now = end;
}

} // namespace rt
