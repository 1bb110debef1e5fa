/*
 * Keeps a plain list of recorded boxes whose weak pointers turn null on destruction; lookups skip
 * such dead entries, and both changing methods sweep them out.
 */
#include "BoxGuard.h"

QObject* BoxGuard::openBox(const QString& kind, const QString& title, const QString& message) const
{
    for (const Entry& e : m_open) {
        if (e.box && e.kind == kind && e.title == title && e.message == message)
            return e.box;
    }
    return nullptr;
}

void BoxGuard::opened(const QString& kind, const QString& title, const QString& message, QObject* box)
{
    // The lookups are const and cannot purge, so dead entries are dropped here before the list
    // grows.
    m_open.removeIf([](const Entry& e) { return e.box.isNull(); });
    m_open.append(Entry{kind, title, message, box});
}

void BoxGuard::answered(const QObject* box)
{
    m_open.removeIf([box](const Entry& e) { return e.box.isNull() || e.box == box; });
}

int BoxGuard::openCount() const
{
    int n = 0;
    for (const Entry& e : m_open)
        n += e.box ? 1 : 0;
    return n;
}
