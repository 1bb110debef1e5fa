/*
 * Moves a number from one value to another over time and passes each value to a setter or a
 * target's property. play() begins a run at the value shown, scheduleStep() books one clock task
 * at a time, and step() applies the value and books the next until finishRun() sets the exact end
 * value. m_shownMs is the place on the course from 0 to m_durationMs, and m_direction says which
 * way it is travelled.
 */
#include "Tween.h"

#include <QVariant>

#include <algorithm>

namespace rt {

Tween::Tween(QObject* target, const QByteArray& property, qreal from, qreal to, qint64 durationMs,
             const QEasingCurve& easing, QObject* parent)
    : QObject(parent), m_target(target), m_from(from), m_to(to),
      m_durationMs(std::max<qint64>(0, durationMs)), m_easing(easing)
{
    m_setter = [this, property](qreal v) {
        if (m_target)
            m_target->setProperty(property.constData(), v);
    };
    // Starts at once, so m_setter must be set before this. A duration of 0 finishes, events
    // included, inside the constructor.
    start();
}

Tween::Tween(Setter setter, qreal from, qreal to, qint64 durationMs, const QEasingCurve& easing,
             QObject* parent)
    : QObject(parent), m_setter(std::move(setter)), m_from(from), m_to(to),
      m_durationMs(std::max<qint64>(0, durationMs)), m_easing(easing)
{
    start();
}

Tween::~Tween()
{
    stop();
}

void Tween::start()
{
    stop();
    m_direction = 1;
    m_shownMs = 0;
    setPosition(m_from);
    play();
}

void Tween::stop()
{
    if (m_task != 0) {
        Clock::current().cancel(m_task);
        m_task = 0;
    }
}

void Tween::resume()
{
    if (isPlaying())
        return;
    const bool atEnd = m_direction > 0 ? m_shownMs >= m_durationMs : m_shownMs <= 0;
    if (!atEnd)
        play();
}

void Tween::reverse()
{
    stop();
    m_direction = -m_direction;
    // Going back takes as long as the way come: reversed at 300 of 1000 ms, the run lasts 300 ms.
    play();
}

void Tween::fforward()
{
    stop();
    finishRun();
}

qint64 Tween::courseTimeAt(qint64 nowMs) const
{
    // A backward run from 600 that began at clock time 5000 is at 400 when the clock shows 5200.
    return std::clamp<qint64>(m_runFromMs + m_direction * (nowMs - m_runStartMs), 0, m_durationMs);
}

void Tween::play()
{
    // A run starts from the value shown, so stop() and reverse() pivot there.
    m_runFromMs = m_shownMs;
    m_runStartMs = Clock::current().now();
    m_steps = 0;
    const qint64 remaining = m_direction > 0 ? m_durationMs - m_runFromMs : m_runFromMs;
    if (remaining <= 0) {
        finishRun();
        return;
    }
    scheduleStep();
}

void Tween::scheduleStep()
{
    Clock& clock = Clock::current();
    const qint64 elapsed = clock.now() - m_runStartMs;
    const qint64 remaining = m_direction > 0 ? m_durationMs - m_runFromMs : m_runFromMs;
    // The next step on the grid after now (a late step skips the ones it missed), or the run's end.
    do
        ++m_steps;
    while (m_steps * 1000 / kStepsPerSecond <= elapsed);
    // Due times are counted from the run's start, so rounding and late steps do not add up; the
    // last one is cut to the run's end.
    const qint64 due = m_runStartMs + std::min(m_steps * 1000 / kStepsPerSecond, remaining);
    m_task = clock.schedule(due - clock.now(), this, [this] {
        // The task has fired, so it is forgotten before step() can book another or call stop().
        m_task = 0;
        step();
    });
}

void Tween::step()
{
    const qint64 course = courseTimeAt(Clock::current().now());
    if (m_direction > 0 ? course >= m_durationMs : course <= 0) {
        finishRun();
        return;
    }
    apply(course);
    scheduleStep(); // before the event, so a listener's stop() or start() wins
    // Nothing touches the object after this, so a listener may delete it.
    dispatchEvent(MOTION_CHANGE, m_position);
}

void Tween::apply(qint64 courseMs)
{
    m_shownMs = courseMs;
    // The division is sound because play() finishes runs of zero length before any step is booked.
    setPosition(m_from + (m_to - m_from) * m_easing.valueForProgress(qreal(courseMs) / qreal(m_durationMs)));
}

void Tween::setPosition(qreal v)
{
    m_position = v;
    m_setter(v);
}

void Tween::finishRun()
{
    stop();
    m_shownMs = m_direction > 0 ? m_durationMs : 0;
    setPosition(m_direction > 0 ? m_to : m_from);
    // A listener may delete the tween during the first event; the second is then skipped.
    QPointer<Tween> self(this);
    dispatchEvent(MOTION_CHANGE, m_position);
    if (self)
        dispatchEvent(MOTION_FINISH, m_position);
}

} // namespace rt
