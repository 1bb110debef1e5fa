#pragma once
// Captures the logger's lines for the lifetime of the object.

#include "utils/Logger.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

class LogCapture
{
public:
    LogCapture()
    {
        Logger::setSink([this](const QString& line) { lines << line; });
    }
    ~LogCapture() { Logger::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const QString& text) const
    {
        for (const QString& l : lines) {
            if (l.contains(text))
                return true;
        }
        return false;
    }

    QStringList lines;
};

// Appends to lines the lines that bytes, written after them, stand for: each
// "(last line repeated N more times)" or "(last P lines repeated N more times)" replaced
// by the N repetitions of the P lines above it that it counts, which may be in lines.
// A log read one write at a time thus shows what was out after each write.
inline void expandLogInto(QList<QByteArray>& lines, const QByteArray& bytes)
{
    static const QRegularExpression kCount(
        QStringLiteral(R"(^\(last (?:line|(\d+) lines) repeated (\d+) more times?\)$)"));
    QList<QByteArray> written = bytes.split('\n');
    if (!written.isEmpty() && written.last().isEmpty())
        written.removeLast();
    for (const QByteArray& l : written) {
        const QRegularExpressionMatch count =
            l.startsWith("(last ") ? kCount.match(QString::fromUtf8(l)) : QRegularExpressionMatch();
        if (!count.hasMatch()) {
            lines << l;
            continue;
        }
        const qsizetype period = count.captured(1).isEmpty() ? 1 : count.captured(1).toLongLong();
        const QList<QByteArray> cycle = lines.mid(lines.size() - period);
        for (qint64 n = count.captured(2).toLongLong(); n > 0; --n)
            lines << cycle;
    }
}

// The lines a written log stands for, its counts expanded (expandLogInto).
inline QList<QByteArray> expandedLog(const QByteArray& log)
{
    QList<QByteArray> lines;
    expandLogInto(lines, log);
    return lines;
}

// How many times line was logged in log (written output), counting its repetitions.
inline qint64 loggedTimes(const QByteArray& log, const QByteArray& line)
{
    return expandedLog(log).count(line);
}
