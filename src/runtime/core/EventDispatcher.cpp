#include "EventDispatcher.h"

#include "Event.h"

#include <QObject>

#include <algorithm>

namespace rt {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher()
{
    *m_alive = false;
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString& type, QObject* owner,
                                                              Listener listener, int priority)
{
    // A dispatcher whose event is rare (a language switch) would otherwise keep the listeners of
    // every owner that has gone since; they are dropped whenever the list has doubled.
    if (m_dispatchDepth == 0 && m_entries.size() >= m_purgeAt) {
        purge();
        m_purgeAt = std::max(kMinPurgeAt, 2 * m_entries.size());
    }
    auto entry = std::make_shared<Entry>(
        Entry{m_nextId++, type, QPointer<QObject>(owner), owner != nullptr, std::move(listener), priority});
    // Keep the list sorted by priority; equal priorities keep registration order.
    auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), priority,
                                [](int p, const std::shared_ptr<Entry>& e) { return p > e->priority; });
    const ListenerId id = entry->id;
    m_entries.insert(pos, std::move(entry));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    for (auto& e : m_entries) {
        if (e->id == id)
            e->removed = true;
    }
    purge();
}

void EventDispatcher::removeEventListeners(QObject* owner, const QString& type)
{
    for (auto& e : m_entries) {
        if (e->hasOwner && e->owner == owner && (type.isEmpty() || e->type == type))
            e->removed = true;
    }
    purge();
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& e : m_entries)
        e->removed = true;
    purge();
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& e) { return e->type == type && !isDead(*e); });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.m_target = this;
    event.m_phase = Event::Phase::AtTarget;
    return runListeners(event);
}

bool EventDispatcher::dispatchBubbling(Event& event)
{
    if (!event.m_target)
        return dispatchEvent(event);
    event.m_phase = Event::Phase::Bubbling;
    return runListeners(event);
}

bool EventDispatcher::runListeners(Event& event)
{
    event.m_currentTarget = this;
    event.m_stopped = false;
    // A snapshot: listeners added now wait for the next dispatch; removed ones are skipped.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : m_entries) {
        if (e->type == event.type())
            snapshot.push_back(e);
    }
    if (snapshot.empty())
        return true;
    const std::shared_ptr<bool> alive = m_alive;
    ++m_dispatchDepth;
    struct DepthGuard
    {
        EventDispatcher* d;
        const std::shared_ptr<bool>& alive;
        ~DepthGuard()
        {
            if (*alive && --d->m_dispatchDepth == 0)
                d->purge();
        }
    } guard{this, alive};
    for (const auto& e : snapshot) {
        if (isDead(*e))
            continue;
        // The entry is held by the snapshot, so a listener may remove itself safely.
        e->listener(event);
        if (!*alive)
            return !event.m_stopped;
        if (event.m_stopped)
            return false;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(const QString& type, const QVariant& data)
{
    Event e(type, data);
    return dispatchEvent(e);
}

void EventDispatcher::purge()
{
    if (m_dispatchDepth > 0)
        return;
    std::erase_if(m_entries, [this](const auto& e) { return isDead(*e); });
}

} // namespace rt
