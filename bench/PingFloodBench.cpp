// A hostile room server floods the logged-in room connection with heartbeat answers
// (2 bytes each, one debug line each) over loopback TCP, with the log going to a
// file. Reported: the wall time until the client has handled the whole flood, the
// log written (in all and per byte of flood), and the longest gap between the ticks of a 50 ms timer running
// on the same loop (how long the loop was held up at worst). The argument is the flood in MiB.

#include "Param.h"
#include "RoomLoginReply.h"
#include "commandhandler/CommandManager.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "utils/Logger.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timer.h"
#include "runtime/net/ByteArray.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kTickMs = 50;
constexpr qsizetype kWriteBytes = 256 * 1024;
constexpr int kGiveUpMs = 300000;

// Accepts the room client, answers its login and then sends floodBytes of pings.
class FloodServer : public QObject
{
public:
    explicit FloodServer(qint64 floodBytes) : m_left(floodBytes)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_received += socket->readAll();
                // Opening packet (2 bytes) and a login of two wire strings.
                if (m_answered || m_received.size() < 2 + 2 + 4 + 2 + 32)
                    return;
                m_answered = true;
                socket->write(roomLoginReply());
                feed(socket);
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void feed(QTcpSocket* socket)
    {
        static const QByteArray pings = QByteArray::fromHex("270f").repeated(kWriteBytes / 2);
        if (!m_answered || m_left <= 0 || socket->bytesToWrite() > kWriteBytes)
            return;
        const qsizetype n = qsizetype(std::min<qint64>(m_left, kWriteBytes));
        socket->write(pings.constData(), n);
        m_left -= n;
    }

    QTcpServer m_server;
    QByteArray m_received;
    bool m_answered = false;
    qint64 m_left;
};

// Sends stderr to a file for the scope.
class StderrToFile
{
public:
    explicit StderrToFile(const QString& path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int fd = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~StderrToFile()
    {
        Logger::flush();
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

void BM_RoomPingFlood(benchmark::State& state)
{
    const qint64 floodBytes = state.range(0) * 1024 * 1024;
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("flood.log"));
    CommandManager::initCommands();
    for (auto _ : state) {
        FloodServer server(floodBytes);
        RoomSocketTool room;
        qint64 handled = 0;
        QObject owner;
        bool loggedIn = false;
        room.addEventListener(QStringLiteral("CONNECTED"), &owner, [&room](rt::Event&) {
            room.login(QStringLiteral("flood"), QStringLiteral("x"));
        });
        room.addEventListener(QStringLiteral("LOGIN_SECUSS"), &owner,
                              [&loggedIn](rt::Event&) { loggedIn = true; });
        rt::Timer ticker(kTickMs);
        QElapsedTimer sinceTick;
        qint64 longestGapMs = 0;
        ticker.addEventListener(rt::Timer::TIMER, &owner, [&](rt::Event&) {
            longestGapMs = std::max(longestGapMs, sinceTick.restart());
        });
        QElapsedTimer elapsed;
        {
            StderrToFile redirect(logPath);
            elapsed.start();
            sinceTick.start();
            ticker.start();
            room.connect(QStringLiteral("127.0.0.1"), server.port());
            room.socket()->addEventListener(rt::Socket::SOCKET_DATA, &owner, [&handled](rt::Event& e) {
                handled += qint64(e.data.toDouble());
            });
            const qint64 total = floodBytes + roomLoginReply().size();
            while (elapsed.elapsed() < kGiveUpMs &&
                   !(handled >= total && room.socket()->bytesAvailable() == 0))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
            ticker.stop();
            room.disconnectAndExit();
            Logger::debug(QStringLiteral("flood done"));
        }
        if (!loggedIn || handled < floodBytes) {
            state.SkipWithError("the flood was not handled");
            break;
        }
        state.counters["wall_s"] = double(elapsed.elapsed()) / 1000;
        const double logBytes = double(QFileInfo(logPath).size());
        state.counters["log_MiB"] = logBytes / (1024 * 1024);
        state.counters["log_bytes_per_flood_byte"] = logBytes / double(floodBytes);
        state.counters["longest_tick_gap_ms"] = double(longestGapMs);
    }
}
BENCHMARK(BM_RoomPingFlood)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
