#include "LoggerOutput.h"

#include "runtime/core/SystemClock.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cstdio>
#include <utility>

LoggerOutput::LoggerOutput(rt::Clock* clock)
    : m_ownClock(clock ? nullptr : std::make_unique<rt::SystemClock>()),
      m_clock(clock ? clock : m_ownClock.get())
{}

LoggerOutput::~LoggerOutput()
{
    flush();
}

void LoggerOutput::write(const QString& line, bool urgent)
{
    const std::lock_guard lock(m_mutex);
    take(line);
    if (urgent)
        flush();
    else if (!scheduleFlush())
        // No interval runs here: the bytes go out now, a count waits for its run to end.
        writeBuffer();
}

void LoggerOutput::flush()
{
    const std::lock_guard lock(m_mutex);
    // The interval's timer belongs to the loop's thread. Elsewhere it stays due and
    // then finds less to write, or nothing.
    if (m_flushTask && onLoopThread())
        m_clock->cancel(std::exchange(m_flushTask, 0));
    if (m_cycle)
        endRun(true);
    writeBuffer();
}

void LoggerOutput::setTarget(Target target)
{
    const std::lock_guard lock(m_mutex);
    flush();
    m_target = std::move(target);
}

void LoggerOutput::take(const QString& line)
{
    if (m_cycle && line == recent(m_cycle - int(m_counted % m_cycle))) {
        // Its text is out (or waiting) already; the count follows with the next flush.
        ++m_counted;
        return;
    }
    if (startRun(line))
        return;
    if (m_cycle) {
        endRun(true);
        if (startRun(line))
            return;
    }
    append(line);
}

void LoggerOutput::writeBuffer()
{
    if (m_buffer.isEmpty())
        return;
    // Taken first: a target that logs must not see the same bytes again.
    const QByteArray bytes = std::exchange(m_buffer, {});
    writeOut(bytes);
}

void LoggerOutput::writeOut(QByteArrayView bytes)
{
    if (m_target) {
        m_target(bytes);
        return;
    }
    std::fwrite(bytes.data(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void LoggerOutput::add(const QByteArray& bytes)
{
    m_buffer += bytes;
    // Even in the middle of a run: a count is held as a number, never as bytes.
    if (m_buffer.size() >= kFlushBytes)
        writeBuffer();
}

void LoggerOutput::append(const QString& line)
{
    m_recent[size_t(m_recentNext)] = line;
    m_recentNext = (m_recentNext + 1) % kMaxCycle;
    m_recentCount = qMin(m_recentCount + 1, kMaxCycle);
    add(line.toUtf8() + '\n');
}

const QString& LoggerOutput::recent(int back) const
{
    return m_recent[size_t((m_recentNext - back + kMaxCycle) % kMaxCycle)];
}

bool LoggerOutput::startRun(const QString& line)
{
    // The counted lines of the run under way belong to the cycle too, when they
    // fit in it: a cycle with a repeated line in it ("data", "ping", "ping", "ping").
    // They are written in full then, so the whole cycle stands above its count.
    const int counted = int(qMin<qint64>(m_counted, kMaxCycle));
    for (int cycle = counted + 1; cycle <= qMin(kMaxCycle, counted + m_recentCount); ++cycle) {
        if (line == recent(cycle - counted)) {
            if (m_cycle)
                endRun(false);
            m_cycle = cycle;
            m_counted = 1;
            return true;
        }
    }
    return false;
}

void LoggerOutput::endRun(bool count)
{
    const int cycle = std::exchange(m_cycle, 0);
    const qint64 repeats = count ? m_counted / cycle : 0;
    const int unwritten = int(m_counted - repeats * cycle);
    m_counted = 0;
    // Taken before the recent lines change: the cycle's first lines, in order.
    std::array<QString, kMaxCycle - 1> rest;
    for (int i = 0; i < unwritten; ++i)
        rest[size_t(i)] = recent(cycle - i % cycle);
    if (repeats > 0) {
        // Each count sits right under its cycle: the next count needs the lines written anew.
        m_recentCount = 0;
        add((cycle == 1 ? QByteArray("(last line") : "(last " + QByteArray::number(cycle) + " lines") +
            " repeated " + QByteArray::number(repeats) + (repeats == 1 ? " more time)\n" : " more times)\n"));
    }
    for (int i = 0; i < unwritten; ++i)
        append(rest[size_t(i)]);
}

bool LoggerOutput::scheduleFlush()
{
    if (!onLoopThread())
        return false;
    if (!m_flushTask) {
        m_flushTask = m_clock->schedule(kFlushIntervalMs, nullptr, [this] {
            const std::lock_guard lock(m_mutex);
            m_flushTask = 0;
            flush();
        });
    }
    return true;
}

bool LoggerOutput::onLoopThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
