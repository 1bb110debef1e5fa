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
    if (m_hasLastLine && line == m_lastLine) {
        // Its text is out (or waiting) already; the count follows with the next flush.
        ++m_repeats;
        scheduleFlush();
        return;
    }
    endRun();
    m_lastLine = line;
    m_hasLastLine = true;
    m_buffer += line.toUtf8();
    m_buffer += '\n';
    if (urgent || m_buffer.size() >= kFlushBytes || !scheduleFlush())
        flush();
}

void LoggerOutput::flush()
{
    if (m_flushTask) {
        m_clock->cancel(std::exchange(m_flushTask, 0));
    }
    if (m_repeats > 0)
        endRun();
    if (m_buffer.isEmpty())
        return;
    // Taken first: a target that logs must not see the same bytes again.
    const QByteArray bytes = std::exchange(m_buffer, {});
    writeOut(bytes);
}

void LoggerOutput::setTarget(Target target)
{
    flush();
    m_target = std::move(target);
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

void LoggerOutput::endRun()
{
    if (m_repeats > 0) {
        m_buffer += "(last line repeated " + QByteArray::number(m_repeats) +
                    (m_repeats == 1 ? " more time)\n" : " more times)\n");
    }
    m_repeats = 0;
    // After a count, the line is written in full again: each count sits under its line.
    m_hasLastLine = false;
    m_lastLine.clear();
}

bool LoggerOutput::scheduleFlush()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    if (!m_flushTask) {
        m_flushTask = m_clock->schedule(kFlushIntervalMs, nullptr, [this] {
            m_flushTask = 0;
            flush();
        });
    }
    return true;
}
