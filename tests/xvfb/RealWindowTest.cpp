// The real tavrino in an X window: an account typed with real key presses, Enter,
// a click on a table, and the simulator's log shows the credential check and the
// table configuration were asked. Screenshots of the real window go to
// build/artifacts/app/xvfb-*.png.

#include "support/TableSimProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
// The table list at 480 x 800: tile A's middle (the scroller and tile group insets
// of 10 each, tiles of 215 x 159).
constexpr QPoint kTileA{20 + 215 / 2, 20 + 159 / 2};

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

class RealWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* needed : {"Xvfb", "xdotool", "ffmpeg"})
            ASSERT_FALSE(tool(needed).isEmpty()) << needed << " is missing: run scripts/install-deps";
        // Xvfb picks a free display and writes its number on stdout.
        xvfb.start(tool("Xvfb"), {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight),
                                  "-nolisten", "tcp"});
        ASSERT_TRUE(xvfb.waitForStarted(10000));
        QByteArray number;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                number += xvfb.readAllStandardOutput();
                return number.contains('\n');
            },
            10000))
            << xvfb.readAllStandardError().toStdString();
        display = ":" + QString::fromLatin1(number.trimmed());
        QString error;
        ASSERT_TRUE(sim.start({}, &error)) << error.toStdString();
    }

    void TearDown() override
    {
        for (QProcess* p : {&client, &xvfb}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    QProcessEnvironment xEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        return env;
    }

    // Runs an X tool to its end; its stdout.
    QString x(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(xEnvironment());
        p.start(tool(program.toLatin1().constData()), args);
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    void screenshot(const QString& name)
    {
        const QString file = QStringLiteral(TAVRINO_ARTIFACTS_DIR "/app/xvfb-") + name + ".png";
        QDir().mkpath(QFileInfo(file).absolutePath());
        x("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
                     QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-i", display, "-frames:v", "1", file});
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }

    bool waitForRequest(const QString& path, int count, int ms = 15000)
    {
        return QTest::qWaitFor([&] { return sim.requests(path) >= count; }, ms);
    }

    QTemporaryDir home;
    QProcess xvfb;
    QProcess client;
    QString display;
    TableSimProcess sim;
};

TEST_F(RealWindowTest, AnAccountTypedWithRealKeysLogsInAndATableIsPicked)
{
    client.setProcessEnvironment(xEnvironment());
    client.start(QStringLiteral(TAVRINO_BIN), {"--web-host", sim.webHost(), "--size",
                                                QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "--dpi", "160"});
    ASSERT_TRUE(client.waitForStarted(10000));
    QString window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = x("xdotool", {"search", "--onlyvisible", "--name", "^Tavrino$"}).section('\n', 0, 0);
            return !window.isEmpty();
        },
        15000))
        << client.readAllStandardError().toStdString();
    ASSERT_TRUE(waitForRequest("/WebApp/Mobile/txt/cfg.txt", 1));
    QTest::qWait(500); // painted, and still some ticks from the hand-over
    screenshot("1-loading");

    // Xvfb has no touch screen: five ticks of the loading screen and the slide, then the login
    // screen has the keyboard.
    QTest::qWait(6500);
    x("xdotool", {"mousemove", "--window", window, QString::number(kWidth / 2), "10"});
    x("xdotool", {"windowfocus", "--sync", window});
    screenshot("2-login");
    x("xdotool", {"key", "--delay", "60", "Return"}); // focuses the empty name field
    x("xdotool", {"type", "--delay", "60", "demo001"});
    x("xdotool", {"key", "--delay", "60", "Return"}); // on to the password
    x("xdotool", {"type", "--delay", "60", "demo01"});
    x("xdotool", {"key", "--delay", "60", "Return"}); // logs in
    ASSERT_TRUE(waitForRequest("/webapp/mobile/checkuser.aspx", 1)) << sim.log().toStdString();
    EXPECT_TRUE(sim.log().contains("credential check for demo001 accepted")) << sim.log().toStdString();

    QTest::qWait(1500); // the table list slides in
    screenshot("3-desklist");
    x("xdotool", {"mousemove", "--window", window, QString::number(kTileA.x()), QString::number(kTileA.y()),
                  "click", "1"});
    ASSERT_TRUE(waitForRequest("/webapp/mobile/gsgetinfo.aspx", 1)) << sim.log().toStdString();
    QTest::qWait(1500);
    screenshot("4-game");
    EXPECT_EQ(client.state(), QProcess::Running) << client.readAllStandardError().toStdString();
}

} // namespace
