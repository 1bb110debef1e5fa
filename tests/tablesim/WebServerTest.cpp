// The web service holds a bounded number of connections and closes idle ones, so
// clients that connect and say nothing cannot use up the process.

#include "WebServer.h"
#include "Accounts.h"
#include "Simulator.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tablesim;

namespace {

constexpr int kIdleTimeoutMs = 2000;
constexpr int kWaitMs = 10000;

bool closed(const QTcpSocket& s)
{
    return s.state() == QAbstractSocket::UnconnectedState;
}

// Connects without blocking the loop: the server must go on accepting meanwhile.
std::unique_ptr<QTcpSocket> openTo(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return socket->state() != QAbstractSocket::ConnectingState; }, kWaitMs));
    return socket;
}

// A GET of the start-up configuration on a fresh connection; the status, or 0.
int statusOfGet(quint16 port)
{
    auto socket = openTo(port);
    socket->write(QByteArray("GET ") + WebServer::kConfigPath + " HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            answer += socket->readAll();
            return answer.contains("\r\n") || closed(*socket);
        },
        kWaitMs);
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

TEST(WebServer, KeepsAtMostItsConnectionsAndClosesIdleOnes)
{
    Accounts accounts;
    WebServer web(accounts, Simulator::defaultTables());
    web.setIdleTimeoutMs(kIdleTimeoutMs);
    QString error;
    ASSERT_TRUE(web.listen(0, &error)) << error.toStdString();

    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < WebServer::kMaxConnections; ++i)
        idle.push_back(openTo(web.port()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return web.connectionCount() == WebServer::kMaxConnections; }, kWaitMs));

    auto extra = openTo(web.port());
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed(*extra); }, kWaitMs)) << "one too many is closed at once";
    EXPECT_EQ(web.connectionCount(), WebServer::kMaxConnections);
    EXPECT_EQ(statusOfGet(web.port()), 0) << "nothing is served while the place is taken";

    for (const auto& s : idle)
        EXPECT_TRUE(QTest::qWaitFor([&] { return closed(*s); }, kWaitMs)) << "idle connections are closed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.connectionCount() == 0; }, kWaitMs));
    EXPECT_EQ(statusOfGet(web.port()), 200) << "served again once the idle ones are gone";
}

} // namespace
