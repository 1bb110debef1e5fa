#pragma once
// Captures the logger's lines for the lifetime of the object.

#include "utils/Logger.h"

#include <QByteArray>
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

// How many times line was logged in log (written output), counting the
// "(last line repeated N more times)" that follow it.
inline qint64 loggedTimes(const QByteArray& log, const QByteArray& line)
{
    static const QByteArray kRepeated = "(last line repeated ";
    qint64 times = 0;
    bool after = false;
    for (const QByteArray& l : log.split('\n')) {
        if (l == line) {
            ++times;
            after = true;
        } else if (after && l.startsWith(kRepeated)) {
            times += l.mid(kRepeated.size()).split(' ').value(0).toLongLong();
        } else {
            after = false;
        }
    }
    return times;
}
