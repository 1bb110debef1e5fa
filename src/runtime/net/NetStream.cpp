#include "NetStream.h"

#include "NetConnection.h"
#include "NetStatusEvent.h"
#include "NetWorker.h"
#include "runtime/core/ErrorGuard.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace rt {

namespace {
constexpr qint64 kMicrosecondsPerMs = 1000;
// A live RTMP stream sends its decoder set-up ahead of its first picture, so it is
// not probed: no analysis delay and the smallest probe, which reads one packet.
constexpr const char* kProbeBytes = "32";
constexpr const char* kAnalyzeMicroseconds = "0";
// When that packet was not a picture (sound came first), reading goes on this far
// for the first picture.
constexpr qint64 kVideoSearchBytes = 500000;

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}
} // namespace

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
    void frame(NetWorker& worker, QImage image, double time, QSize source)
    {
        std::lock_guard lock(mutex);
        if (worker.stopped())
            return;
        pending = std::move(image);
        pendingTime = time;
        pendingSource = source;
        if (framePosted)
            return;
        framePosted = true;
        worker.post([s = stream, gen = generation] { s->onFrame(gen); });
    }

    // After the worker has been stopped: the waiting frame is of no use any more.
    void drop()
    {
        std::lock_guard lock(mutex);
        pending = QImage();
    }
};

namespace {

struct PlayTarget
{
    QByteArray url;
    QByteArray app;
    QByteArray playPath;
};

// Reads and decodes one play until it ends, fails or is aborted.
class Player
{
public:
    Player(NetWorker& worker, NetStream::Session& session, const PlayTarget& target)
        : m_worker(worker), m_session(session), m_target(target)
    {}
    ~Player()
    {
        sws_freeContext(m_scaler);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_format);
    }

    void run();

private:
    bool aborted() const { return m_worker.stopped(); }
    bool open(QString& error);
    // Reads on until a packet of a picture stream arrives (kept for decoding).
    bool findVideoByReading(QString& error);
    // Returns false when the frame cannot be shown (bad size).
    bool deliver(const AVFrame* frame, double timeBase);

    NetWorker& m_worker;
    NetStream::Session& m_session;
    PlayTarget m_target;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_videoIndex = -1;
    qint64 m_firstPts = AV_NOPTS_VALUE;
    bool m_firstFrame = true;
    bool m_havePacket = false;
};

bool Player::open(QString& error)
{
    m_format = avformat_alloc_context();
    if (!m_format) {
        error = QStringLiteral("out of memory");
        return false;
    }
    m_format->interrupt_callback = {&NetWorker::interrupt, &m_worker};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", NetConnection::kProtocolWhitelist, 0);
    // rtmps: the server's certificate must be one the system trusts, for its host name.
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rtmp_app", m_target.app.constData(), 0);
    av_dict_set(&options, "rtmp_playpath", m_target.playPath.constData(), 0);
    av_dict_set(&options, "rtmp_live", "live", 0);
    const QByteArray readTimeout = QByteArray::number(NetStream::kReadTimeoutMs * kMicrosecondsPerMs);
    av_dict_set(&options, "rw_timeout", readTimeout.constData(), 0);
    av_dict_set(&options, "probesize", kProbeBytes, 0);
    av_dict_set(&options, "analyzeduration", kAnalyzeMicroseconds, 0);
    // Small messages leave at once.
    av_dict_set(&options, "tcp_nodelay", "1", 0);
    int rc = avformat_open_input(&m_format, m_target.url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        error = ffmpegError(rc); // the context was freed
        return false;
    }
    m_session.status(m_worker, NetStream::PLAY_START, QStringLiteral("status"));
    if ((rc = avformat_find_stream_info(m_format, nullptr)) < 0) {
        error = ffmpegError(rc);
        return false;
    }
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame) {
        error = QStringLiteral("out of memory");
        return false;
    }
    const AVCodec* codec = nullptr;
    m_videoIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_videoIndex < 0 && !findVideoByReading(error))
        return false;
    if (!codec && m_videoIndex >= 0)
        codec = avcodec_find_decoder(m_format->streams[m_videoIndex]->codecpar->codec_id);
    if (m_videoIndex < 0 || !codec) {
        error = QStringLiteral("no video");
        return false;
    }
    m_decoder = avcodec_alloc_context3(codec);
    if (!m_decoder) {
        error = QStringLiteral("out of memory");
        return false;
    }
    if ((rc = avcodec_parameters_to_context(m_decoder, m_format->streams[m_videoIndex]->codecpar)) < 0 ||
        (rc = avcodec_open2(m_decoder, codec, nullptr)) < 0) {
        error = ffmpegError(rc);
        return false;
    }
    // The metadata the server sent with the stream (onMetaData).
    QVariantMap metadata;
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(m_format->metadata, "", entry, AV_DICT_IGNORE_SUFFIX)))
        metadata.insert(QString::fromUtf8(entry->key), QString::fromUtf8(entry->value));
    m_session.metadata(m_worker, metadata);
    return true;
}

bool Player::findVideoByReading(QString& error)
{
    qint64 read = 0;
    while (!aborted() && read < kVideoSearchBytes) {
        const int rc = av_read_frame(m_format, m_packet);
        if (rc < 0) {
            error = ffmpegError(rc);
            return false;
        }
        const AVStream* stream = m_format->streams[m_packet->stream_index];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            // The first picture packet: decoded first of all.
            m_videoIndex = m_packet->stream_index;
            m_havePacket = true;
            return true;
        }
        read += m_packet->size;
        av_packet_unref(m_packet);
    }
    error = QStringLiteral("no video");
    return false;
}

bool Player::deliver(const AVFrame* frame, double timeBase)
{
    const int w = frame->width;
    const int h = frame->height;
    if (w <= 0 || h <= 0 || w > NetStream::kMaxFrameSidePx || h > NetStream::kMaxFrameSidePx)
        return false;
    // Converted and scaled in one pass to the size it is shown at, so showing it is a plain copy.
    QSize out = m_session.requestedSize();
    if (out.isEmpty())
        out = QSize(w, h);
    const int outW = out.width();
    const int outH = out.height();
    m_scaler = sws_getCachedContext(m_scaler, w, h, AVPixelFormat(frame->format), outW, outH,
                                    AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    QImage image(outW, outH, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, frame->data, frame->linesize, 0, h, planes, strides);
    const qint64 pts = frame->best_effort_timestamp;
    double time = 0;
    if (pts != AV_NOPTS_VALUE) {
        if (m_firstPts == AV_NOPTS_VALUE)
            m_firstPts = pts;
        time = std::max(0.0, double(pts - m_firstPts) * timeBase);
    }
    ++m_session.decoded;
    m_session.frame(m_worker, std::move(image), time, QSize(w, h));
    if (m_firstFrame) {
        m_firstFrame = false;
        m_session.status(m_worker, NetStream::BUFFER_FULL, QStringLiteral("status"));
    }
    return true;
}

void Player::run()
{
    QString error;
    if (!open(error)) {
        if (!aborted())
            m_session.lost(m_worker, error);
        return;
    }
    const double timeBase = av_q2d(m_format->streams[m_videoIndex]->time_base);
    while (!aborted()) {
        // A packet read while looking for the picture stream comes first.
        const int rc = std::exchange(m_havePacket, false) ? 0 : av_read_frame(m_format, m_packet);
        if (rc < 0) {
            if (!aborted()) {
                const QString text = rc == AVERROR_EOF ? QStringLiteral("end of stream") : ffmpegError(rc);
                m_session.lost(m_worker, text);
            }
            return;
        }
        if (m_packet->stream_index == m_videoIndex && avcodec_send_packet(m_decoder, m_packet) >= 0) {
            while (avcodec_receive_frame(m_decoder, m_frame) >= 0) {
                deliver(m_frame, timeBase);
                av_frame_unref(m_frame);
            }
        }
        av_packet_unref(m_packet);
    }
}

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
    const PlayTarget target{m_connection->streamBaseUrl().toUtf8(), m_connection->app().toUtf8(),
                            name.toUtf8()};
    worker->start([worker, session, target] {
        Player player(*worker, *session, target);
        player.run();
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
