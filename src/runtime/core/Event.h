#pragma once
// A notification with a type string and a payload, dispatched synchronously by
// an EventDispatcher. Subclasses add typed fields; listeners reach them with as<T>().
// target is the dispatcher the event was sent to; an event that bubbles (a
// click from a button up through its containers) keeps that target, and
// currentTarget is the dispatcher whose listeners run now.

#include <QString>
#include <QVariant>

namespace rt {

class EventDispatcher;

class Event
{
public:
    explicit Event(QString type, QVariant data = {}, bool bubbles = false, bool cancelable = false);
    virtual ~Event();
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // The payload: a record registered with Q_DECLARE_METATYPE, a number, a string or a list.
    QVariant data;

    enum class Phase { AtTarget = 2, Bubbling = 3 };

    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    Phase eventPhase() const { return m_phase; }
    void stopImmediatePropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

    template <class T> T* as() { return dynamic_cast<T*>(this); }
    template <class T> const T* as() const { return dynamic_cast<const T*>(this); }

private:
    friend class EventDispatcher;
    QString m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    bool m_stopped = false;
    Phase m_phase = Phase::AtTarget;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
};

} // namespace rt
