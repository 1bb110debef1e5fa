#pragma once
// A timed change of one number, driving a QObject property ("x", "opacity",
// "frame", ...) or any setter. The value follows a QEasingCurve (linear unless
// given) over the installed Clock's time: it is sampled kStepsPerSecond times a
// second of clock time and on the very last millisecond, so the last step lands
// exactly on the end value however the duration divides. Dispatches
// "motionChange" after each step and one "motionFinish" when a run reaches its
// end. Starts at construction, applying the begin value at once; the owner keeps
// it (a QObject parent or a unique_ptr). Main thread only.
//
// A run can be stopped where it stands, resumed, started over from the begin
// value, or reversed at any point: reverse() plays the same curve backwards
// from where the tween stands (a half-open menu closes in the time it took to
// open that far) and finishes on the begin value.
//
// Easings: Linear, InOutCubic (a power ease in and out with exponent 3),
// OutQuint (a power ease out with exponent 5, 1 - (1 - t)^5), InOutSine, ...

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

#include <QByteArray>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <functional>

namespace rt {

class Tween : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString MOTION_CHANGE = QStringLiteral("motionChange");
    static inline const QString MOTION_FINISH = QStringLiteral("motionFinish");
    // Display rate of a tween's steps, in steps per second of clock time.
    static constexpr int kStepsPerSecond = 60;
    using Setter = std::function<void(qreal)>;

    Tween(QObject* target, const QByteArray& property, qreal from, qreal to, qint64 durationMs,
          const QEasingCurve& easing = QEasingCurve(), QObject* parent = nullptr);
    Tween(Setter setter, qreal from, qreal to, qint64 durationMs, const QEasingCurve& easing = QEasingCurve(),
          QObject* parent = nullptr);
    ~Tween() override;

    qreal position() const { return m_position; }
    bool isPlaying() const { return m_task != 0; }
    // True while the tween runs (or last ran) from the finish value back to the begin value.
    bool isReversed() const { return m_direction < 0; }
    qreal begin() const { return m_from; }
    qreal finish() const { return m_to; }
    // Takes effect from the next step.
    void setFinish(qreal to) { m_to = to; }
    qint64 duration() const { return m_durationMs; }
    const QEasingCurve& easing() const { return m_easing; }
    void setEasing(const QEasingCurve& easing) { m_easing = easing; }

    // Runs again forward from the begin value (a running tween starts over and
    // its interrupted run never finishes).
    void start();
    // Stops where it stands; no event.
    void stop();
    // Goes on from where it stopped, in the same direction.
    void resume();
    // Turns round and plays towards the other end from where it stands.
    void reverse();
    // Jumps to where the current run ends (the finish value, or the begin value
    // when reversed) and finishes now.
    void fforward();

private:
    // Course time (0..duration) the current run reaches at clock time nowMs.
    qint64 courseTimeAt(qint64 nowMs) const;
    void play();
    void scheduleStep();
    void step();
    void apply(qint64 courseMs);
    void setPosition(qreal v);
    void finishRun();

    Setter m_setter;
    QPointer<QObject> m_target;
    qreal m_from;
    qreal m_to;
    qint64 m_durationMs;
    QEasingCurve m_easing;
    // Course time (0..duration) of the value shown; where the current run began
    // on the course and on the clock, and the steps it has taken.
    qint64 m_shownMs = 0;
    qint64 m_runFromMs = 0;
    qint64 m_runStartMs = 0;
    qint64 m_steps = 0;
    int m_direction = 1;
    qreal m_position = 0;
    Clock::TaskId m_task = 0;
};

} // namespace rt
