#pragma once
// Keeps the application's exit and ask-exit boxes from stacking up: a request for
// a box of the same kind, title and message as one still open is dropped (the
// server's game-over repeated, BACK held down). Boxes with other texts stack as
// before. A box counts as open until it is answered or destroyed. Main thread only.

#include <QList>
#include <QPointer>
#include <QString>

class ExitBoxGuard
{
public:
    enum class Kind { Exit, AskExit };

    bool isOpen(Kind kind, const QString& title, const QString& message) const;
    // Records box (not owned) as open for that kind and texts.
    void opened(Kind kind, const QString& title, const QString& message, QObject* box);
    // The box was answered: it no longer blocks a new request.
    void answered(const QObject* box);
    int openCount() const;

private:
    struct Entry
    {
        Kind kind;
        QString title;
        QString message;
        QPointer<QObject> box;
    };
    QList<Entry> m_open;
};
