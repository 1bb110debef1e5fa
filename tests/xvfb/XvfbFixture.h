#pragma once
// A virtual X server (Xvfb) on a free display, the table simulator, and the real
// tavrino started in a window there, driven with real X input (xdotool).
// Screenshots of the window go to build/artifacts/app/xvfb-*.png.

#include "support/TableSimProcess.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class XvfbFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;
    // The table list at 480 x 800: tile A's middle (the scroller and tile group insets
    // of 10 each, tiles of 215 x 159).
    static constexpr QPoint kTileA{20 + 215 / 2, 20 + 159 / 2};
    // From the request for the start-up configuration until the login screen has the
    // keyboard: Xvfb has no touch screen, so five ticks of the loading screen, and the slide.
    static constexpr int kHandOverMs = 7000;

    void SetUp() override;
    void TearDown() override;
    // The simulator's settings; the defaults unless a test says otherwise.
    virtual TableSimProcess::Options simOptions() const { return {}; }

    // Starts tavrino at 480 x 800, DPI 160, and waits for its window (sets window).
    void startClient();
    // Gives the window the pointer and the keyboard.
    void focusWindow();
    // Types demo001 / demo01 into the login screen with real keys and logs in.
    void logInAsDemo();
    void click(QPoint at);

    QProcessEnvironment xEnvironment() const;
    // Runs an X tool to its end; its stdout.
    QString x(const QString& program, const QStringList& args);
    void screenshot(const QString& name);
    bool waitForRequest(const QString& path, int count, int ms = 15000);

    QTemporaryDir home;
    QProcess xvfb;
    QProcess client;
    QString display;
    QString window;
    TableSimProcess sim;
};
