// Loading the FFmpeg module: the program links no FFmpeg, so a missing or wrong
// module must end in a reason, never in a crash.

#include "runtime/net/VideoBackend.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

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
        {{notALibrary}, "tavrino-ffmpeg.so"},
        {{otherLibrary}, "not a video module"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(rt::VideoBackend::load(c.places, &error), nullptr) << c.places.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

} // namespace
