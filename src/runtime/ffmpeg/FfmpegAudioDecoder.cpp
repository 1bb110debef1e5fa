/*
 * Turns an MP3 held in memory into 44100 Hz mono 16-bit samples. A Decoding object is built for
 * each call and owns the FFmpeg state: bytes go from MemoryFile through the I/O context to the
 * demuxer, its packets to the codec, and decoded frames through the resampler onto the end of the
 * output vector. At the end of the file the codec is flushed first and the resampler second,
 * because the codec's last frames still have to pass through the resampler. A failure leaves its
 * reason in the caller's error string and yields an empty result.
 */
#include "FfmpegAudioDecoder.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

namespace rt {

namespace {

constexpr int kIoBufferBytes = 4096;

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The file, read by the demuxer as if from disk.
struct MemoryFile
{
    // A reference, not a copy: the caller's array must outlive the decoding.
    const QByteArray& bytes;
    qint64 pos = 0;

    static int read(void* opaque, uint8_t* buf, int size)
    {
        auto* f = static_cast<MemoryFile*>(opaque);
        // The last read is cut to what is left: with 10000 bytes, pos at 8192 and size 4096, it
        // gives 1808. The next one finds nothing and must answer AVERROR_EOF, since FFmpeg does
        // not take 0 as the end.
        const qint64 n = std::min<qint64>(size, f->bytes.size() - f->pos);
        if (n <= 0)
            return AVERROR_EOF;
        std::memcpy(buf, f->bytes.constData() + f->pos, size_t(n));
        f->pos += n;
        return int(n);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* f = static_cast<MemoryFile*>(opaque);
        qint64 to = 0;
        // AVSEEK_FORCE is only a hint that may be or-ed into whence, so it is masked off before
        // the comparison. AVSEEK_SIZE asks for the total size and leaves pos where it is.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return f->bytes.size();
        case SEEK_SET:
            to = offset;
            break;
        case SEEK_CUR:
            to = f->pos + offset;
            break;
        case SEEK_END:
            to = f->bytes.size() + offset;
            break;
        default:
            return AVERROR(EINVAL);
        }
        // Landing exactly on the end is allowed; the read after it reports the end of the file. A
        // refused seek leaves pos unchanged.
        if (to < 0 || to > f->bytes.size())
            return AVERROR(EINVAL);
        f->pos = to;
        return to;
    }
};

struct IoDeleter
{
    void operator()(AVIOContext* io) const
    {
        // avio_context_free does not free the buffer. It is taken from the context, not from the
        // pointer first allocated, because FFmpeg may have replaced it with another.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct InputDeleter
{
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecDeleter
{
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrDeleter
{
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct PacketDeleter
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameDeleter
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

class Decoding
{
public:
    explicit Decoding(const QByteArray& file) : m_file{file} {}
    ~Decoding() { av_channel_layout_uninit(&m_layout); }
    // m_io holds the address of m_file, so a copied object would read through the original's
    // member.
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    // Appends the whole sound to out. On false, out may already hold part of it, which decode
    // throws away.
    bool run(std::vector<qint16>& out, QString* error)
    {
        if (!open(error))
            return false;
        std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
        if (!packet || !frame)
            return fail(error, QStringLiteral("out of memory"));
        int ret = 0;
        while ((ret = av_read_frame(m_input.get(), packet.get())) >= 0) {
            if (packet->stream_index == m_stream)
                ret = avcodec_send_packet(m_codec.get(), packet.get());
            // Released before ret is looked at, so that the packet is empty for the next read on
            // the error path too. Packets of other streams, such as a cover picture, end here
            // undecoded.
            av_packet_unref(packet.get());
            // A damaged frame is skipped, as a player would; the rest still plays.
            if (ret < 0 && ret != AVERROR_INVALIDDATA)
                return fail(error, QStringLiteral("cannot decode: ") + ffmpegError(ret));
            if (!drain(frame.get(), out, error))
                return false;
        }
        if (ret != AVERROR_EOF)
            return fail(error, QStringLiteral("cannot read: ") + ffmpegError(ret));
        // A null packet tells the codec that no more input comes, so it gives up the frames it
        // still holds. Then convert(nullptr) empties the resampler; the other way round those
        // frames would come too late.
        avcodec_send_packet(m_codec.get(), nullptr);
        if (!drain(frame.get(), out, error) || !convert(nullptr, out, error))
            return false;
        if (out.empty())
            return fail(error, QStringLiteral("no sound in it"));
        return true;
    }

private:
    bool open(QString* error)
    {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
        if (!buffer)
            return fail(error, QStringLiteral("out of memory"));
        // From here the context owns the buffer; only when the context could not be made is it
        // freed by hand.
        m_io.reset(avio_alloc_context(buffer, kIoBufferBytes, 0, &m_file, &MemoryFile::read, nullptr,
                                      &MemoryFile::seek));
        if (!m_io) {
            av_free(buffer);
            return fail(error, QStringLiteral("out of memory"));
        }
        AVFormatContext* input = avformat_alloc_context();
        if (!input)
            return fail(error, QStringLiteral("out of memory"));
        input->pb = m_io.get();
        // Tells libavformat that pb belongs to the caller, so closing the input leaves the I/O
        // context to m_io.
        input->flags |= AVFMT_FLAG_CUSTOM_IO;
        // MP3 only: the file's bytes never choose the demuxer.
        int ret = avformat_open_input(&input, nullptr, av_find_input_format("mp3"), nullptr);
        if (ret < 0) // input is freed by the failed open
            return fail(error, QStringLiteral("not an MP3 file: ") + ffmpegError(ret));
        m_input.reset(input);
        if ((ret = avformat_find_stream_info(input, nullptr)) < 0)
            return fail(error, QStringLiteral("not an MP3 file: ") + ffmpegError(ret));
        const AVCodec* codec = nullptr;
        m_stream = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec)
            return fail(error, QStringLiteral("no sound in it"));
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec)
            return fail(error, QStringLiteral("out of memory"));
        if ((ret = avcodec_parameters_to_context(m_codec.get(), input->streams[m_stream]->codecpar)) < 0 ||
            (ret = avcodec_open2(m_codec.get(), codec, nullptr)) < 0)
            return fail(error, QStringLiteral("cannot decode: ") + ffmpegError(ret));
        return true;
    }

    // Takes out every frame the codec has ready. EAGAIN means it wants another packet and
    // AVERROR_EOF that it is fully flushed; both are normal ends. Emptying it after each packet is
    // what lets the next avcodec_send_packet be accepted.
    bool drain(AVFrame* frame, std::vector<qint16>& out, QString* error)
    {
        int ret = 0;
        while ((ret = avcodec_receive_frame(m_codec.get(), frame)) >= 0) {
            const bool ok = convert(frame, out, error);
            av_frame_unref(frame);
            if (!ok)
                return false;
        }
        if (ret != AVERROR(EAGAIN) && ret != AVERROR_EOF)
            return fail(error, QStringLiteral("cannot decode: ") + ffmpegError(ret));
        return true;
    }

    // Converts a decoded frame to the output's format; null flushes what waits.
    bool convert(const AVFrame* frame, std::vector<qint16>& out, QString* error)
    {
        // The old resampler still holds a few samples in the old format, so they are flushed to
        // out before it is dropped. The nested call has a null frame and cannot come back in here.
        if (frame && m_swr && !convertsFrom(*frame)) {
            // MP3 frames carry their own rate and channels: a file may change them midway.
            if (!convert(nullptr, out, error))
                return false;
            m_swr.reset();
        }
        if (!m_swr) {
            if (!frame)
                return true; // nothing was decoded
            // Built from the first frame, and again after a change of format, since only a decoded
            // frame tells what the codec really puts out.
            SwrContext* swr = nullptr;
            AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
            av_channel_layout_uninit(&m_layout);
            if (av_channel_layout_copy(&m_layout, &frame->ch_layout) < 0 ||
                swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_S16, AudioDecoder::kSampleRate, &m_layout,
                                    AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
                swr_init(swr) < 0) {
                swr_free(&swr);
                return fail(error, QStringLiteral("cannot convert its samples"));
            }
            m_swr.reset(swr);
            m_format = frame->format;
            m_rate = frame->sample_rate;
        }
        const int count = frame ? frame->nb_samples : 0;
        // An upper bound that includes samples still waiting inside the resampler. For 1152
        // samples at 48000 Hz about 1058 come out, so out is grown by room and then cut back to
        // made.
        const int room = swr_get_out_samples(m_swr.get(), count);
        if (room < 0)
            return fail(error, QStringLiteral("cannot convert its samples"));
        const size_t at = out.size();
        // Checked before growing, so a long file is stopped as it is decoded: the limit is 60 *
        // 44100 = 2646000 samples.
        if (at + size_t(room) > size_t(AudioDecoder::kMaxSeconds) * AudioDecoder::kSampleRate)
            return fail(error, QStringLiteral("longer than %1 s").arg(AudioDecoder::kMaxSeconds));
        out.resize(at + size_t(room));
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
        // A null input with a count of 0 makes swr_convert hand out its delayed samples.
        const auto** in = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
        const int made = swr_convert(m_swr.get(), &dst, room, in, count);
        if (made < 0)
            return fail(error, QStringLiteral("cannot convert its samples"));
        out.resize(at + size_t(made));
        return true;
    }

    bool convertsFrom(const AVFrame& frame) const
    {
        return frame.format == m_format && frame.sample_rate == m_rate &&
               av_channel_layout_compare(&frame.ch_layout, &m_layout) == 0;
    }

    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    // Declared first, so it is destroyed last, after the contexts that read through it.
    MemoryFile m_file;
    std::unique_ptr<AVIOContext, IoDeleter> m_io;
    // Declared after the I/O context it reads through, so it is closed first.
    std::unique_ptr<AVFormatContext, InputDeleter> m_input;
    std::unique_ptr<AVCodecContext, CodecDeleter> m_codec;
    std::unique_ptr<SwrContext, SwrDeleter> m_swr;
    // What m_swr converts from.
    AVChannelLayout m_layout{};
    int m_format = -1;
    int m_rate = 0;
    int m_stream = -1;
};

} // namespace

FfmpegAudioDecoder::FfmpegAudioDecoder()
{
    // What goes wrong is reported to the caller; FFmpeg's own lines would only
    // clutter the program's log (a note for every file with encoder padding).
    av_log_set_level(AV_LOG_QUIET);
}

std::vector<qint16> FfmpegAudioDecoder::decode(const QByteArray& file, QString* error)
{
    if (file.size() > kMaxFileBytes) {
        if (error)
            *error = QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes);
        return {};
    }
    std::vector<qint16> out;
    if (!Decoding(file).run(out, error))
        return {};
    return out;
}

} // namespace rt

extern "C" Q_DECL_EXPORT rt::AudioDecoder* tavrino_audio_decoder_1()
{
    // Made by the first call, which C++ guarantees happens once even across threads. The module
    // keeps ownership: callers must not delete it.
    static rt::FfmpegAudioDecoder decoder;
    return &decoder;
}
