// NetConnection and NetStream against a scripted RTMP peer on 127.0.0.1 that
// answers the handshake (or not) and then stays silent: what close and teardown
// do to a worker blocked in a read.

#include "runtime/net/NetConnection.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/NetStream.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kHandshakeBytes = 1 + 1536;
// Well under the workers' read timeouts (10 s and 30 s): an interrupted read ends at once.
constexpr int kPromptMs = 3000;
constexpr int kNetworkWaitMs = 5000;

class RtmpPeer : public QObject
{
public:
    // What the peer sends once it has the client's C0+C1.
    QByteArray answer = QByteArray(1, '\3') + QByteArray(2 * 1536, '\0');
    bool answers = true;
    bool hangUpAfterAnswer = false;

    RtmpPeer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                auto received = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                    const bool before = received->size() >= kHandshakeBytes;
                    received->append(socket->readAll());
                    if (before || received->size() < kHandshakeBytes)
                        return;
                    ++handshakes;
                    if (!answers)
                        return;
                    socket->write(answer);
                    socket->flush();
                    if (hangUpAfterAnswer)
                        socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
            }
        });
    }
    QString url(const QString& app = QStringLiteral("live")) const
    {
        return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(app);
    }

    int connections = 0;
    int handshakes = 0;
    int disconnects = 0;

private:
    QTcpServer m_server;
};

class NetConnectionTest : public ::testing::Test
{
protected:
    void listen(rt::EventDispatcher& source, QStringList& codes)
    {
        source.addEventListener(rt::NetConnection::NET_STATUS, &m_context,
                                [&codes](rt::Event& e) { codes << e.as<rt::NetStatusEvent>()->code(); });
    }
    // Connects to the peer and waits for the verdict.
    bool connectTo(rt::NetConnection& connection, QStringList& codes)
    {
        connection.connect(peer.url());
        return QTest::qWaitFor([&] { return !codes.isEmpty(); }, kNetworkWaitMs) &&
               codes == QStringList{rt::NetConnection::CONNECT_SUCCESS};
    }

    QObject m_context;
    RtmpPeer peer;
};

TEST_F(NetConnectionTest, TheHandshakeDecidesSuccessOrFailure)
{
    struct Case
    {
        const char* name;
        QByteArray answer;
        bool hangUp;
        QString code;
    };
    const Case cases[] = {
        {"RTMP", QByteArray(1, '\3') + QByteArray(2 * 1536, '\0'), false, rt::NetConnection::CONNECT_SUCCESS},
        {"not RTMP", QByteArray(2 * 1536 + 1, 'H'), false, rt::NetConnection::CONNECT_FAILED},
        {"cut short", QByteArray(1, '\3') + QByteArray(100, '\0'), true, rt::NetConnection::CONNECT_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.answer = c.answer;
        peer.hangUpAfterAnswer = c.hangUp;
        rt::NetConnection connection;
        QStringList codes;
        listen(connection, codes);
        connection.connect(peer.url());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !codes.isEmpty(); }, kNetworkWaitMs));
        EXPECT_EQ(codes, QStringList{c.code});
        EXPECT_EQ(connection.connected(), c.code == rt::NetConnection::CONNECT_SUCCESS);
    }
}

TEST_F(NetConnectionTest, CloseDuringTheHandshakeInterruptsItAndReportsOnlyClosed)
{
    peer.answers = false;
    rt::NetConnection connection;
    QStringList codes;
    listen(connection, codes);
    connection.connect(peer.url());
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.handshakes == 1; }, kNetworkWaitMs));
    connection.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 1; }, kPromptMs));
    QTest::qWait(50);
    EXPECT_EQ(codes, QStringList{rt::NetConnection::CONNECT_CLOSED});
}

// The stream's worker blocks while the silent peer keeps the RTMP connect unanswered.
class BlockedStreamTest : public NetConnectionTest
{
protected:
    void SetUp() override
    {
        connection = std::make_unique<rt::NetConnection>();
        listen(*connection, connectionCodes);
        ASSERT_TRUE(connectTo(*connection, connectionCodes)) << connectionCodes.join(',').toStdString();
        stream = std::make_unique<rt::NetStream>(connection.get());
        listen(*stream, streamCodes);
        stream->play(QStringLiteral("main"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return peer.handshakes == 2; }, kNetworkWaitMs));
        QTest::qWait(50); // the worker now waits for the answer to its connect
        ASSERT_EQ(peer.disconnects, 1) << "only the connection's handshake has ended";
    }
    void TearDown() override
    {
        stream.reset();
        connection.reset();
    }

    std::unique_ptr<rt::NetConnection> connection;
    std::unique_ptr<rt::NetStream> stream;
    QStringList connectionCodes;
    QStringList streamCodes;
};

TEST_F(BlockedStreamTest, StreamCloseInterruptsTheBlockedRead)
{
    stream->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 2; }, kPromptMs));
    QTest::qWait(50);
    EXPECT_TRUE(streamCodes.isEmpty()) << streamCodes.join(',').toStdString();
    EXPECT_EQ(connectionCodes, QStringList{rt::NetConnection::CONNECT_SUCCESS});
}

TEST_F(BlockedStreamTest, PlayingAgainInterruptsTheEarlierPlay)
{
    stream->play(QStringLiteral("other"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 2; }, kPromptMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.handshakes == 3; }, kNetworkWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(peer.disconnects, 2) << "the new play goes on";
    EXPECT_TRUE(streamCodes.isEmpty()) << streamCodes.join(',').toStdString();
}

TEST_F(BlockedStreamTest, ConnectionCloseStopsItsStreams)
{
    connection->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 2; }, kPromptMs));
    QTest::qWait(50);
    EXPECT_TRUE(streamCodes.isEmpty()) << streamCodes.join(',').toStdString();
    EXPECT_EQ(connectionCodes.last(), rt::NetConnection::CONNECT_CLOSED);
}

TEST_F(BlockedStreamTest, DestroyingTheConnectionStopsItsStreams)
{
    connection.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 2; }, kPromptMs));
    EXPECT_EQ(stream->connection(), nullptr);
    QTest::qWait(50);
    EXPECT_TRUE(streamCodes.isEmpty()) << streamCodes.join(',').toStdString();
}

TEST_F(BlockedStreamTest, DestroyingTheStreamInterruptsItsWorker)
{
    stream.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.disconnects == 2; }, kPromptMs));
    QTest::qWait(50);
    EXPECT_TRUE(connection->connected());
}

} // namespace
