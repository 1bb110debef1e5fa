#pragma once
// A scripted game server for connection tests: listens on 127.0.0.1 (a free
// port), accepts the client, checks the exact bytes the client sends and sends
// scripted bytes split at chosen offsets. Given the client's socket, it sends one
// chunk, waits until the client has taken it in its data events, then the next,
// so every chunk arrives as its own data event. Waits use QTest::qWaitFor.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

class QTcpServer;
class QTcpSocket;

namespace rt {
class Socket;
}

class ScriptedPeer : public QObject
{
public:
    static constexpr int kWaitMs = 5000;

    ScriptedPeer();
    ~ScriptedPeer() override;

    quint16 port() const { return m_port; }
    // Connections accepted so far (a reconnect is a new one).
    int connectionCount() const { return m_connections; }
    // Waits until at least count connections have been accepted.
    bool waitForConnections(int count, int timeoutMs = kWaitMs);

    // Waits until bytes.size() unchecked bytes have arrived and compares them with
    // bytes, consuming them.
    ::testing::AssertionResult expect(const QByteArray& bytes, int timeoutMs = kWaitMs);
    // Waits a moment and reports whether the client sent nothing unchecked.
    ::testing::AssertionResult expectNothing(int waitMs = 50);
    QByteArray unchecked() const { return m_received; }

    // Sends bytes cut at the given offsets (ascending, inside the data). With a
    // client socket, waits after each chunk until the client has received it.
    bool send(const QByteArray& bytes, const QList<qsizetype>& splitAt = {}, rt::Socket* client = nullptr,
              int timeoutMs = kWaitMs);
    // The server closes the current connection; the client sees "close".
    void closeClient();
    // Stops listening, so the next connect attempt is refused.
    void stopListening();
    bool clientConnected() const;

private:
    void onNewConnection();

    QTcpServer* m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_received;
    quint16 m_port = 0;
    int m_connections = 0;
};
