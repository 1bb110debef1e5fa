#pragma once
// A timed change of one number with linear easing, stepped on the frame beat
// (24 per second of clock time) and finishing exactly at the end value. Drives a
// QObject property ("x", "opacity", ...) or any setter. Dispatches
// "motionChange" on each step and "motionFinish" once at the end. Starts at
// construction; the owner keeps it (a QObject parent or a unique_ptr).

#include "runtime/core/EventDispatcher.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

namespace rt {

class FrameClock;

class Tween : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString MOTION_CHANGE = QStringLiteral("motionChange");
    static inline const QString MOTION_FINISH = QStringLiteral("motionFinish");
    using Setter = std::function<void(qreal)>;

    Tween(QObject* target, const QByteArray& property, qreal from, qreal to, qint64 durationMs,
          FrameClock& clock, QObject* parent = nullptr);
    Tween(Setter setter, qreal from, qreal to, qint64 durationMs, FrameClock& clock,
          QObject* parent = nullptr);
    ~Tween() override;

    qreal position() const { return m_position; }
    bool isPlaying() const { return m_listener != 0; }
    qreal begin() const { return m_from; }
    qreal finish() const { return m_to; }
    void setFinish(qreal to) { m_to = to; }
    // Runs again from the begin value (a running tween starts over).
    void start();
    void stop();
    // Jumps to the end value and finishes now.
    void fforward();

private:
    void step();
    void setPosition(qreal v);

    Setter m_setter;
    QPointer<QObject> m_target;
    qreal m_from;
    qreal m_to;
    qint64 m_durationMs;
    QPointer<FrameClock> m_clock;
    qint64 m_startMs = 0;
    qreal m_position = 0;
    quint64 m_listener = 0;
};

} // namespace rt
