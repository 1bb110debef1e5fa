/*
 * Opens, tracks and ends one connection and tells listeners how it went. connect() splits the
 * command into transport, host, port and app and gives the handshake to a NetWorker;
 * finishAttempt() turns the answer, back on this object's thread, into a state and a status. A
 * connect(), a close() or a lost link raises m_generation, so the answer to an earlier attempt is
 * recognised and ignored. Each of them also stops the attached streams.
 */
#include "NetConnection.h"

#include "NetStatusEvent.h"
#include "NetStream.h"
#include "NetWorker.h"
#include "VideoBackend.h"
#include "runtime/core/ErrorGuard.h"

#include <QUrl>

namespace rt {

NetConnection::NetConnection(QObject* parent) : QObject(parent) {}

// The workers are joined as their members go, after their streams have been stopped.
NetConnection::~NetConnection()
{
    dropAttempt();
    // Its streams stop with it: nothing is left reading from the server.
    for (const auto& stream : m_streams) {
        if (stream) {
            stream->stopSession();
            // The stream may outlive this object and must not be left pointing to it.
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
        // Queued although the failure is already known, so the status comes after connect() has
        // returned; gen drops it if another connect() or a close() comes first.
        QMetaObject::invokeMethod(
            this, [this, gen, reason] { finishAttempt(gen, false, reason); }, Qt::QueuedConnection);
        return;
    }
    // mid(1) takes off the leading slash: path "/live/a" with query "k=1" gives "live/a?k=1".
    m_app = url.path(QUrl::FullyEncoded).mid(1);
    if (url.hasQuery())
        m_app += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    // The port is written out even when it is the default, so an rtmp host "h" becomes "h:1935".
    const QString hostPort = url.host(QUrl::FullyEncoded) + QLatin1Char(':') + QString::number(port);
    m_streamBaseUrl = scheme + QStringLiteral("://") + hostPort + QLatin1Char('/') + m_app;

    m_attempt = std::make_unique<NetWorker>(this);
    NetWorker* worker = m_attempt.get();
    const VideoBackend::HandshakeRequest request{(transport + QStringLiteral("://") + hostPort).toUtf8(),
                                                 kProtocolWhitelist, kConnectTimeoutMs};
    // The task runs on the worker's thread, so it gets copies of what it needs; modulePlaces() is
    // evaluated here, on the calling thread, as the lambda is made.
    worker->start([this, worker, request, places = VideoBackend::modulePlaces(), gen = m_generation] {
        // The first connect loads FFmpeg here, off the main thread.
        QString error;
        if (VideoBackend* backend = VideoBackend::instance(places, &error))
            error = backend->handshake(request, {&NetWorker::interrupt, worker});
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
    // After two connects in a row the first answer still carries generation 1 while m_generation
    // is 2, so it changes nothing.
    if (generation != m_generation || m_state != State::Connecting)
        return;
    dropAttempt();
    if (ok) {
        // The state is set before the dispatch, so a listener sees the right connected() and may
        // call close() or connect() from its handler.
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
    // This report carries no generation, so it still arrives when connect() is called right after
    // close().
    queueStatus(CONNECT_CLOSED, QStringLiteral("status"));
}

void NetConnection::linkLost(const QString& description)
{
    if (m_state != State::Connected)
        return;
    ++m_generation;
    m_state = State::Idle;
    // The streams are stopped before listeners hear of the loss; unlike in close(), the status is
    // dispatched inside this call.
    stopStreams();
    dispatchStatus(CONNECT_CLOSED, QStringLiteral("status"), description);
}

void NetConnection::stopStreams()
{
    // Stopped streams stay in the list until detach(); the check skips those already destroyed,
    // whose QPointer is null.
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
