// The sounds' decoder in the FFmpeg module: a compiled-in MP3 becomes the output's
// samples, whole and audible, and so does every sound the table plays in both
// sound languages; what is not an MP3 sound, or is too large, is refused with a
// reason; a missing module is a reason too, never a crash.

#include "support/HeardSounds.h"

#include "sound/SoundFactory.h"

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

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TAVRINO_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// MP3 frames carry their own rate and channels, so one file may change them midway:
// every part is converted from what it is, none read as the part before it, whether
// the rate changes, the channels or both.
TEST(AudioDecoderTest, AFileThatChangesItsRateOrChannelsMidwayKeepsEveryPart)
{
    rt::AudioDecoder* d = decoder();
    ASSERT_NE(d, nullptr);
    const QByteArray first = fixture("tone-44k-stereo.mp3"); // each fixture a steady tone
    const struct
    {
        const char* name;
        QByteArray second;
    } cases[] = {
        {"rate and channels", fixture("tone-22k-mono.mp3")},
        {"rate only", fixture("tone-22k-stereo.mp3")},
        {"channels only", fixture("tone-44k-mono.mp3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const size_t firstAlone = d->decode(first, &error).size();
        const size_t secondAlone = d->decode(c.second, &error).size();
        ASSERT_GT(firstAlone, 0u);
        ASSERT_GT(secondAlone, 0u);
        const std::vector<qint16> both = d->decode(first + c.second, &error);
        // The joint adds at most the second file's header frame and padding, a tenth of
        // a second or so; a part read at the other part's rate would be half or twice as
        // long.
        EXPECT_NEAR(double(both.size()), double(firstAlone + secondAlone),
                    rt::AudioDecoder::kSampleRate * 0.15)
            << error.toStdString();
        // A part read with the other part's channels keeps its length but not its sound:
        // the second part's end, where the joint no longer matters, is as loud as alone.
        const std::vector<qint16> second = d->decode(c.second, &error);
        const qsizetype tail = qsizetype(secondAlone / 2);
        ASSERT_GE(qsizetype(both.size()), tail);
        EXPECT_NEAR(HeardSounds::levelDb(both.data() + both.size() - tail, tail),
                    HeardSounds::levelDb(second.data() + second.size() - tail, tail), 1.0);
    }
}

TEST(AudioDecoderTest, EveryTableSoundIsCompiledInAndAudibleInBothLanguages)
{
    rt::AudioDecoder* d = decoder();
    ASSERT_NE(d, nullptr);
    // A chip's click is the shortest, a spoken result the longest.
    constexpr double kMinSeconds = 0.05;
    constexpr double kMaxSeconds = 4.0;
    int files = 0;
    for (const char* lang : {"zh", "en"}) {
        for (const QString& name : SoundFactory::tableSounds()) {
            const QString path = QStringLiteral("/sound/%1/%2.mp3").arg(QString::fromLatin1(lang), name);
            SCOPED_TRACE(path.toStdString());
            QString error;
            const std::vector<qint16> samples = d->decode(resource(path), &error);
            ASSERT_FALSE(samples.empty()) << error.toStdString();
            const double seconds = double(samples.size()) / rt::AudioDecoder::kSampleRate;
            EXPECT_GT(seconds, kMinSeconds);
            EXPECT_LT(seconds, kMaxSeconds);
            const auto loudest = std::max_element(
                samples.begin(), samples.end(), [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
            EXPECT_GT(std::abs(*loudest), 32768 / 20) << "a word or a tone, not silence";
            ++files;
        }
    }
    EXPECT_EQ(files, 54);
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
