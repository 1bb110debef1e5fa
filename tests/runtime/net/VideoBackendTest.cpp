// Loading the FFmpeg module: the program links no FFmpeg, so a missing or wrong
// module must end in a reason, never in a crash.

#include "runtime/net/VideoBackend.h"
#include "runtime/net/NetConnection.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/system/Capabilities.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(VideoBackendTest, LoadsTheFirstPlaceThatHoldsTheModule)
{
    QString error;
    rt::VideoBackend* backend = rt::VideoBackend::load(
        {QStringLiteral("/nonexistent/tavrino-ffmpeg.so"), TAVRINO_FFMPEG_MODULE}, &error);
    ASSERT_NE(backend, nullptr) << error.toStdString();
    EXPECT_EQ(backend, rt::VideoBackend::instance(rt::VideoBackend::modulePlaces(), nullptr))
        << "one backend per process";
}

TEST(VideoBackendTest, WhatIsNotTheModuleGivesAReason)
{
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("tavrino-ffmpeg.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared object");
    file.close();
    // A loadable library without the module's entry point.
    const QString otherLibrary =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");

    const struct
    {
        QStringList places;
        const char* reason;
    } cases[] = {
        {{}, "video module not found"},
        {{QStringLiteral("/nonexistent/tavrino-ffmpeg.so")}, "video module not found"},
        {{notALibrary}, "video module cannot be loaded"},
        {{otherLibrary}, "not a video module"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(rt::VideoBackend::load(c.places, &error), nullptr) << c.places.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

// Without a loadable module a connect fails with the reason, and the device reports
// no streaming video, so the loading screen tells the user.
class VideoModuleMissingTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        rt::VideoBackend::setModulePlaces({});
        rt::Capabilities::resetOverrides();
    }
    QTemporaryDir dir;
};

TEST_F(VideoModuleMissingTest, AConnectFailsWithTheReason)
{
    QFile broken(dir.filePath(QStringLiteral("broken.so")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a shared object");
    broken.close();
    const struct
    {
        QString place;
        const char* reason;
        bool installed;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.so")), "video module not found", false},
        {broken.fileName(), "video module cannot be loaded", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        rt::VideoBackend::setModulePlaces({c.place});
        EXPECT_EQ(rt::Capabilities::hasStreamingVideo(), c.installed);
        rt::NetConnection connection;
        QObject context;
        QVariantMap info;
        connection.addEventListener(rt::NetConnection::NET_STATUS, &context,
                                    [&info](rt::Event& e) { info = e.as<rt::NetStatusEvent>()->info; });
        connection.connect(QStringLiteral("rtmp://127.0.0.1:9/live"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !info.isEmpty(); }, 5000));
        EXPECT_EQ(info.value(QStringLiteral("code")).toString(), rt::NetConnection::CONNECT_FAILED);
        EXPECT_TRUE(info.value(QStringLiteral("description")).toString().contains(QLatin1String(c.reason)))
            << info.value(QStringLiteral("description")).toString().toStdString();
        EXPECT_FALSE(connection.connected());
    }
}

TEST_F(VideoModuleMissingTest, TheInstalledModuleMeansStreamingVideo)
{
    EXPECT_TRUE(rt::VideoBackend::moduleInstalled());
    EXPECT_TRUE(rt::Capabilities::hasStreamingVideo());
}

// A connect whose worker is still loading the module as the program ends (a
// connection left for a later deletion that never comes): the exit waits for the
// dynamic loader instead of tearing the process down under it. Fresh processes, so
// that the module is not loaded yet.
TEST(VideoBackendExitTest, TheProgramEndsCleanlyWhileTheModuleIsLoading)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int run = 0; run < 10; ++run) {
        EXPECT_EXIT(
            {
                (new rt::NetConnection)->connect(QStringLiteral("rtmp://127.0.0.1:9/live"));
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
