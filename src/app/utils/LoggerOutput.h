#pragma once
// Where the logger's lines go: a buffer written out kFlushIntervalMs after its
// first line, as soon as it holds kFlushBytes, after an urgent (error) line and
// at exit. A flood of lines then costs one write per interval instead of a write
// and a flush per line, and never holds up the event loop; every line is kept,
// in order. Any thread may write: the interval runs on the main thread, and a line
// written from another thread, or while there is no application object to run the
// interval, is written through at once. One lock covers the lines taken and the
// calls of the target, so the target gets whole lines in the order they were taken,
// and an urgent line is out when its call returns, whatever thread made it.
//
// A run of a short cycle of lines (one line repeated, or up to kMaxCycle lines
// in turn) is written once, then counted, not written: the count goes out as
// "(last line repeated N more times)" or "(last 2 lines repeated N more times)"
// right under the cycle, before the line that breaks the run, or at the next
// flush (interval, error line, exit). Lines of a repetition left unfinished are
// then written in full. A peer that repeats one message, or trickles one packet
// that logs up to kMaxCycle lines per loop turn, then grows the log by a few
// lines per interval, not by a line per message.
//
// Counting bends none of the rules above. An urgent line that is counted ends its
// run at once, with the count, so a log cut short after it (an abort) still shows
// every line before it and that it repeated; a flood of repeated errors therefore
// costs about a line per error. The buffer never holds more than kFlushBytes and a
// line, whatever is counted; only a count, a number, waits for its run to end where
// no interval can run.

#include "runtime/core/Clock.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <functional>
#include <memory>
#include <mutex>

class QString;

class LoggerOutput
{
public:
    static constexpr qint64 kFlushIntervalMs = 100;
    static constexpr qsizetype kFlushBytes = 256 * 1024;
    // The longest cycle of lines that is counted: a trickled packet of more pings
    // than this is already larger than the lines it logs. A line that breaks no run
    // is compared with at most this many recent ones.
    static constexpr int kMaxCycle = 64;

    // Receives whole buffers of lines; the default writes them to stderr. It is called
    // under the output's lock, one buffer at a time: it may log on its own thread, but
    // must not wait for another thread that logs.
    using Target = std::function<void(QByteArrayView bytes)>;

    // clock paces the interval. By default a real-time clock of the output's own,
    // not the installed one: a test's virtual time must not hold lines back.
    explicit LoggerOutput(rt::Clock* clock = nullptr);
    ~LoggerOutput();
    LoggerOutput(const LoggerOutput&) = delete;
    LoggerOutput& operator=(const LoggerOutput&) = delete;

    // Appends line and a line break, or counts it when it goes on a cycle of the
    // lines before it.
    void write(const QString& line, bool urgent);
    void flush();
    // Writes what waits to the old target, then sends later lines to target
    // (an empty target restores stderr).
    void setTarget(Target target);

private:
    // Appends line, or counts it on the run under way or on a new one.
    void take(const QString& line);
    // Writes out the buffer as it is, leaving a run under way to go on.
    void writeBuffer();
    void writeOut(QByteArrayView bytes);
    // Appends bytes, writing the buffer out once it reaches kFlushBytes.
    void add(const QByteArray& bytes);
    // Appends line in full and keeps it as the latest of the recent lines.
    void append(const QString& line);
    // The line written back steps before the next one (1: the last line written).
    const QString& recent(int back) const;
    // Starts a run when line goes on a cycle of the lines before it; false if none.
    bool startRun(const QString& line);
    // Ends the run under way: with count, the count of its whole repetitions (if
    // any) and the lines of an unfinished one; else all its lines in full. After a
    // count, a cycle is written in full again before it is counted again.
    void endRun(bool count);
    // Schedules the interval's flush unless one is due; false when it cannot run here.
    bool scheduleFlush();
    // On the thread of the application's event loop, the one that runs the interval
    // and may touch its task; false while there is no application object.
    static bool onLoopThread();

    // Guards all below, and the calls of the target. Recursive: a target that logs
    // comes back in on its own thread.
    std::recursive_mutex m_mutex;
    std::unique_ptr<rt::Clock> m_ownClock;
    rt::Clock* m_clock;
    rt::Clock::TaskId m_flushTask = 0;
    Target m_target;
    QByteArray m_buffer;
    // The last lines written in full, a ring; m_recentNext is where the next one goes.
    std::array<QString, kMaxCycle> m_recent;
    int m_recentCount = 0;
    int m_recentNext = 0;
    // The run under way: the cycle is the last m_cycle recent lines (0: no run),
    // and m_counted lines have repeated it since.
    int m_cycle = 0;
    qint64 m_counted = 0;
};
