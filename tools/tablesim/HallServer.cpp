/*
 * Accepts hall connections on the loopback interface and wraps them in HallClient objects. A
 * client is kept by id until it reports finished(), then taken out of the hash and deleted.
 */
#include "HallServer.h"

#include "HallClient.h"

#include <QLoggingCategory>
#include <QTcpSocket>

namespace tablesim {

Q_LOGGING_CATEGORY(lcHallServer, "tablesim.hall")

HallServer::HallServer(const Accounts& accounts, QObject* parent) : QObject(parent), m_accounts(accounts)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HallServer::onNewConnection);
}

HallServer::~HallServer() = default;

bool HallServer::listen(quint16 port, QString* error)
{
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = QStringLiteral("hall port %1: %2").arg(port).arg(m_server.errorString());
    return false;
}

void HallServer::onNewConnection()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied
    // here.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Clients that have not logged in yet count too: with 256 in the hash, the next socket is
        // dropped without a reply.
        if (m_clients.size() >= kMaxClients) {
            qCWarning(lcHallServer) << "refusing a hall client: already" << kMaxClients << "clients";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const int id = m_nextId++;
        auto* client = new HallClient(socket, id, m_accounts, m_loginTimeoutMs, this);
        m_clients.insert(id, client);
        // The signal comes from inside the client's own code, so the object is deleted later, from
        // the event loop.
        connect(client, &HallClient::finished, this, [this](int finishedId) {
            if (HallClient* c = m_clients.take(finishedId))
                c->deleteLater();
        });
        qCInfo(lcHallServer) << "hall client" << id << "connected";
    }
}

} // namespace tablesim
