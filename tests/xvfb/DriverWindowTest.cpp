// The client under its driver (tavrino-probe app --window) in a real X window with no
// window manager, started afresh several times: the first request, a `type` into the
// name field sent the moment the login screen shows, lands there every time. Nothing
// but the driver touches the window, so nothing else makes it the active one.

#include "XvfbFixture.h"

#include "support/DrivenApp.h"

namespace {

using DriverWindowTest = XvfbFixture;

constexpr int kStarts = 5;
const QString kName = QStringLiteral("demo001");

TEST_F(DriverWindowTest, TypeRightAfterTheLoginScreenShowsLandsOnEveryStart)
{
    for (int start = 1; start <= kStarts; ++start) {
        SCOPED_TRACE(::testing::Message() << "start " << start << " of " << kStarts);
        DrivenApp app;
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.dpi = 160;
        options.display = display;
        QString error;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
        ASSERT_TRUE(app.waitForScreen("LoginView")) << app.log().toStdString();

        const QJsonObject answer = app.type("name_txt", kName);
        EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
        EXPECT_EQ(DrivenApp::item(app.state(), "name_txt")["text"].toString(), kName);
        EXPECT_EQ(app.quit(), 0) << app.log().toStdString();
    }
}

} // namespace
