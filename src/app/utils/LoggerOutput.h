#pragma once
// Where the logger's lines go: a buffer written out kFlushIntervalMs after its
// first line, as soon as it holds kFlushBytes, after an urgent (error) line and
// at exit. A flood of lines then costs one write per interval instead of a write
// and a flush per line, and never holds up the event loop; every line is kept,
// in order. Main thread; a line written from another thread, or while there is
// no application object to run the interval, is written through at once.
//
// A line equal to the one before it is counted, not written: the count goes out
// as "(last line repeated N more times)" before the next different line, or at the
// next flush (interval, error line, exit). A peer that repeats one message then
// grows the log by a couple of lines per interval, not by a line per message.

#include "runtime/core/Clock.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>

class QString;

class LoggerOutput
{
public:
    static constexpr qint64 kFlushIntervalMs = 100;
    static constexpr qsizetype kFlushBytes = 256 * 1024;

    // Receives whole buffers of lines; the default writes them to stderr.
    using Target = std::function<void(QByteArrayView bytes)>;

    // clock paces the interval. By default a real-time clock of the output's own,
    // not the installed one: a test's virtual time must not hold lines back.
    explicit LoggerOutput(rt::Clock* clock = nullptr);
    ~LoggerOutput();
    LoggerOutput(const LoggerOutput&) = delete;
    LoggerOutput& operator=(const LoggerOutput&) = delete;

    // Appends line and a line break, or counts it when it repeats the line before.
    void write(const QString& line, bool urgent);
    void flush();
    // Writes what waits to the old target, then sends later lines to target
    // (an empty target restores stderr).
    void setTarget(Target target);

private:
    void writeOut(QByteArrayView bytes);
    // Appends the count of repeats of the last line, if any, and starts a new run.
    void endRun();
    // Schedules the interval's flush unless one is due; false when it cannot run here.
    bool scheduleFlush();

    std::unique_ptr<rt::Clock> m_ownClock;
    rt::Clock* m_clock;
    rt::Clock::TaskId m_flushTask = 0;
    Target m_target;
    QByteArray m_buffer;
    QString m_lastLine;
    bool m_hasLastLine = false;
    qint64 m_repeats = 0;
};
