/*
 * Keeps a dealer going with a single-shot timer that each timeout arms again, because the next
 * delay is known only after step() has returned.
 */
#include "TableRunner.h"

#include "DealerTable.h"

#include <algorithm>
#include <cmath>

namespace tablesim {

TableRunner::TableRunner(std::unique_ptr<DealerTable> table, double speed, QObject* parent)
    : QObject(parent), m_table(std::move(table)), m_speed(speed)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TableRunner::onTimeout);
}

// Defined here, where DealerTable is complete, as the unique_ptr needs to delete it.
TableRunner::~TableRunner() = default;

void TableRunner::start()
{
    m_elapsed.start();
    onTimeout();
}

qint64 TableRunner::tableNowMs() const
{
    return qint64(double(m_elapsed.elapsed()) * m_speed);
}

void TableRunner::onTimeout()
{
    const int delayMs = m_table->step();
    // At speed 10 a 2000 ms step waits 200 ms; the minimum of 1 ms keeps high speeds from giving a
    // zero delay.
    m_timer.start(std::max(1, int(std::lround(delayMs / m_speed))));
}

} // namespace tablesim
