/*
 * Appends a type and data pair to one list for each event heard, and answers queries by scanning
 * that list; events from several sources mix in order of arrival.
 */
#include "EventRecorder.h"

#include "runtime/core/Event.h"

void EventRecorder::listen(rt::EventDispatcher& source, const QStringList& types)
{
    for (const QString& type : types) {
        source.addEventListener(type, this, [this](rt::Event& e) { m_entries.push_back({e.type(), e.data}); });
    }
}

QStringList EventRecorder::types() const
{
    QStringList out;
    for (const auto& e : m_entries)
        out << e.type;
    return out;
}

int EventRecorder::count(const QString& type) const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.type == type; }));
}

QVariant EventRecorder::last(const QString& type) const
{
    // Searching from the back finds the newest. An event sent without data also gives an invalid
    // result; count() tells that from no event.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->type == type)
            return it->data;
    }
    return {};
}
