#pragma once
// Synchronous string-typed event dispatch. Listeners run inside dispatchEvent, by
// priority (higher first) then registration order. Every listener has an owner
// QObject: when the owner is destroyed its listeners are never called again, and
// they are released at the next dispatch or once enough listeners have been added.
// Listeners may add or remove listeners while a dispatch runs; a listener added
// during a dispatch is first called by the next one.

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace rt {

class Event;

class EventDispatcher
{
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = quint64;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // owner may be null for a listener that lives until it is removed by id.
    ListenerId addEventListener(const QString& type, QObject* owner, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    // Removes every listener of this owner, or only those of one type.
    void removeEventListeners(QObject* owner, const QString& type = {});
    void removeAllEventListeners();
    bool hasEventListener(const QString& type) const;

    // Returns false when a listener stopped the event's propagation.
    bool dispatchEvent(Event& event);
    // One step of a bubbling event on its way up from event.target(), which it keeps;
    // listeners here see this dispatcher as the currentTarget.
    bool dispatchBubbling(Event& event);
    // Convenience for events that carry only a type and a payload.
    bool dispatchEvent(const QString& type, const QVariant& data = {});

private:
    struct Entry
    {
        ListenerId id;
        QString type;
        QPointer<QObject> owner;
        bool hasOwner;
        Listener listener;
        int priority;
        bool removed = false;
    };
    bool isDead(const Entry& e) const { return e.removed || (e.hasOwner && e.owner.isNull()); }
    bool runListeners(Event& event);
    void purge();

    static constexpr size_t kMinPurgeAt = 32;

    std::vector<std::shared_ptr<Entry>> m_entries;
    // The list's length at which the next listener added first drops the dead ones.
    size_t m_purgeAt = kMinPurgeAt;
    ListenerId m_nextId = 1;
    int m_dispatchDepth = 0;
    // Cleared by the destructor, so a dispatch whose listener deleted us stops at once.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace rt
