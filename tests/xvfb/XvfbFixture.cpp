/*
 * Brings up the X server, the simulator and the client, and drives the client's window through
 * command-line tools. The server comes first because its display number goes into the environment
 * of the client and the tools. The client starts only when a test calls startClient, which also
 * finds the window id that focusing and clicking need.
 */
#include "XvfbFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace {

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

void XvfbFixture::SetUp()
{
    for (const char* needed : {"Xvfb", "xdotool", "ffmpeg"})
        ASSERT_FALSE(tool(needed).isEmpty()) << needed << " is missing: run scripts/install-deps";
    // Xvfb picks a free display and writes its number on stdout.
    xvfb.start(tool("Xvfb"), {"-displayfd", "1", "-screen", "0",
                              QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight), "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted(10000));
    // The number may arrive in pieces, so only the newline proves it complete: "12" cut after its
    // first digit would give display :1.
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
    ASSERT_TRUE(sim.start(simOptions(), &error)) << error.toStdString();
}

void XvfbFixture::TearDown()
{
    // The client goes before the server it draws on. One that was never started is skipped; one
    // that ignores terminate for 5 s is killed.
    for (QProcess* p : {&client, &xvfb}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
    }
}

void XvfbFixture::startClient()
{
    client.setProcessEnvironment(xEnvironment());
    client.start(QStringLiteral(TAVRINO_BIN),
                 {"--web-host", sim.webHost(), "--size", QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                  "--dpi", "160"});
    ASSERT_TRUE(client.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The search prints one id per line and the first is kept; it stays empty, and is
            // retried, until the window is visible.
            window = x("xdotool", {"search", "--onlyvisible", "--name", "^Tavrino$"}).section('\n', 0, 0);
            return !window.isEmpty();
        },
        15000))
        << client.readAllStandardError().toStdString();
}

void XvfbFixture::focusWindow()
{
    x("xdotool", {"mousemove", "--window", window, QString::number(kWidth / 2), "10"});
    // Sets the input focus directly, which needs no window manager, and returns once the window
    // has it, so the keys that follow are not lost.
    x("xdotool", {"windowfocus", "--sync", window});
}

void XvfbFixture::logInAsDemo()
{
    x("xdotool", {"key", "--delay", "60", "Return"}); // focuses the empty name field
    x("xdotool", {"type", "--delay", "60", "demo001"});
    x("xdotool", {"key", "--delay", "60", "Return"}); // on to the password
    x("xdotool", {"type", "--delay", "60", "demo01"});
    x("xdotool", {"key", "--delay", "60", "Return"}); // logs in
}

void XvfbFixture::click(QPoint at)
{
    // Coordinates count from the window's corner: kTileA comes out as 127, 99.
    x("xdotool",
      {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QProcessEnvironment XvfbFixture::xEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    // Data and settings live in the temporary directory, so a test neither reads nor changes those
    // of the user running it.
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    return env;
}

QString XvfbFixture::x(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(xEnvironment());
    p.start(tool(program.toLatin1().constData()), args);
    // Blocks until the tool ends, which keeps successive key and mouse calls in order. Failure
    // shows only as missing output, so callers check the result they need.
    p.waitForFinished(15000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void XvfbFixture::screenshot(const QString& name)
{
    const QString file = QStringLiteral(TAVRINO_ARTIFACTS_DIR "/app/xvfb-") + name + ".png";
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Grabs the display, not the window; both are created with the same width and height.
    x("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
                 QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-i", display, "-frames:v", "1", file});
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

bool XvfbFixture::waitForRequest(const QString& path, int count, int ms)
{
    // Passes on count or more, so a repeated request does no harm.
    return QTest::qWaitFor([&] { return sim.requests(path) >= count; }, ms);
}
