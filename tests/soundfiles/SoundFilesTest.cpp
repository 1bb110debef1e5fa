// Every sound the table plays is compiled in for both sound languages and is a
// real, audible MP3: each file is read from the resources and decoded to the end.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The size of the buffer through which FFmpeg pulls data from Reader. Larger files arrive in
// several reads.
constexpr int kIoBufferBytes = 4096;
constexpr double kMinSeconds = 0.05;
constexpr double kMaxSeconds = 4.0;
// Peak amplitude a spoken word or a tone clearly exceeds, on a 0..1 scale.
constexpr float kAudiblePeak = 0.05f;

// Gives 27 names: seven fixed ones and a p_ and a b_ name for each digit from 0 to 9. Two
// languages make the 54 files counted at the end of the test, so a new name changes that number by
// two.
QStringList tableSoundNames()
{
    QStringList names = {QStringLiteral("button"), QStringLiteral("dindin"), QStringLiteral("yf_over"),
                         QStringLiteral("can_yf"), QStringLiteral("w1"),     QStringLiteral("w2"),
                         QStringLiteral("w3")};
    for (int n = 0; n <= 9; ++n)
        names << QStringLiteral("p_%1").arg(n) << QStringLiteral("b_%1").arg(n);
    return names;
}

// Lets FFmpeg read a byte array in memory as if it were a file. FFmpeg keeps a plain pointer to
// it, so it must stay in place for as long as the I/O context exists.
struct Reader
{
    QByteArray bytes;
    qint64 pos = 0;

    static int read(void* opaque, uint8_t* buf, int size)
    {
        auto* r = static_cast<Reader*>(opaque);
        const qint64 n = std::min<qint64>(size, r->bytes.size() - r->pos);
        // The end must be reported as AVERROR_EOF, not as 0 bytes. For 2048 bytes and a request of
        // 4096, the first call returns 2048 and the second returns the end code.
        if (n <= 0)
            return AVERROR_EOF;
        std::memcpy(buf, r->bytes.constData() + r->pos, size_t(n));
        r->pos += n;
        return int(n);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* r = static_cast<Reader*>(opaque);
        // AVSEEK_FORCE is only a hint that may be added to the mode, so it is masked out before
        // the comparison. AVSEEK_SIZE asks for the length and must leave the position alone.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return r->bytes.size();
        case SEEK_SET:
            r->pos = offset;
            break;
        case SEEK_CUR:
            r->pos += offset;
            break;
        case SEEK_END:
            r->pos = r->bytes.size() + offset;
            break;
        default:
            return -1;
        }
        // Keeps the position within the data, so read never computes an address outside it. In
        // 2048 bytes, a seek to 3000 ends at 2048 and the next read reports the end.
        r->pos = std::clamp<qint64>(r->pos, 0, r->bytes.size());
        return r->pos;
    }
};

// A filled error means that decoding never began, and the counts then remain 0. The field samples
// counts per channel, so dividing it by the sample rate gives seconds.
struct Decoded
{
    QString error;
    QString format;
    int channels = 0;
    int sampleRate = 0;
    qint64 samples = 0;
    float peak = 0;
};

// Gives the size of one sample on a 0..1 scale, read from the first data plane, which is enough
// for mono. A 16-bit value of -16384 becomes 0.5. An unlisted format gives 0, so such a file fails
// the loudness check.
float sampleValue(const AVFrame* frame, int i)
{
    switch (frame->format) {
    case AV_SAMPLE_FMT_FLTP:
    case AV_SAMPLE_FMT_FLT:
        return std::fabs(reinterpret_cast<const float*>(frame->data[0])[i]);
    case AV_SAMPLE_FMT_S16P:
    case AV_SAMPLE_FMT_S16:
        return std::fabs(reinterpret_cast<const int16_t*>(frame->data[0])[i] / 32768.0f);
    default:
        return 0;
    }
}

// Opens the bytes as a container, picks the audio stream and decodes it to the end, gathering
// length and peak. The locals are destroyed in reverse order: the decoder and format context go
// before the I/O context they read through, and the reader goes last.
Decoded decode(const QByteArray& bytes)
{
    Decoded out;
    Reader reader{bytes};
    auto* ioBuffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
    std::unique_ptr<AVIOContext, void (*)(AVIOContext*)> io(
        avio_alloc_context(ioBuffer, kIoBufferBytes, 0, &reader, &Reader::read, nullptr, &Reader::seek),
        [](AVIOContext* c) {
            // Frees the buffer through the context and not through ioBuffer, because FFmpeg may
            // have replaced the buffer with another one in the meantime.
            av_freep(&c->buffer);
            avio_context_free(&c);
        });
    AVFormatContext* fmtRaw = avformat_alloc_context();
    fmtRaw->pb = io.get();
    // On failure this call frees the format context itself. For that reason the owning pointer is
    // made only after success; made earlier, it would free the context twice.
    if (avformat_open_input(&fmtRaw, nullptr, nullptr, nullptr) < 0) {
        out.error = QStringLiteral("not a media file");
        return out;
    }
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> fmt(
        fmtRaw, [](AVFormatContext* c) { avformat_close_input(&c); });
    out.format = QString::fromLatin1(fmt->iformat->name);
    if (avformat_find_stream_info(fmt.get(), nullptr) < 0) {
        out.error = QStringLiteral("no stream info");
        return out;
    }
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) {
        out.error = QStringLiteral("no audio stream");
        return out;
    }
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> ctx(
        avcodec_alloc_context3(codec), [](AVCodecContext* c) { avcodec_free_context(&c); });
    avcodec_parameters_to_context(ctx.get(), fmt->streams[stream]->codecpar);
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0) {
        out.error = QStringLiteral("decoder refused");
        return out;
    }
    out.channels = ctx->ch_layout.nb_channels;
    out.sampleRate = ctx->sample_rate;

    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                          [](AVPacket* p) { av_packet_free(&p); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(),
                                                       [](AVFrame* f) { av_frame_free(&f); });
    auto drain = [&] {
        // One packet can yield no frame, one or several, so frames are taken until the decoder has
        // none ready.
        while (avcodec_receive_frame(ctx.get(), frame.get()) == 0) {
            out.samples += frame->nb_samples;
            for (int i = 0; i < frame->nb_samples; ++i)
                out.peak = std::max(out.peak, sampleValue(frame.get(), i));
        }
    };
    while (av_read_frame(fmt.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(ctx.get(), packet.get()) == 0)
            drain();
        av_packet_unref(packet.get());
    }
    // An empty packet tells the decoder that the input has ended. It then hands out the frames it
    // was still holding back, without which the length would come out short.
    avcodec_send_packet(ctx.get(), nullptr);
    drain();
    return out;
}

TEST(SoundFilesTest, EveryTableSoundDecodesInBothLanguages)
{
    av_log_set_level(AV_LOG_ERROR);
    int files = 0;
    for (const char* lang : {"zh", "en"}) {
        for (const QString& name : tableSoundNames()) {
            const QString path = QStringLiteral(":/sound/%1/%2.mp3").arg(QString::fromLatin1(lang), name);
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            // An assertion ends the whole test at the first file that is missing, and the trace
            // set above names it.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const Decoded d = decode(file.readAll());
            ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
            EXPECT_EQ(d.format, QStringLiteral("mp3"));
            EXPECT_EQ(d.channels, 1);
            ASSERT_GT(d.sampleRate, 0);
            const double seconds = double(d.samples) / d.sampleRate;
            EXPECT_GT(seconds, kMinSeconds);
            EXPECT_LT(seconds, kMaxSeconds);
            EXPECT_GT(d.peak, kAudiblePeak);
            ++files;
        }
    }
    EXPECT_EQ(files, 54);
}

TEST(SoundFilesTest, DecoderRefusesBytesThatAreNotSound)
{
    // Either outcome counts as a refusal: an error on opening, or a stream that opens but yields
    // no samples.
    const Decoded d = decode(QByteArray(2048, '\0'));
    EXPECT_TRUE(!d.error.isEmpty() || d.samples == 0);
}

} // namespace
