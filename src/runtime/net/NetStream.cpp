#include "NetStream.h"

#include "NetConnection.h"
#include "NetStatusEvent.h"
#include "NetWorker.h"
#include "VideoBackend.h"
#include "runtime/core/ErrorGuard.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace rt {

// One play's reports to its stream. Posted through the play's worker, which
// drops them once the play is stopped; the stream is only touched by the posted
// calls, on its own thread. Shared by the stream and the play.
struct NetStream::Session
{
    NetStream* const stream;
    const quint64 generation;
    std::atomic<quint64> decoded{0};
    std::mutex mutex; // guards the frame waiting for the stream
    QImage pending;
    double pendingTime = 0;
    QSize pendingSource;
    bool framePosted = false;
    bool firstFrame = true; // worker thread only
    // The size frames are delivered at (empty: the picture's own), as the stream last
    // asked; one word, so the worker never reads one side's new value with the other's old.
    std::atomic<quint32> frameSize{0};

    void setFrameSize(QSize size)
    {
        frameSize = size.isEmpty() ? 0 : quint32(size.width()) << 16 | quint32(size.height());
    }
    QSize requestedSize() const
    {
        const quint32 packed = frameSize.load();
        return QSize(int(packed >> 16), int(packed & 0xffff));
    }

    Session(NetStream* stream, quint64 generation) : stream(stream), generation(generation) {}

    void status(NetWorker& worker, const QString& code, const QString& level, const QString& description = {})
    {
        worker.post([s = stream, gen = generation, code, level, description] {
            s->onStatus(gen, code, level, description);
        });
    }

    void metadata(NetWorker& worker, const QVariantMap& map)
    {
        worker.post([s = stream, gen = generation, map] { s->onMetaData(gen, map); });
    }

    void lost(NetWorker& worker, const QString& text)
    {
        worker.post([s = stream, gen = generation, text] { s->onLinkLost(gen, text); });
    }

    // Only the newest frame waits; one call is posted for however many arrive meanwhile.
    // The first one also reports that the buffer is full.
    void frame(NetWorker& worker, QImage image, double time, QSize source)
    {
        ++decoded;
        {
            std::lock_guard lock(mutex);
            if (worker.stopped())
                return;
            pending = std::move(image);
            pendingTime = time;
            pendingSource = source;
            if (!framePosted) {
                framePosted = true;
                worker.post([s = stream, gen = generation] { s->onFrame(gen); });
            }
        }
        if (std::exchange(firstFrame, false))
            status(worker, NetStream::BUFFER_FULL, QStringLiteral("status"));
    }

    // After the worker has been stopped: the waiting frame is of no use any more.
    void drop()
    {
        std::lock_guard lock(mutex);
        pending = QImage();
    }
};

namespace {
// A play's reports, from its worker thread to its session.
class SessionSink : public VideoBackend::PlaySink
{
public:
    SessionSink(NetWorker& worker, NetStream::Session& session) : m_worker(worker), m_session(session) {}

    void opened() override { m_session.status(m_worker, NetStream::PLAY_START, QStringLiteral("status")); }
    void metadata(const QVariantMap& metadata) override { m_session.metadata(m_worker, metadata); }
    QSize frameSize() const override { return m_session.requestedSize(); }
    void frame(QImage image, double time, QSize source) override
    {
        m_session.frame(m_worker, std::move(image), time, source);
    }
    void lost(const QString& description) override { m_session.lost(m_worker, description); }

private:
    NetWorker& m_worker;
    NetStream::Session& m_session;
};
} // namespace

NetStream::NetStream(NetConnection* connection, const QString& peerID, QObject* parent)
    : QObject(parent), m_connection(connection), m_peerID(peerID)
{
    if (m_connection)
        m_connection->attach(this);
}

NetStream::~NetStream()
{
    stopSession();
    if (m_connection)
        m_connection->detach(this);
}

void NetStream::setClient(std::unique_ptr<QObject> client)
{
    m_client = std::move(client);
}

quint64 NetStream::decodedFrames() const
{
    return m_decodedBefore + (m_session ? m_session->decoded.load() : 0);
}

void NetStream::stopSession()
{
    ++m_generation;
    NetWorker::retire(std::move(m_worker), m_stoppedWorkers);
    if (m_session) {
        m_decodedBefore += m_session->decoded.load();
        m_session->drop();
        m_session.reset();
    }
}

void NetStream::close()
{
    stopSession();
    m_time = 0;
}

void NetStream::setFrameSize(const QSize& size)
{
    const bool fits = !size.isEmpty() && size.width() <= kMaxFrameSidePx && size.height() <= kMaxFrameSidePx;
    m_frameSize = fits ? size : QSize();
    if (m_session)
        m_session->setFrameSize(m_frameSize);
}

void NetStream::play(const QString& name)
{
    stopSession();
    m_time = 0;
    const quint64 gen = m_generation;
    if (!m_connection || !m_connection->connected()) {
        QMetaObject::invokeMethod(
            this,
            [this, gen] {
                onStatus(gen, PLAY_FAILED, QStringLiteral("error"), QStringLiteral("connection not open"));
            },
            Qt::QueuedConnection);
        return;
    }
    auto session = std::make_shared<Session>(this, gen);
    session->setFrameSize(m_frameSize);
    m_session = session;
    m_worker = std::make_unique<NetWorker>(this);
    NetWorker* worker = m_worker.get();
    const VideoBackend::PlayRequest request{m_connection->streamBaseUrl().toUtf8(),
                                            m_connection->app().toUtf8(),
                                            name.toUtf8(),
                                            NetConnection::kProtocolWhitelist,
                                            kReadTimeoutMs,
                                            kMaxFrameSidePx};
    worker->start([worker, session, request, places = VideoBackend::modulePlaces()] {
        SessionSink sink(*worker, *session);
        // Loaded by the connect that opened the connection; a failure here is reported all the same.
        QString error;
        if (VideoBackend* backend = VideoBackend::instance(places, &error))
            backend->play(request, sink, {&NetWorker::interrupt, worker});
        else if (!worker->stopped())
            sink.lost(error);
    });
}

void NetStream::onStatus(quint64 generation, const QString& code, const QString& level,
                         const QString& description)
{
    if (generation != m_generation)
        return;
    QVariantMap info{{QStringLiteral("code"), code}, {QStringLiteral("level"), level}};
    if (!description.isEmpty())
        info.insert(QStringLiteral("description"), description);
    guardCall("NetStream status", [this, &info] {
        NetStatusEvent event(info);
        dispatchEvent(event);
    });
}

void NetStream::onFrame(quint64 generation)
{
    if (generation != m_generation || !m_session)
        return;
    {
        std::lock_guard lock(m_session->mutex);
        m_session->framePosted = false;
        if (m_session->pending.isNull())
            return;
        m_frame = std::move(m_session->pending);
        m_session->pending = QImage();
        m_time = m_session->pendingTime;
        m_sourceSize = m_session->pendingSource;
    }
    ++m_delivered;
    guardCall("NetStream frame", [this] { emit frameReady(m_frame); });
}

void NetStream::onMetaData(quint64 generation, const QVariantMap& metadata)
{
    if (generation != m_generation || !m_client)
        return;
    QObject* client = m_client.get();
    guardCall("NetStream onMetaData", [client, &metadata] {
        if (client->metaObject()->indexOfMethod("onMetaData(QVariantMap)") >= 0)
            QMetaObject::invokeMethod(client, "onMetaData", Qt::DirectConnection,
                                      Q_ARG(QVariantMap, metadata));
    });
}

void NetStream::onLinkLost(quint64 generation, const QString& description)
{
    if (generation != m_generation)
        return;
    const QString text = description;
    stopSession();
    // A status listener may delete this stream; the connection is told either way.
    const QPointer<NetConnection> connection = m_connection;
    onStatus(m_generation, PLAY_FAILED, QStringLiteral("error"), text);
    if (connection)
        connection->linkLost(text);
}

} // namespace rt
