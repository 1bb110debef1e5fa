// The real tavrino in an X window: an account typed with real key presses, Enter,
// a click on a table, and the simulator's log shows the credential check and the
// table configuration were asked. Screenshots of the real window go to
// build/artifacts/app/xvfb-*.png.

#include "XvfbFixture.h"

#include <QTest>

namespace {

using RealWindowTest = XvfbFixture;

TEST_F(RealWindowTest, AnAccountTypedWithRealKeysLogsInAndATableIsPicked)
{
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForRequest("/WebApp/Mobile/txt/cfg.txt", 1));
    constexpr int kPaintedMs = 500; // painted, and still some ticks from the hand-over
    QTest::qWait(kPaintedMs);
    screenshot("1-loading");

    QTest::qWait(kHandOverMs - kPaintedMs);
    focusWindow();
    screenshot("2-login");
    logInAsDemo();
    ASSERT_TRUE(waitForRequest("/webapp/mobile/checkuser.aspx", 1)) << sim.log().toStdString();
    EXPECT_TRUE(sim.log().contains("credential check for demo001 accepted")) << sim.log().toStdString();

    QTest::qWait(1500); // the table list slides in
    screenshot("3-desklist");
    click(kTileA);
    ASSERT_TRUE(waitForRequest("/webapp/mobile/gsgetinfo.aspx", 1)) << sim.log().toStdString();
    QTest::qWait(1500);
    screenshot("4-game");
    EXPECT_EQ(client.state(), QProcess::Running) << client.readAllStandardError().toStdString();
}

} // namespace
