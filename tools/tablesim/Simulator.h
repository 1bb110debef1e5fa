#pragma once

// The whole simulator: accounts, the ten tables A to J with their dealers, the room, the
// hall and the web service, wired together and started on 127.0.0.1.

#include "Accounts.h"
#include "SimulatorOptions.h"
#include "TableSetup.h"

#include <QObject>

#include <memory>
#include <vector>

namespace tablesim {

class HallServer;
class RoomServer;
class TableRunner;
class WebServer;

class Simulator : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTables = 10;

    explicit Simulator(SimulatorOptions options, QObject* parent = nullptr);
    ~Simulator() override;

    // Loads the accounts, listens on every port and starts the dealers.
    // Returns an error text, or an empty string when everything runs.
    QString start();
    // What the simulator serves and where, for the start-up output.
    QString startupText() const;

    static QList<TableSetup> defaultTables();
    static QString defaultAccountsFile();

    quint64 seed() const { return m_seed; }
    quint16 httpPort() const;
    quint16 hallPort() const;
    quint16 roomPort() const;
    Accounts& accounts() { return m_accounts; }
    TableRunner* table(const QString& label) const;
    const SimulatorOptions& options() const { return m_options; }

private:
    SimulatorOptions m_options;
    quint64 m_seed;
    QString m_accountsFile;
    Accounts m_accounts;
    QList<TableSetup> m_tables;
    std::vector<TableRunner*> m_runners; // children of this object
    RoomServer* m_room = nullptr;
    HallServer* m_hall = nullptr;
    WebServer* m_web = nullptr;
};

} // namespace tablesim
