// Starting a stream without probing it: the picture must come whatever the
// server sends first. Each case publishes its own stream (ffmpeg, sound and
// picture) to the shared test server and plays it as the client does.

#include "runtime/display/Video.h"
#include "runtime/net/NetConnection.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/NetStream.h"

#include "support/RtmpServer.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kNetworkWaitMs = 20000;

// An ffmpeg publisher of a test picture with a tone, for as long as it lives.
class Publisher
{
public:
    // pictureOptions go before the picture's input, muxerOptions before the URL.
    Publisher(const QString& url, const QStringList& pictureOptions, const QStringList& muxerOptions)
    {
        m_process.start(QStringLiteral("ffmpeg"),
                        QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-re", "-f", "lavfi",
                                    "-i", "sine=frequency=440:sample_rate=44100", "-f", "lavfi"} +
                            pictureOptions + QStringList{"-i",      "testsrc2=size=640x360:rate=25",
                                                         "-map",    "0:a",
                                                         "-map",    "1:v",
                                                         "-c:a",    "aac",
                                                         "-c:v",    "libx264",
                                                         "-preset", "ultrafast",
                                                         "-tune",   "zerolatency",
                                                         "-g",      "25",
                                                         "-bf",     "0",
                                                         "-f",      "flv"} +
                            muxerOptions + QStringList{url});
    }
    ~Publisher()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool started() { return m_process.waitForStarted(5000); }

private:
    QProcess m_process;
};

struct Case
{
    const char* name;
    QStringList inputOptions; // for the picture's input
    QStringList flvFlags;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
    const QStringList options = c.inputOptions + c.flvFlags;
    if (!options.isEmpty())
        *os << ": " << options.join(' ').toStdString();
}

class VideoStartTest : public ::testing::TestWithParam<Case>
{};

TEST_P(VideoStartTest, ThePictureComesWithoutProbing)
{
    const QString shared = RtmpServer::sharedStreamUrl();
    if (shared.isEmpty())
        GTEST_SKIP() << "no RTMP server (run through ctest, or set TAVRINO_RTMP_URL)";
    const QString app = RtmpServer::connectionPart(shared);
    const QString name = QStringLiteral("start-") + QString::fromLatin1(GetParam().name);
    Publisher publisher(app + QLatin1Char('/') + name, GetParam().inputOptions, GetParam().flvFlags);
    ASSERT_TRUE(publisher.started());
    // The publisher needs a moment to announce its stream.
    QTest::qWait(1500);

    rt::NetConnection connection;
    rt::Video video(640, 360);
    std::unique_ptr<rt::NetStream> stream;
    QStringList codes;
    QObject context;
    connection.addEventListener(rt::NetConnection::NET_STATUS, &context, [&](rt::Event& e) {
        if (e.as<rt::NetStatusEvent>()->code() != rt::NetConnection::CONNECT_SUCCESS)
            return;
        stream = std::make_unique<rt::NetStream>(&connection);
        stream->addEventListener(rt::NetStream::NET_STATUS, &context,
                                 [&](rt::Event& s) { codes << s.as<rt::NetStatusEvent>()->code(); });
        video.attachNetStream(stream.get());
        stream->play(name);
    });
    connection.connect(app);
    ASSERT_TRUE(QTest::qWaitFor([&] { return video.framesShown() >= 10; }, kNetworkWaitMs))
        << codes.join(',').toStdString();
    EXPECT_EQ(video.videoWidth(), 640);
    EXPECT_EQ(video.videoHeight(), 360);
    EXPECT_FALSE(codes.contains(rt::NetStream::PLAY_FAILED));
    stream->close();
    connection.close();
}

INSTANTIATE_TEST_SUITE_P(Streams, VideoStartTest,
                         ::testing::Values(
                             // Sound and picture, announced in the stream's metadata.
                             Case{"announced", {}, {}},
                             // Nothing announced, and a second of sound before the first picture.
                             Case{"soundFirst", {"-itsoffset", "1"}, {"-flvflags", "no_metadata"}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
