// The sounds' decoder in the FFmpeg module: a compiled-in MP3 becomes the output's
// samples, whole and audible; what is not an MP3 sound, or is too large, is
// refused with a reason; a missing module is a reason too, never a crash.

#include "runtime/media/AudioDecoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

rt::AudioDecoder* decoder()
{
    QString error;
    rt::AudioDecoder* d = rt::AudioDecoder::instance({TAVRINO_FFMPEG_MODULE}, &error);
    EXPECT_NE(d, nullptr) << error.toStdString();
    return d;
}

QByteArray resource(const QString& path)
{
    QFile file(QLatin1Char(':') + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(AudioDecoderTest, ACompiledInSoundBecomesItsWholeAudibleSamples)
{
    rt::AudioDecoder* d = decoder();
    ASSERT_NE(d, nullptr);
    // Lengths as the ffmpeg program decodes them, at the output's rate.
    const struct
    {
        const char* path;
        size_t samples;
    } cases[] = {{"/sound/zh/dindin.mp3", 21982}, {"/sound/zh/p_0.mp3", 64802}, {"/sound/en/w1.mp3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QString error;
        const std::vector<qint16> samples = d->decode(resource(QString::fromLatin1(c.path)), &error);
        ASSERT_FALSE(samples.empty()) << error.toStdString();
        if (c.samples) {
            EXPECT_EQ(samples.size(), c.samples);
        }
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 32768 / 10) << "a word or a tone, not silence";
    }
}

TEST(AudioDecoderTest, WhatIsNoMp3SoundOrTooLargeIsRefusedWithAReason)
{
    rt::AudioDecoder* d = decoder();
    ASSERT_NE(d, nullptr);
    const QByteArray mp3 = resource(QStringLiteral("/sound/zh/dindin.mp3"));
    QByteArray huge = mp3;
    huge.append(QByteArray(rt::AudioDecoder::kMaxFileBytes, '\0'));
    const struct
    {
        const char* name;
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "not an MP3 file"},
        {"text", QByteArray(4096, 'x'), "not an MP3 file"},
        {"an MP3's first bytes", mp3.left(64), "not an MP3 file"},
        {"too large", huge, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_TRUE(d->decode(c.file, &error).empty());
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

TEST(AudioDecoderTest, AMissingModuleIsAReason)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(rt::AudioDecoder::instance({dir.filePath(QStringLiteral("tavrino-ffmpeg.so"))}, &error),
              nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("sound decoder module not found"))) << error.toStdString();
}

} // namespace
