#include "Tween.h"

#include "runtime/core/Clock.h"
#include "runtime/core/FrameClock.h"

#include <QVariant>

namespace rt {

Tween::Tween(QObject* target, const QByteArray& property, qreal from, qreal to, qint64 durationMs,
             FrameClock& clock, QObject* parent)
    : QObject(parent), m_target(target), m_from(from), m_to(to), m_durationMs(durationMs), m_clock(&clock)
{
    m_setter = [this, property](qreal v) {
        if (m_target)
            m_target->setProperty(property.constData(), v);
    };
    start();
}

Tween::Tween(Setter setter, qreal from, qreal to, qint64 durationMs, FrameClock& clock, QObject* parent)
    : QObject(parent), m_setter(std::move(setter)), m_from(from), m_to(to), m_durationMs(durationMs),
      m_clock(&clock)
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
    m_startMs = Clock::current().now();
    setPosition(m_from);
    if (m_durationMs <= 0) {
        fforward();
        return;
    }
    m_listener = m_clock->onFrame(this, [this] { step(); });
}

void Tween::setPosition(qreal v)
{
    m_position = v;
    m_setter(v);
}

void Tween::step()
{
    const qint64 elapsed = Clock::current().now() - m_startMs;
    if (elapsed >= m_durationMs) {
        fforward();
        return;
    }
    setPosition(m_from + (m_to - m_from) * qreal(elapsed) / qreal(m_durationMs));
    dispatchEvent(MOTION_CHANGE, m_position);
}

void Tween::stop()
{
    if (m_listener && m_clock)
        m_clock->removeEventListener(m_listener);
    m_listener = 0;
}

void Tween::fforward()
{
    stop();
    setPosition(m_to);
    dispatchEvent(MOTION_CHANGE, m_position);
    dispatchEvent(MOTION_FINISH, m_position);
}

} // namespace rt
