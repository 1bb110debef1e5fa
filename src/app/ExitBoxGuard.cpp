/*
 * Matches a request against the recorded boxes by kind and exact texts; a destroyed box stays
 * listed as a null entry until the next recording or answer removes it.
 */
#include "ExitBoxGuard.h"

bool ExitBoxGuard::isOpen(Kind kind, const QString& title, const QString& message) const
{
    for (const Entry& e : m_open) {
        if (e.box && e.kind == kind && e.title == title && e.message == message)
            return true;
    }
    return false;
}

void ExitBoxGuard::opened(Kind kind, const QString& title, const QString& message, QObject* box)
{
    m_open.removeIf([](const Entry& e) { return e.box.isNull(); });
    m_open.append(Entry{kind, title, message, box});
}

void ExitBoxGuard::answered(const QObject* box)
{
    // Matches by address, so a box that was not recorded removes nothing but dead entries.
    m_open.removeIf([box](const Entry& e) { return e.box.isNull() || e.box == box; });
}

int ExitBoxGuard::openCount() const
{
    int n = 0;
    for (const Entry& e : m_open)
        n += e.box ? 1 : 0;
    return n;
}
