// The hall and room close a client that does not log in within its login time, and
// leave a logged-in client alone however long it stays.

#include "Accounts.h"
#include "HallServer.h"
#include "RoomServer.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tablesim;

namespace {

constexpr int kLoginTimeoutMs = 200;
constexpr int kWaitMs = 10000;

QByteArray wireString(const QByteArray& utf8)
{
    return QByteArray(1, char(utf8.size() >> 8)) + char(utf8.size() & 0xFF) + utf8;
}

std::unique_ptr<QTcpSocket> connectTo(quint16 port, const QByteArray& send)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket->waitForConnected(kWaitMs));
    socket->write(send);
    socket->flush();
    return socket;
}

bool connected(const QTcpSocket& s)
{
    return s.state() == QAbstractSocket::ConnectedState;
}

TEST(PeerConnection, ClientsThatDoNotLogInInTimeAreClosed)
{
    Accounts accounts;
    ASSERT_EQ(accounts.loadText(QStringLiteral("demo pw 100\n")), QString());
    HallServer hall(accounts);
    RoomServer room(accounts, AccountTerms{}, RoomInfo{});
    hall.setLoginTimeoutMs(kLoginTimeoutMs);
    room.setLoginTimeoutMs(kLoginTimeoutMs);
    QString error;
    ASSERT_TRUE(hall.listen(0, &error)) << error.toStdString();
    ASSERT_TRUE(room.listen(0, &error)) << error.toStdString();

    // Logged in first, so their login time runs out before the others'.
    const QByteArray login = wireString("demo") + wireString(Accounts::digestOf(QStringLiteral("pw")));
    auto hallIn = connectTo(hall.port(), login);
    auto roomIn = connectTo(room.port(), QByteArray::fromHex("0001") + login);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hallIn->bytesAvailable() >= 1 && roomIn->bytesAvailable() >= 1; }, kWaitMs));
    EXPECT_EQ(hallIn->read(1), QByteArray::fromHex("01"));
    EXPECT_EQ(roomIn->read(1), QByteArray::fromHex("01"));

    const std::unique_ptr<QTcpSocket> silent[] = {
        connectTo(hall.port(), {}), connectTo(room.port(), {}),
        connectTo(room.port(), QByteArray::fromHex("0001")), // opening packet, then nothing
        connectTo(hall.port(), wireString("demo")),          // half a login
    };
    for (const auto& s : silent)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !connected(*s); }, kWaitMs));

    EXPECT_FALSE(
        QTest::qWaitFor([&] { return !connected(*hallIn) || !connected(*roomIn); }, 2 * kLoginTimeoutMs));
    EXPECT_EQ(hall.clientCount(), 1);
    EXPECT_EQ(room.clientCount(), 1);
}

} // namespace
