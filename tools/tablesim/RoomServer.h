#pragma once

// The room: listens for room clients, logs them in (account block and room data block),
// seats them at the tables they enter and passes their bets on. Tables deliver their
// packets to seats through deliver(); a seat id is the client's connection id.

#include "PeerConnection.h"
#include "ServerPackets.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>

namespace tablesim {

class Accounts;
class RoomClient;
class TableRunner;

class RoomServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxClients = 256;

    RoomServer(Accounts& accounts, AccountTerms terms, RoomInfo room, QObject* parent = nullptr);
    ~RoomServer() override;

    void addTable(TableRunner* runner);
    bool listen(quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    void setLoginTimeoutMs(int ms) { m_loginTimeoutMs = ms; }
    int clientCount() const { return int(m_clients.size()); }

    void deliver(int seatId, const QByteArray& packet);

    // Called by the clients as their commands arrive. login returns whether it was accepted.
    bool login(RoomClient& client, const QString& name, const QByteArray& digest);
    void enter(RoomClient& client, const QString& gameId, const QString& serverId, const QString& deskId);
    void leave(RoomClient& client);
    void bet(RoomClient& client, int areaCode, qint64 amount);
    void clearAll(RoomClient& client);
    void heartbeat(RoomClient& client);

private:
    void onNewConnection();
    void onFinished(int id);
    TableRunner* tableOf(const RoomClient& client) const;

    Accounts& m_accounts;
    AccountTerms m_terms;
    RoomInfo m_room;
    QTcpServer m_server;
    QHash<int, RoomClient*> m_clients;
    QList<TableRunner*> m_tables;
    int m_nextId = 1;
    int m_loginTimeoutMs = PeerConnection::kLoginTimeoutMs;
};

} // namespace tablesim
