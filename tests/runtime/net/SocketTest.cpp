/*
 * Drives a socket class against a real local TCP server and checks the exact sequence of events it
 * raises. The fixture opens the server and attaches a recorder before a test connects, and tests
 * then wait for an event, act on the accepted peer and compare the recorded types. Connecting,
 * data, orderly close, reset, refusal and bad ports run over the network. The last two tests need
 * no server: they mark the socket as connected and feed bytes straight in, which makes the split
 * into events predictable.
 */
#include "runtime/net/Socket.h"
#include "runtime/core/Event.h"
#include "runtime/net/EOFError.h"
#include "runtime/net/IOError.h"

#include "support/EventRecorder.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace {

const QStringList kAllEvents = {rt::Socket::CONNECT, rt::Socket::CLOSE, rt::Socket::IO_ERROR,
                                rt::Socket::SOCKET_DATA};

// Waits for a real network event (never for a timer).
bool waitFor(const EventRecorder& rec, const QString& type, int count = 1)
{
    // qWaitFor keeps the event loop running until the count is reached or 5 seconds pass. The test
    // is "at least", so surplus events do not fail here; the later comparison of types catches
    // them.
    return QTest::qWaitFor([&] { return rec.count(type) >= count; }, 5000);
}

class SocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No port is given, so the system picks a free one and tests ask serverPort() for it.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        rec.listen(socket, kAllEvents);
    }
    QTcpSocket* accept()
    {
        if (!server.hasPendingConnections())
            server.waitForNewConnection(5000);
        // Gives null when no client arrived in time. The server owns the returned socket, so tests
        // do not delete it.
        return server.nextPendingConnection();
    }

    QTcpServer server;
    // Members are destroyed in reverse order: the recorder first, then the socket, then the server
    // with its accepted peers.
    rt::Socket socket;
    EventRecorder rec;
};

TEST_F(SocketTest, ConnectsReadsAndWrites)
{
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(waitFor(rec, rt::Socket::CONNECT));
    QTcpSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(socket.connected());

    socket.writeShort(1);
    socket.writeInt(7);
    EXPECT_EQ(peer->bytesAvailable(), 0);
    socket.flush();
    // A short takes 2 bytes and an int 4, hence 6. Both go out with the high byte first: 1 as
    // 0001, then 7 as 00000007.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() >= 6; }, 5000));
    EXPECT_EQ(peer->readAll().toHex(), QByteArray("000100000007"));

    peer->write(QByteArray::fromHex("00030102"));
    ASSERT_TRUE(waitFor(rec, rt::Socket::SOCKET_DATA));
    EXPECT_EQ(socket.bytesAvailable(), 4);
    EXPECT_EQ(socket.readShort(), 3);
    // After the short, 01 02 remain, too few for a 4-byte int. The failed read must consume
    // nothing, so 2 bytes are still available afterwards.
    EXPECT_THROW(socket.readInt(), rt::EOFError);
    EXPECT_EQ(socket.bytesAvailable(), 2);
}

TEST_F(SocketTest, CloseOnlyWhenThePeerCloses)
{
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(waitFor(rec, rt::Socket::CONNECT));
    QTcpSocket* peer = accept();
    peer->write("ab");
    peer->flush();
    peer->disconnectFromHost();
    ASSERT_TRUE(waitFor(rec, rt::Socket::CLOSE));
    // Data sent before the close arrives first.
    EXPECT_EQ(rec.types(), (QStringList{"connect", "socketData", "close"}));
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, APeerResetIsAClose)
{
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(waitFor(rec, rt::Socket::CONNECT));
    QTcpSocket* peer = accept();
    // Linger 0: closing sends a reset instead of an orderly end.
    const linger abortive{1, 0};
    // The option has to be set while the descriptor is open, so it comes before abort().
    ASSERT_EQ(setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive),
              0);
    peer->abort();
    ASSERT_TRUE(waitFor(rec, rt::Socket::CLOSE));
    // Leaves time for a stray ioError after the close to be recorded.
    QTest::qWait(20);
    EXPECT_EQ(rec.types(), (QStringList{"connect", "close"}));
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, ClosingOurselvesRaisesNothing)
{
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(waitFor(rec, rt::Socket::CONNECT));
    accept();
    socket.close();
    QTest::qWait(50);
    EXPECT_EQ(rec.types(), (QStringList{"connect"}));
    EXPECT_THROW(socket.writeShort(1), rt::IOError);
}

TEST_F(SocketTest, RefusedConnectionIsAnIoError)
{
    // Read before close(), because a server that no longer listens reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(waitFor(rec, rt::Socket::IO_ERROR));
    EXPECT_EQ(rec.types(), (QStringList{"ioError"}));
}

TEST_F(SocketTest, MadeWithAHostItConnectsAtOnce)
{
    rt::Socket connecting("127.0.0.1", server.serverPort());
    EventRecorder events;
    // The constructor has already begun connecting, yet listening now is early enough because the
    // outcome arrives through the event loop.
    events.listen(connecting, kAllEvents);
    ASSERT_TRUE(waitFor(events, rt::Socket::CONNECT));
    EXPECT_NE(accept(), nullptr);

    // The two values just outside the valid range 1 to 65535. The error must come after
    // construction, or a listener added here would miss it.
    for (int port : {0, 65536}) {
        rt::Socket bad("127.0.0.1", port);
        EventRecorder badEvents;
        badEvents.listen(bad, kAllEvents);
        ASSERT_TRUE(waitFor(badEvents, rt::Socket::IO_ERROR)) << port;
        EXPECT_EQ(badEvents.types(), QStringList{"ioError"}) << port;
    }

    // A null host means no connection attempt, so port 0 raises no error here.
    rt::Socket idle(QString(), 0);
    EventRecorder idleEvents;
    idleEvents.listen(idle, kAllEvents);
    QTest::qWait(20);
    EXPECT_TRUE(idleEvents.types().isEmpty());
    EXPECT_FALSE(idle.connected());
}

TEST(SocketDelivery, LargeBurstsArriveInEventsOfAtMost64K)
{
    rt::Socket socket;
    socket.setConnectedForTesting(true);
    QObject owner;
    QList<qsizetype> sizes;
    socket.addEventListener(rt::Socket::SOCKET_DATA, &owner, [&](rt::Event&) {
        sizes << socket.bytesAvailable();
        socket.readBytes(*std::make_unique<rt::ByteArray>(), 0, socket.bytesAvailable());
    });
    // Events are raised inside this call; no wait follows. The listener empties the buffer at each
    // event, so the recorded sizes are the portions: 65536, 65536 and 18928.
    socket.feedForTesting(QByteArray(150000, 'x'));
    EXPECT_EQ(sizes, (QList<qsizetype>{65536, 65536, 150000 - 2 * 65536}));
}

TEST(SocketDelivery, UnreadBytesWaitForTheNextEvent)
{
    rt::Socket socket;
    socket.setConnectedForTesting(true);
    QObject owner;
    QList<int> reads;
    socket.addEventListener(rt::Socket::SOCKET_DATA, &owner, [&](rt::Event&) {
        while (socket.bytesAvailable() >= 2)
            reads << socket.readShort();
    });
    // 00 01 gives the short 1 and leaves a lone 00. The next feed adds 02, and the pair reads as
    // 2.
    socket.feedForTesting(QByteArray::fromHex("000100"));
    socket.feedForTesting(QByteArray::fromHex("02"));
    EXPECT_EQ(reads, (QList<int>{1, 2}));
    socket.writeShort(9);
    socket.flush();
    EXPECT_EQ(socket.takeSentForTesting().toHex(), QByteArray("0009"));
}

} // namespace
