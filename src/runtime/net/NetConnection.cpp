#include "NetConnection.h"

#include "NetStatusEvent.h"
#include "NetStream.h"
#include "NetWorker.h"
#include "runtime/core/ErrorGuard.h"

#include <QUrl>

#include <random>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace rt {

namespace {
constexpr int kHandshakeVersion = 3;
constexpr int kHandshakeBlockBytes = 1536;
constexpr qint64 kMicrosecondsPerMs = 1000;

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}
} // namespace

namespace {
// Opens the transport and makes the RTMP handshake (C0+C1, S0+S1+S2, C2): proves
// that an RTMP server answers. The application itself is joined by each stream.
QString handshake(const QByteArray& transportUrl, const AVIOInterruptCB& cb)
{
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", NetConnection::kProtocolWhitelist, 0);
    // rtmps: the server's certificate must be one the system trusts, for its host name.
    av_dict_set(&options, "tls_verify", "1", 0);
    const QByteArray timeout = QByteArray::number(NetConnection::kConnectTimeoutMs * kMicrosecondsPerMs);
    av_dict_set(&options, "rw_timeout", timeout.constData(), 0);
    av_dict_set(&options, "timeout", timeout.constData(), 0);
    // The handshake's small writes leave at once.
    av_dict_set(&options, "tcp_nodelay", "1", 0);
    AVIOContext* io = nullptr;
    // Direct: reads and writes go straight to the socket, with no shared buffer.
    int rc =
        avio_open2(&io, transportUrl.constData(), AVIO_FLAG_READ_WRITE | AVIO_FLAG_DIRECT, &cb, &options);
    av_dict_free(&options);
    if (rc < 0)
        return ffmpegError(rc);

    QByteArray c0c1(1 + kHandshakeBlockBytes, '\0');
    c0c1[0] = char(kHandshakeVersion);
    std::mt19937 random(std::random_device{}());
    for (int i = 9; i < c0c1.size(); ++i) // time and zero fields stay 0
        c0c1[i] = char(random() & 0xff);
    avio_write(io, reinterpret_cast<const unsigned char*>(c0c1.constData()), int(c0c1.size()));
    avio_flush(io);
    QByteArray answer(1 + 2 * kHandshakeBlockBytes, '\0');
    const int got = avio_read(io, reinterpret_cast<unsigned char*>(answer.data()), int(answer.size()));
    QString error;
    if (got != answer.size())
        error = got < 0 ? ffmpegError(got) : QStringLiteral("handshake cut short");
    else if (answer[0] != char(kHandshakeVersion))
        error = QStringLiteral("not an RTMP server");
    else {
        // C2 echoes S1.
        avio_write(io, reinterpret_cast<const unsigned char*>(answer.constData()) + 1, kHandshakeBlockBytes);
        avio_flush(io);
        if (io->error < 0)
            error = ffmpegError(io->error);
    }
    avio_closep(&io);
    return error;
}
} // namespace

NetConnection::NetConnection(QObject* parent) : QObject(parent)
{
    av_log_set_level(AV_LOG_QUIET);
}

// The workers are joined as their members go, after their streams have been stopped.
NetConnection::~NetConnection()
{
    dropAttempt();
    // Its streams stop with it: nothing is left reading from the server.
    for (const auto& stream : m_streams) {
        if (stream) {
            stream->stopSession();
            stream->m_connection = nullptr;
        }
    }
}

void NetConnection::setClient(std::unique_ptr<QObject> client)
{
    m_client = std::move(client);
}

void NetConnection::connect(const QString& command)
{
    // A connection still active is replaced silently.
    dropAttempt();
    stopStreams();
    ++m_generation;
    m_uri = command;
    m_state = State::Connecting;

    const QUrl url(command);
    const QString scheme = url.scheme().toLower();
    QString transport;
    int port = -1;
    if (scheme == QLatin1String("rtmp")) {
        transport = QStringLiteral("tcp");
        port = url.port(kDefaultRtmpPort);
    } else if (scheme == QLatin1String("rtmps")) {
        transport = QStringLiteral("tls");
        port = url.port(kDefaultRtmpsPort);
    }
    if (transport.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        const quint64 gen = m_generation;
        const QString reason =
            transport.isEmpty() ? QStringLiteral("unsupported protocol") : QStringLiteral("invalid URL");
        QMetaObject::invokeMethod(
            this, [this, gen, reason] { finishAttempt(gen, false, reason); }, Qt::QueuedConnection);
        return;
    }
    m_app = url.path(QUrl::FullyEncoded).mid(1);
    if (url.hasQuery())
        m_app += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    const QString hostPort = url.host(QUrl::FullyEncoded) + QLatin1Char(':') + QString::number(port);
    m_streamBaseUrl = scheme + QStringLiteral("://") + hostPort + QLatin1Char('/') + m_app;

    m_attempt = std::make_unique<NetWorker>(this);
    NetWorker* worker = m_attempt.get();
    const QByteArray transportUrl = (transport + QStringLiteral("://") + hostPort).toUtf8();
    worker->start([this, worker, transportUrl, gen = m_generation] {
        const AVIOInterruptCB cb{&NetWorker::interrupt, worker};
        const QString error = handshake(transportUrl, cb);
        // Runs on this object's thread; "this" is only used there.
        worker->post([this, gen, error] { finishAttempt(gen, error.isEmpty(), error); });
    });
}

void NetConnection::dropAttempt()
{
    NetWorker::retire(std::move(m_attempt), m_stoppedWorkers);
}

void NetConnection::finishAttempt(quint64 generation, bool ok, const QString& description)
{
    if (generation != m_generation || m_state != State::Connecting)
        return;
    dropAttempt();
    if (ok) {
        m_state = State::Connected;
        dispatchStatus(CONNECT_SUCCESS, QStringLiteral("status"));
    } else {
        m_state = State::Idle;
        dispatchStatus(CONNECT_FAILED, QStringLiteral("error"), description);
    }
}

void NetConnection::close()
{
    if (m_state == State::Idle)
        return;
    dropAttempt();
    ++m_generation;
    m_state = State::Idle;
    stopStreams();
    queueStatus(CONNECT_CLOSED, QStringLiteral("status"));
}

void NetConnection::linkLost(const QString& description)
{
    if (m_state != State::Connected)
        return;
    ++m_generation;
    m_state = State::Idle;
    stopStreams();
    dispatchStatus(CONNECT_CLOSED, QStringLiteral("status"), description);
}

void NetConnection::stopStreams()
{
    for (const auto& stream : m_streams) {
        if (stream)
            stream->stopSession();
    }
}

void NetConnection::attach(NetStream* stream)
{
    m_streams.emplace_back(stream);
}

void NetConnection::detach(NetStream* stream)
{
    std::erase_if(m_streams, [stream](const QPointer<NetStream>& s) { return s.isNull() || s == stream; });
}

void NetConnection::dispatchStatus(const QString& code, const QString& level, const QString& description)
{
    QVariantMap info{{QStringLiteral("code"), code}, {QStringLiteral("level"), level}};
    if (!description.isEmpty())
        info.insert(QStringLiteral("description"), description);
    guardCall("NetConnection status", [this, &info] {
        NetStatusEvent event(info);
        dispatchEvent(event);
    });
}

void NetConnection::queueStatus(const QString& code, const QString& level, const QString& description)
{
    QMetaObject::invokeMethod(
        this, [this, code, level, description] { dispatchStatus(code, level, description); },
        Qt::QueuedConnection);
}

} // namespace rt
