// The dealer video's connection when the video module cannot be loaded: every
// attempt fails with the reason in the log, and after the reconnects it gives up,
// so the band can hand the table to the dealer.

#include "net/VideoConnection.h"

#include "runtime/core/ManualClock.h"
#include "runtime/net/VideoBackend.h"

#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VideoConnectionTest : public ::testing::Test
{
protected:
    void TearDown() override { rt::VideoBackend::setModulePlaces({}); }
    QTemporaryDir dir;
};

TEST_F(VideoConnectionTest, WithoutTheVideoModuleItLogsWhyAndGivesUp)
{
    rt::VideoBackend::setModulePlaces({dir.filePath(QStringLiteral("tavrino-ffmpeg.so"))});
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    LogCapture log;
    VideoConnection connection;
    QObject context;
    int errors = 0;
    connection.addEventListener(VideoConnection::ON_ERROR, &context, [&errors](rt::Event&) { ++errors; });

    connection.connect(QStringLiteral("rtmp://127.0.0.1:9/live"));
    for (int attempt = 0; attempt <= VideoConnection::MAX_RECONNECT_TIMES && errors == 0; ++attempt) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !connection.isConnecting(); }, 5000));
        clock.advance(VideoConnection::kReconnectDelayMs);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return errors == 1; }, 5000));
    EXPECT_TRUE(log.contains(QStringLiteral("video module not found")));
    EXPECT_FALSE(connection.connected());
}

} // namespace
