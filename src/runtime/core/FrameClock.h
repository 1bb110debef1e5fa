#pragma once
// The 24 fps frame beat that advances timeline clips. Frames fall due at whole
// multiples of 1000/24 ms from the start, so a second of (virtual) time always
// holds 24 frames. Dispatches "enterFrame" on each beat; it only runs while
// someone listens.

#include "EventDispatcher.h"

#include "Clock.h"

#include <QObject>

namespace rt {

class FrameClock : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static constexpr int kFramesPerSecond = 24;
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");

    explicit FrameClock(QObject* parent = nullptr);
    ~FrameClock() override;

    // Adds an "enterFrame" listener and starts the beat if needed.
    ListenerId onFrame(QObject* owner, std::function<void()> fn);
    qint64 frameCount() const { return m_frame; }

private:
    void scheduleNext();
    void beat();

    qint64 m_startMs = 0;
    qint64 m_frame = 0;
    Clock::TaskId m_task = 0;
};

} // namespace rt
