/*
 * Plays the server side of a TCP connection in the test's own thread. Arriving bytes collect in
 * m_received through readyRead, and expect() checks and removes them from the front. The waits run
 * the event loop, which is what lets connections and data arrive meanwhile. One client is current
 * at a time, and a new connection replaces it and empties the buffer.
 */
#include "ScriptedPeer.h"

#include "runtime/core/Event.h"
#include "runtime/net/Socket.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

ScriptedPeer::ScriptedPeer() : m_server(new QTcpServer(this))
{
    QObject::connect(m_server, &QTcpServer::newConnection, this, &ScriptedPeer::onNewConnection);
    // Port 0 lets the system choose a free port, so the number can be read only after listening
    // has begun.
    m_server->listen(QHostAddress::LocalHost, 0);
    m_port = m_server->serverPort();
}

ScriptedPeer::~ScriptedPeer() = default;

void ScriptedPeer::onNewConnection()
{
    // Several connections may be pending at one signal, so the queue is emptied; the last one
    // becomes the current client.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        if (m_client)
            m_client->abort();
        m_client = socket;
        m_received.clear();
        ++m_connections;
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Data from a replaced connection must not mix with that of the current one.
            if (socket == m_client)
                m_received.append(socket->readAll());
        });
    }
}

bool ScriptedPeer::waitForConnections(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_connections >= count; }, timeoutMs);
}

::testing::AssertionResult ScriptedPeer::expect(const QByteArray& bytes, int timeoutMs)
{
    const bool arrived = QTest::qWaitFor([&] { return m_received.size() >= bytes.size(); }, timeoutMs);
    if (!arrived && m_received.size() < bytes.size())
        return ::testing::AssertionFailure() << "client sent only " << m_received.toHex(' ').constData()
                                             << ", expected " << bytes.toHex(' ').constData();
    // Only the front is compared. If 6 bytes are there and 4 are expected, the other 2 stay for
    // the next check. A mismatch removes nothing.
    const QByteArray got = m_received.left(bytes.size());
    if (got != bytes) {
        return ::testing::AssertionFailure() << "client sent " << m_received.toHex(' ').constData()
                                             << ", expected " << bytes.toHex(' ').constData();
    }
    m_received.remove(0, bytes.size());
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScriptedPeer::expectNothing(int waitMs)
{
    QTest::qWait(waitMs);
    if (!m_received.isEmpty())
        return ::testing::AssertionFailure() << "client sent " << m_received.toHex(' ').constData();
    return ::testing::AssertionSuccess();
}

bool ScriptedPeer::send(const QByteArray& bytes, const QList<qsizetype>& splitAt, rt::Socket* client,
                        int timeoutMs)
{
    if (!m_client)
        return false;
    QList<qsizetype> cuts = splitAt;
    // The end of the data is the last cut: 10 bytes cut at 3 and 7 go out as chunks of 3, 4 and 3.
    cuts.append(bytes.size());
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        // Skips cuts that are repeated, out of order or beyond the data, so no empty chunk is sent
        // and waited for.
        if (cut <= from || cut > bytes.size())
            continue;
        const QByteArray chunk = bytes.mid(from, cut - from);
        from = cut;
        qsizetype delivered = 0;
        // Declared after delivered, so it is destroyed before the counter that the listener writes
        // to.
        QObject context;
        if (client) {
            client->addEventListener(rt::Socket::SOCKET_DATA, &context, [&delivered](rt::Event& e) {
                delivered += qsizetype(e.data.toDouble());
            });
        }
        m_client->write(chunk);
        m_client->flush();
        if (client && !QTest::qWaitFor([&] { return delivered >= chunk.size(); }, timeoutMs))
            return false;
    }
    return true;
}

void ScriptedPeer::closeClient()
{
    if (m_client) {
        // Unlike abort(), this lets bytes still waiting to be written go out before the connection
        // closes.
        m_client->disconnectFromHost();
        m_client = nullptr;
    }
}

void ScriptedPeer::stopListening()
{
    m_server->close();
}

bool ScriptedPeer::clientConnected() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}
