#include "FfmpegVideoBackend.h"

#include <QtGlobal>

#include <algorithm>
#include <random>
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
constexpr int kHandshakeVersion = 3;
constexpr int kHandshakeBlockBytes = 1536;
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

AVIOInterruptCB interruptCallback(VideoBackend::Interrupt interrupt)
{
    return AVIOInterruptCB{interrupt.callback, interrupt.opaque};
}

// The transport options of every open: the allowed protocols, a verified rtmps
// certificate, the read and write timeout and small messages sent at once.
void setTransportOptions(AVDictionary** options, const char* protocolWhitelist, qint64 timeoutMs)
{
    av_dict_set(options, "protocol_whitelist", protocolWhitelist, 0);
    // rtmps: the server's certificate must be one the system trusts, for its host name.
    av_dict_set(options, "tls_verify", "1", 0);
    const QByteArray timeout = QByteArray::number(timeoutMs * kMicrosecondsPerMs);
    av_dict_set(options, "rw_timeout", timeout.constData(), 0);
    av_dict_set(options, "tcp_nodelay", "1", 0);
}

// Reads and decodes one play until it ends, fails or is interrupted.
class Player
{
public:
    Player(const VideoBackend::PlayRequest& request, VideoBackend::PlaySink& sink,
           VideoBackend::Interrupt interrupt)
        : m_request(request), m_sink(sink), m_interrupt(interrupt)
    {}
    ~Player()
    {
        sws_freeContext(m_scaler);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_format);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void run();

private:
    bool aborted() const { return m_interrupt.callback(m_interrupt.opaque) != 0; }
    bool open(QString& error);
    // Reads on until a packet of a picture stream arrives (kept for decoding).
    bool findVideoByReading(QString& error);
    // Returns false when the frame cannot be shown (bad size).
    bool deliver(const AVFrame* frame, double timeBase);

    const VideoBackend::PlayRequest& m_request;
    VideoBackend::PlaySink& m_sink;
    VideoBackend::Interrupt m_interrupt;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_videoIndex = -1;
    qint64 m_firstPts = AV_NOPTS_VALUE;
    bool m_havePacket = false;
};

bool Player::open(QString& error)
{
    m_format = avformat_alloc_context();
    if (!m_format) {
        error = QStringLiteral("out of memory");
        return false;
    }
    m_format->interrupt_callback = interruptCallback(m_interrupt);
    AVDictionary* options = nullptr;
    setTransportOptions(&options, m_request.protocolWhitelist, m_request.readTimeoutMs);
    av_dict_set(&options, "rtmp_app", m_request.app.constData(), 0);
    av_dict_set(&options, "rtmp_playpath", m_request.playPath.constData(), 0);
    av_dict_set(&options, "rtmp_live", "live", 0);
    av_dict_set(&options, "probesize", kProbeBytes, 0);
    av_dict_set(&options, "analyzeduration", kAnalyzeMicroseconds, 0);
    int rc = avformat_open_input(&m_format, m_request.url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        error = ffmpegError(rc); // the context was freed
        return false;
    }
    m_sink.opened();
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
    m_sink.metadata(metadata);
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
    if (w <= 0 || h <= 0 || w > m_request.maxFrameSidePx || h > m_request.maxFrameSidePx)
        return false;
    // Converted and scaled in one pass to the size it is shown at, so showing it is a plain copy.
    QSize out = m_sink.frameSize();
    if (out.isEmpty() || out.width() > m_request.maxFrameSidePx || out.height() > m_request.maxFrameSidePx)
        out = QSize(w, h);
    m_scaler = sws_getCachedContext(m_scaler, w, h, AVPixelFormat(frame->format), out.width(), out.height(),
                                    AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    QImage image(out, QImage::Format_RGB32);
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
    m_sink.frame(std::move(image), time, QSize(w, h));
    return true;
}

void Player::run()
{
    QString error;
    if (!open(error)) {
        if (!aborted())
            m_sink.lost(error);
        return;
    }
    const double timeBase = av_q2d(m_format->streams[m_videoIndex]->time_base);
    while (!aborted()) {
        // A packet read while looking for the picture stream comes first.
        const int rc = std::exchange(m_havePacket, false) ? 0 : av_read_frame(m_format, m_packet);
        if (rc < 0) {
            if (!aborted())
                m_sink.lost(rc == AVERROR_EOF ? QStringLiteral("end of stream") : ffmpegError(rc));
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

FfmpegVideoBackend::FfmpegVideoBackend()
{
    av_log_set_level(AV_LOG_QUIET);
}

// Opens the transport and makes the RTMP handshake (C0+C1, S0+S1+S2, C2): proves
// that an RTMP server answers. The application itself is joined by each stream.
QString FfmpegVideoBackend::handshake(const HandshakeRequest& request, Interrupt interrupt)
{
    AVDictionary* options = nullptr;
    setTransportOptions(&options, request.protocolWhitelist, request.timeoutMs);
    // The connect itself is bounded too.
    const QByteArray timeout = QByteArray::number(request.timeoutMs * kMicrosecondsPerMs);
    av_dict_set(&options, "timeout", timeout.constData(), 0);
    AVIOContext* io = nullptr;
    const AVIOInterruptCB cb = interruptCallback(interrupt);
    // Direct: reads and writes go straight to the socket, with no shared buffer.
    int rc = avio_open2(&io, request.transportUrl.constData(), AVIO_FLAG_READ_WRITE | AVIO_FLAG_DIRECT, &cb,
                        &options);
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

void FfmpegVideoBackend::play(const PlayRequest& request, PlaySink& sink, Interrupt interrupt)
{
    Player player(request, sink, interrupt);
    player.run();
}

} // namespace rt

// Named by kTavrinoVideoBackendEntry.
extern "C" Q_DECL_EXPORT rt::VideoBackend* tavrino_video_backend_2()
{
    static rt::FfmpegVideoBackend backend;
    return &backend;
}
