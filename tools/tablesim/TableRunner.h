#pragma once

// Drives one DealerTable in real time: calls its step() when the delay it asked for has
// passed, divided by the speed factor, and tells table time (real time × speed).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

namespace tablesim {

class DealerTable;

class TableRunner : public QObject
{
    Q_OBJECT
public:
    TableRunner(std::unique_ptr<DealerTable> table, double speed, QObject* parent = nullptr);
    ~TableRunner() override;

    void start();
    DealerTable& table() { return *m_table; }
    qint64 tableNowMs() const;

private:
    void onTimeout();

    std::unique_ptr<DealerTable> m_table;
    double m_speed;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

} // namespace tablesim
