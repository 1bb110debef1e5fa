/*
 * Connects room clients with the dealer tables. New sockets become RoomClient objects, which call
 * back into login(), enter(), bet() and the other commands as they decode them. Which table a
 * client sits at is recorded in the client as a label, and tableOf() turns it back into a runner.
 * Packets from the tables return through deliver(), which finds the client by its seat id.
 */
#include "RoomServer.h"

#include "Accounts.h"
#include "DealerTable.h"
#include "RoomClient.h"
#include "TableRunner.h"

#include <QLoggingCategory>
#include <QTcpSocket>

namespace tablesim {

Q_LOGGING_CATEGORY(lcRoom, "tablesim.room")

RoomServer::RoomServer(Accounts& accounts, AccountTerms terms, RoomInfo room, QObject* parent)
    : QObject(parent), m_accounts(accounts), m_terms(std::move(terms)), m_room(std::move(room))
{
    connect(&m_server, &QTcpServer::newConnection, this, &RoomServer::onNewConnection);
}

RoomServer::~RoomServer() = default;

// The runner is not owned and must stay valid while the room uses it. Its table needs a label that
// is not empty and not used by another table, because tableOf() searches by label.
void RoomServer::addTable(TableRunner* runner)
{
    m_tables.append(runner);
}

bool RoomServer::listen(quint16 port, QString* error)
{
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = QStringLiteral("room port %1: %2").arg(port).arg(m_server.errorString());
    return false;
}

void RoomServer::onNewConnection()
{
    // Takes every waiting socket, as one signal may announce several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (m_clients.size() >= kMaxClients) {
            qCWarning(lcRoom) << "refusing a room client: already" << kMaxClients << "clients";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The id is also the client's seat id at the tables, so it must differ between connected
        // clients.
        const int id = m_nextId++;
        auto* client = new RoomClient(socket, id, *this, m_loginTimeoutMs, this);
        m_clients.insert(id, client);
        connect(client, &PeerConnection::finished, this, &RoomServer::onFinished);
        qCInfo(lcRoom) << "room client" << id << "connected";
    }
}

void RoomServer::onFinished(int id)
{
    // Taken out before the seat is given up, so that a packet delivered to this seat during
    // unseat() finds no client and is dropped.
    RoomClient* client = m_clients.take(id);
    if (!client)
        return;
    if (TableRunner* runner = tableOf(*client))
        runner->table().unseat(id);
    // The client is still emitting finished() at this point, so it cannot be deleted directly.
    client->deleteLater();
}

void RoomServer::deliver(int seatId, const QByteArray& packet)
{
    // A seat without a connected client is skipped silently, so a table may deliver without
    // checking first.
    if (RoomClient* client = m_clients.value(seatId))
        client->send(packet);
}

bool RoomServer::login(RoomClient& client, const QString& name, const QByteArray& digest)
{
    const int code = m_accounts.roomLogin(name, digest);
    // Sent for acceptance and refusal alike, and before the close below, which would make send()
    // drop it. The flush then lets the refusal code reach the client.
    client.send(ServerPackets::roomLoginReply(code, m_accounts.find(name), m_terms, m_room));
    if (code != Accounts::kLoginAccepted) {
        client.closeWithReason(QStringLiteral("room login of %1 refused with %2").arg(name).arg(code), true);
        return false;
    }
    qCInfo(lcRoom).noquote() << "room client" << client.id() << "logged in as" << name;
    return true;
}

void RoomServer::enter(RoomClient& client, const QString& gameId, const QString& serverId,
                       const QString& deskId)
{
    TableRunner* target = nullptr;
    for (TableRunner* runner : std::as_const(m_tables)) {
        // The three ids must all match; a request that fits only in part ends the connection
        // below.
        const TableSetup& setup = runner->table().setup();
        if (setup.gameId == gameId && setup.serverId == serverId && setup.deskId == deskId)
            target = runner;
    }
    if (!target) {
        client.closeWithReason(QStringLiteral("no table %1/%2/%3").arg(gameId, serverId, deskId));
        return;
    }
    // The old seat is given up only once the new table is known. Entering the same table again
    // skips this step and goes straight to seat().
    if (TableRunner* current = tableOf(client); current && current != target)
        current->table().unseat(client.id());
    // This must change together with the seat: with the old label left in place, later bets would
    // still go to the old table.
    client.setTableLabel(target->table().setup().label);
    qCInfo(lcRoom).noquote() << "room client" << client.id() << "entered table" << client.tableLabel();
    target->table().seat(client.id(), client.account());
}

void RoomServer::leave(RoomClient& client)
{
    if (TableRunner* runner = tableOf(client))
        runner->table().unseat(client.id());
    // Cleared even when no table was found. The client stays connected and may enter a table
    // again, while its bets are refused until then.
    client.setTableLabel(QString());
}

void RoomServer::bet(RoomClient& client, int areaCode, qint64 amount)
{
    TableRunner* runner = tableOf(client);
    // Without a table the bet is answered here as if betting had stopped. The reply repeats the
    // amount and the area and carries the unchanged balance, or 0 if the account is not found.
    if (!runner) {
        const Account* account = m_accounts.find(client.account());
        client.send(ServerPackets::betResult(BetBook::kBettingStopped, account ? account->balance : 0, amount,
                                             areaCode));
        return;
    }
    runner->table().bet(client.id(), areaCode, amount);
}

void RoomServer::clearAll(RoomClient& client)
{
    TableRunner* runner = tableOf(client);
    // The same pattern as in bet(): the client gets a refusal with its current balance, not
    // silence.
    if (!runner) {
        const Account* account = m_accounts.find(client.account());
        client.send(
            ServerPackets::clearAllResult(BetBook::kClearAfterBetting, account ? account->balance : 0));
        return;
    }
    // The time comes from the table's own runner, so that the table judges the request by its own
    // clock.
    runner->table().clearAll(client.id(), runner->tableNowMs());
}

void RoomServer::heartbeat(RoomClient& client)
{
    client.send(ServerPackets::ping());
}

TableRunner* RoomServer::tableOf(const RoomClient& client) const
{
    // An empty label means the client is at no table, so it must not be compared with the tables'
    // labels.
    if (client.tableLabel().isEmpty())
        return nullptr;
    for (TableRunner* runner : m_tables)
        if (runner->table().setup().label == client.tableLabel())
            return runner;
    return nullptr;
}

} // namespace tablesim
