#pragma once
// The production clock: QTimer single shots measured against a QElapsedTimer.

#include "Clock.h"

#include <QElapsedTimer>
#include <QHash>

class QTimer;

namespace rt {

class SystemClock : public Clock
{
public:
    SystemClock();
    ~SystemClock() override;

    qint64 now() const override;
    TaskId schedule(qint64 delayMs, QObject* context, Callback callback) override;
    void cancel(TaskId id) override;

private:
    QElapsedTimer m_elapsed;
    QHash<TaskId, QTimer*> m_timers;
    TaskId m_nextId = 1;
};

} // namespace rt
