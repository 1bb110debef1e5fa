#pragma once
// Records the events an EventDispatcher sends, in order, for assertions.

#include "runtime/core/EventDispatcher.h"

#include <algorithm>

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <vector>

class EventRecorder : public QObject
{
public:
    struct Entry
    {
        QString type;
        QVariant data;
    };

    EventRecorder() = default;
    // Starts recording the given types from source.
    void listen(rt::EventDispatcher& source, const QStringList& types);

    const std::vector<Entry>& entries() const { return m_entries; }
    QStringList types() const;
    int count(const QString& type) const;
    // The data of the last event of that type (invalid when none).
    QVariant last(const QString& type) const;
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};
