#pragma once
// Virtual time for tests: nothing fires until advance() steps the clock, and then
// every task that falls due fires in time order (ties in scheduling order), each
// with now() set to its due time. Tasks scheduled while advancing fire in the same
// call when they fall due within it.

#include "Clock.h"

#include <map>
#include <utility>

namespace rt {

class ManualClock : public Clock
{
public:
    ManualClock();
    ~ManualClock() override;

    qint64 now() const override { return m_now; }
    TaskId schedule(qint64 delayMs, QObject* context, Callback callback) override;
    void cancel(TaskId id) override;

    void advance(qint64 ms);
    // Runs every task due now without moving time.
    void runDue() { advance(0); }
    int pendingCount() const { return int(m_tasks.size()); }

private:
    struct Task
    {
        QPointer<QObject> context;
        bool hasContext;
        Callback callback;
    };
    qint64 m_now = 0;
    TaskId m_nextId = 1;
    // Keyed by (due time, id): the order tasks fire in.
    std::map<std::pair<qint64, TaskId>, Task> m_tasks;
};

} // namespace rt
