#pragma once
// Keeps message boxes from stacking up: a request for a box of the same kind,
// title and message as one still open is answered by the open one (the server's
// game-over repeated, BACK held down, a server repeating the same refusal).
// The kind is whatever else tells two boxes apart, such as their buttons and
// icon. Boxes with other texts stack as before. A box counts as open until it
// is answered or destroyed. Main thread only.

#include <QList>
#include <QPointer>
#include <QString>

class BoxGuard
{
public:
    // The open box of that kind and texts, or null.
    QObject* openBox(const QString& kind, const QString& title, const QString& message) const;
    bool isOpen(const QString& kind, const QString& title, const QString& message) const
    {
        return openBox(kind, title, message) != nullptr;
    }
    // Records box (not owned) as open for that kind and texts.
    void opened(const QString& kind, const QString& title, const QString& message, QObject* box);
    // The box was answered: it no longer blocks a new request.
    void answered(const QObject* box);
    int openCount() const;

private:
    struct Entry
    {
        QString kind;
        QString title;
        QString message;
        QPointer<QObject> box;
    };
    QList<Entry> m_open;
};
