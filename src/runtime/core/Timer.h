#pragma once
// A repeating timer on the installed Clock. Dispatches "timer" on every tick and
// "timerComplete" after the last one when repeatCount is above 0 (0 repeats forever).
// stop() keeps currentCount; reset() stops and sets it back to 0.

#include "EventDispatcher.h"

#include "Clock.h"

#include <QObject>

namespace rt {

class Timer : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit Timer(qint64 delayMs, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    qint64 delay() const { return m_delayMs; }
    void setDelay(qint64 delayMs);
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int count) { m_repeatCount = count; }
    int currentCount() const { return m_currentCount; }
    bool running() const { return m_task != 0; }

    void start();
    void stop();
    void reset();

private:
    void scheduleNext();
    void tick();

    qint64 m_delayMs;
    int m_repeatCount;
    int m_currentCount = 0;
    Clock::TaskId m_task = 0;
};

} // namespace rt
