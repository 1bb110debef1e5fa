/*
 * Holds the listening socket, the connected clients by id and the settings handed to new clients.
 */
#pragma once

// The hall: listens for hall clients on 127.0.0.1 and keeps at most kMaxClients of them.

#include "PeerConnection.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>

namespace tablesim {

class Accounts;
class HallClient;

class HallServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxClients = 256;

    explicit HallServer(const Accounts& accounts, QObject* parent = nullptr);
    ~HallServer() override;

    bool listen(quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    // Applies to clients that connect afterwards; those already connected keep the time they were
    // created with.
    void setLoginTimeoutMs(int ms) { m_loginTimeoutMs = ms; }
    int clientCount() const { return int(m_clients.size()); }

private:
    void onNewConnection();

    // Not owned. The clients are given the same object, so it must outlive them as well.
    const Accounts& m_accounts;
    QTcpServer m_server;
    QHash<int, HallClient*> m_clients;
    int m_nextId = 1;
    int m_loginTimeoutMs = PeerConnection::kLoginTimeoutMs;
};

} // namespace tablesim
