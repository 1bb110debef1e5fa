// An HTTP answer that never ends: a loopback server sends a chunked body as fast as
// the loader takes it, and the loader must give up at its body cap. Reported: the
// bytes the server got out before the loader hung up, and the growth of the
// process's resident memory (sampled at every chunk the server writes) over the
// resident memory before the load.

#include "runtime/net/URLLoader.h"

#include "runtime/core/Event.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;
constexpr int kGiveUpMs = 120000;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Answers every request with a chunked body without end.
class EndlessServer : public QObject
{
public:
    EndlessServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n");
                    feed(socket);
                });
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    qint64 sent = 0;
    qint64 peakResident = 0;

private:
    void feed(QTcpSocket* socket)
    {
        if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 2 * kChunkBytes)
            return;
        static const QByteArray chunk =
            QByteArray::number(kChunkBytes, 16) + "\r\n" + QByteArray(kChunkBytes, 'x') + "\r\n";
        socket->write(chunk);
        sent += kChunkBytes;
        peakResident = std::max(peakResident, residentBytes());
    }

    QTcpServer m_server;
};

void BM_URLLoaderEndlessChunkedAnswer(benchmark::State& state)
{
    for (auto _ : state) {
        EndlessServer server;
        rt::URLLoader loader;
        bool done = false;
        QString outcome;
        QObject owner;
        for (const QString& type : {rt::URLLoader::COMPLETE, rt::URLLoader::IO_ERROR})
            loader.addEventListener(type, &owner, [&done, &outcome](rt::Event& e) {
                done = true;
                outcome = e.type();
            });
        const qint64 before = residentBytes();
        QElapsedTimer elapsed;
        elapsed.start();
        loader.load(rt::URLRequest(QStringLiteral("http://127.0.0.1:%1/endless").arg(server.port())));
        while (!done && elapsed.elapsed() < kGiveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (outcome != rt::URLLoader::IO_ERROR) {
            state.SkipWithError("the loader did not refuse the endless answer");
            break;
        }
        state.counters["sent_MiB"] = double(server.sent) / (1024 * 1024);
        state.counters["rss_growth_MiB"] =
            double(std::max<qint64>(0, server.peakResident - before)) / (1024 * 1024);
        state.counters["seconds_to_error"] = double(elapsed.elapsed()) / 1000;
    }
}
BENCHMARK(BM_URLLoaderEndlessChunkedAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
