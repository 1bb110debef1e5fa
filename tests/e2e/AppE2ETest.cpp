// The whole client under its driver, as a separate process, against the table
// simulator or an HTTP stub: loading, login, the table list and the hand-over to
// the game screen, the BACK paths, the start-up faults, and pictures of every
// screen in the four languages at the three DPI classes.

#include "support/DrivenApp.h"
#include "support/GTestPrinters.h"
#include "support/HttpStub.h"
#include "support/TableSimProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Drives the client through keys, taps, swipes and typed text, and checks the JSON state it
// reports after each step. A test on the simulator starts the simulator first, because its web
// host goes into the client's options. The fault tests use an HTTP stub instead and set its
// replies before the client starts, since the client fetches its configuration on the way up. The
// picture tests run one client after another, one per language, against a single simulator.
// Results are polled for with a time limit wherever the client needs time to react.
QString artifacts(const QString& name)
{
    // The macro has to expand to a string literal, since it is joined to "/app/" at compile time.
    // A name may carry a folder: "160/zh-CN-1-loading" ends in "/app/160/zh-CN-1-loading.png".
    return QStringLiteral(TAVRINO_ARTIFACTS_DIR "/app/") + name + ".png";
}

// Takes the last entry of the list as the topmost box, so a box lying beneath another is not
// looked at. With no box open the result is an empty string.
QString popUpField(const QJsonObject& state, const char* field)
{
    const QJsonArray popups = DrivenApp::popups(state);
    return popups.isEmpty() ? QString() : popups.last().toObject()[field].toString();
}

class AppE2ETest : public ::testing::Test
{
protected:
    // ASSERT_TRUE returns from this helper only, not from the test that called it. After a failed
    // start the test body goes on until an assertion of its own stops it.
    void startSim()
    {
        QString error;
        ASSERT_TRUE(sim.start({}, &error)) << error.toStdString();
    }
    void startApp(DrivenApp::Options options)
    {
        QString error;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
    }
    // Polls for up to 15 seconds until the topmost box has this title. A caller that passes a
    // state reads the message and the number of boxes from it afterwards.
    bool popUpShown(const QString& title, QJsonObject* state = nullptr)
    {
        return app.waitFor([&](const QJsonObject& s) { return popUpField(s, "title") == title; }, 15000,
                           state);
    }
    bool noPopUps()
    {
        return app.waitFor([](const QJsonObject& s) { return DrivenApp::popups(s).isEmpty(); });
    }

    // Members are destroyed in reverse order, so the client goes before the simulator it talks to.
    TableSimProcess sim;
    DrivenApp app;
};

TEST_F(AppE2ETest, FromLoadingThroughLoginAndTheTableListIntoATableAndBackOut)
{
    startSim();
    DrivenApp::Options options;
    options.webHost = sim.webHost();
    startApp(options);
    ASSERT_TRUE(app.waitForScreen("LoginView")) << app.log().toStdString();

    // A wrong password: the refusal box, and the form stays.
    app.key("enter");
    // Checking the reply's "ok" reports a field that took no text here, instead of later as a
    // puzzling login result.
    EXPECT_TRUE(app.type("name_txt", "demo001")["ok"].toBool());
    app.key("enter");
    EXPECT_TRUE(app.type("pass_txt", "nope")["ok"].toBool());
    app.key("enter");
    QJsonObject state;
    ASSERT_TRUE(popUpShown("Failed to login!", &state));
    EXPECT_EQ(popUpField(state, "message"), "Account or password is incorrect, please try again");
    EXPECT_EQ(DrivenApp::popups(state).size(), 1) << "the busy dialog has closed";
    // The tap aims at the form's button, and "hit" in the reply tells what it really landed on.
    EXPECT_FALSE(app.tap("okButton")["hit"].toString().contains("okButton")) << "the box covers the form";
    app.tap("okayBtn");
    ASSERT_TRUE(noPopUps());

    // The right one: the table list.
    app.send({{"cmd", "type"}, {"name", "pass_txt"}, {"text", "demo01"}, {"replace", true}});
    // The type command above carries the replace flag because the field may still hold the refused
    // password.
    app.tap("okButton");
    ASSERT_TRUE(app.waitForScreen("DeskListView"));
    // One request for "nope" and one for the right password; a third would mean that a login was
    // sent twice.
    EXPECT_EQ(sim.requests("/webapp/mobile/checkuser.aspx"), 2);
    state = app.state();
    EXPECT_EQ(DrivenApp::item(state, "tileJ")["class"].toString(), "DeskListTile");

    // A table: its configuration, then the game screen, which connects and closes the busy dialog.
    app.tap("tileC");
    ASSERT_TRUE(app.waitForScreen("GameView"));
    // The game screen can be up before the simulator has counted the request, so the count is
    // polled. It is compared with exactly 1 because this is the first table entered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.requests("/webapp/mobile/gsgetinfo.aspx") == 1; }, 5000));
    // Three or more digits, a dash, then four or more: "012-0034" matches, while "12-0034" and an
    // empty title do not.
    const QRegularExpression shoeHand(QStringLiteral("^\\d{3,}-\\d{4,}$"));
    ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) {
        return DrivenApp::popups(s).isEmpty() &&
               shoeHand.match(DrivenApp::item(s, "round_txt")["text"].toString()).hasMatch();
    }));

    // BACK: the leave-table dialog; back to the table list, then to login, then the question whether to
    // leave.
    app.key("back");
    // The dialog is recognised by its button being among the items, whatever its title says.
    ASSERT_TRUE(
        app.waitFor([](const QJsonObject& s) { return !DrivenApp::item(s, "selectDesk_btn").isEmpty(); }));
    app.tap("selectDesk_btn");
    ASSERT_TRUE(app.waitForScreen("DeskListView"));
    app.key("back");
    ASSERT_TRUE(app.waitForScreen("LoginView"));
    EXPECT_EQ(DrivenApp::item(app.state(), "name_txt")["text"].toString(), "demo001") << "remembered";
    // Two presses with no wait between them: the check below allows one question only, so the
    // second press must not stack another.
    app.key("back");
    app.key("back");
    ASSERT_TRUE(popUpShown("Exit game", &state));
    EXPECT_EQ(DrivenApp::popups(state).size(), 1);
    app.tap("noBtn");
    ASSERT_TRUE(noPopUps());
    // Declining keeps the process alive, and the next BACK shows that the question can be asked
    // again.
    EXPECT_TRUE(app.running());
    app.key("back");
    ASSERT_TRUE(popUpShown("Exit game"));
    app.tap("yesBtn");
    // The client ends through its own dialog here, not by the driver's quit, and still has to
    // return 0.
    EXPECT_EQ(app.waitForExit(), 0);
}

TEST_F(AppE2ETest, TheDevicePlatformOptionRunsTheClientAsOnThatPlatform)
{
    // The option shares its name with Qt's own platform-plugin option.
    startSim();
    DrivenApp::Options options;
    options.webHost = sim.webHost();
    options.platform = "IOS";
    startApp(options);
    ASSERT_TRUE(app.waitForScreen("LoginView")) << app.log().toStdString();
    // The simulator publishes the running version as the review version: iOS shows its About
    // box, with the store notice only iOS has.
    QJsonObject state;
    ASSERT_TRUE(popUpShown("About", &state));
    EXPECT_TRUE(popUpField(state, "message").contains("Game notice"))
        << popUpField(state, "message").toStdString();
    // The notice is long: a swipe up over the box brings its OK into view.
    const QJsonArray box = DrivenApp::item(state, "contentScroller")["rect"].toArray();
    // The rect is x, y, width, height. With [40, 200, 400, 300] the swipe runs along x = 240 from
    // y = 490 up to y = 210; the 10 pixels at either end keep it inside the box.
    const double x = box[0].toDouble() + box[2].toDouble() / 2;
    const double bottom = box[1].toDouble() + box[3].toDouble();
    app.send({{"cmd", "swipe"},
              {"from", QJsonArray{x, bottom - 10}},
              {"to", QJsonArray{x, box[1].toDouble() + 10}}});
    app.tap("okayBtn");
    ASSERT_TRUE(noPopUps());
    app.key("back");
    ASSERT_TRUE(popUpShown("Exit game"));
    app.tap("yesBtn");
    // iOS applications do not end themselves: the home-button dialog stays.
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) {
        const QJsonArray popups = DrivenApp::popups(s);
        return !popups.isEmpty() && popups.last().toObject()["class"].toString() == "IOSExitWin";
    }));
    EXPECT_TRUE(app.running());
}

// Leaves the inherited simulator unstarted and lets the stub answer for the configuration and the
// addresses named in it.
class AppFaultsTest : public AppE2ETest
{
protected:
    // Builds key=value pairs joined by "&". A flag set to false drops the whole pair, not just its
    // value, so the client finds no such key.
    QByteArray config(bool withLogin = true, bool withDesk = true) const
    {
        // The values are addresses, so their reserved characters are encoded: ":" becomes %3A and
        // "/" becomes %2F. A bare "&" or "=" inside a value would read as a separator.
        const auto enc = [](const QString& s) { return QUrl::toPercentEncoding(s); };
        QByteArray text = "account_url=" + enc(stub.url("/me"));
        if (withLogin)
            text += "&login_url=" + enc(stub.url("/check"));
        if (withDesk)
            text += "&desk_cfg_url=" + enc(stub.url("/desk"));
        return text;
    }
    void startOnStub()
    {
        DrivenApp::Options options;
        // The configuration address takes the place of the web host, which stays at its default
        // here.
        options.extra = QStringList{"--config-url", stub.url("/cfg.txt")};
        startApp(options);
    }
    // From the start to the login button tapped with the demo account.
    void startAndLogIn()
    {
        startOnStub();
        ASSERT_TRUE(app.waitForScreen("LoginView"));
        app.type("name_txt", "demo001");
        app.type("pass_txt", "demo01");
        // Returns with the login still under way; each test waits for the outcome it expects.
        app.tap("okButton");
    }
    // Compares the path alone, so a query string makes no difference: "/check" and "/check?a=1"
    // count as 2 for "/check". Each comparison adds 0 or 1.
    int requests(const QString& path) const
    {
        int n = 0;
        for (const QUrl& url : stub.requests())
            n += url.path() == path;
        return n;
    }
    HttpStub stub;
};

TEST_F(AppFaultsTest, AStartUpConfigurationThatCannotBeReadEndsInTheExitMessage)
{
    stub.setReply("/cfg.txt", HttpStub::status(503));
    startOnStub();
    QJsonObject state;
    ASSERT_TRUE(popUpShown("Errors", &state));
    // The comparison is exact, including the three spaces at the end of the message.
    EXPECT_EQ(popUpField(state, "message"),
              "Failed to load configuration files, check whether the network is available!   ");
    // The fault must stop the client before the login screen comes up.
    EXPECT_EQ(state["screen"].toString(), "LoadingView");
    app.png(artifacts("fault-startup-config"));
    app.tap("okayBtn");
    EXPECT_EQ(app.waitForExit(), 0);
}

TEST_F(AppFaultsTest, WithoutALoginAddressTheLoginFailsAtOnce)
{
    // Only the login address is left out; the account and table addresses are still there.
    stub.setReply("/cfg.txt", HttpStub::ok(config(false)));
    startAndLogIn();
    QJsonObject state;
    ASSERT_TRUE(popUpShown("Failed to login!", &state));
    EXPECT_EQ(popUpField(state, "message"), "Network connection is unavailable please check your connection");
    // No request at all shows that the failure comes from the missing address and not from an
    // answer of the stub.
    EXPECT_EQ(requests("/check"), 0);
}

TEST_F(AppFaultsTest, BackWhileATablesConfigurationLoadsLeavesNoBusyDialog)
{
    stub.setReply("/cfg.txt", HttpStub::ok(config()));
    stub.setReply("/check", HttpStub::ok("1"));
    // The request stays unanswered, so the table's configuration is still loading when BACK is
    // pressed, however slow the machine.
    stub.setReply("/desk", HttpStub::never());
    startAndLogIn();
    ASSERT_TRUE(app.waitForScreen("DeskListView"));
    app.tap("tileB");
    ASSERT_TRUE(popUpShown({}) ||
                app.waitFor([](const QJsonObject& s) { return !DrivenApp::popups(s).isEmpty(); }));
    // BACK has to interrupt a request that is really under way, so the test first waits until the
    // stub has seen it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests("/desk") == 1; }, 5000));
    app.key("back");
    ASSERT_TRUE(app.waitForScreen("LoginView"));
    // Read once, without a wait: the busy dialog must already be gone when the login screen shows.
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());
}

TEST_F(AppFaultsTest, BackWhileTheCredentialCheckRunsAsksWhetherToLeave)
{
    stub.setReply("/cfg.txt", HttpStub::ok(config()));
    stub.setReply("/check", HttpStub::never());
    startAndLogIn();
    // Without this wait BACK could come before the check has begun, and the test would cover a
    // different case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests("/check") == 1; }, 5000));
    app.key("back");
    QJsonObject state;
    ASSERT_TRUE(popUpShown("Exit game", &state));
    const QJsonArray popups = DrivenApp::popups(state);
    // The list runs from the bottom up, so the busy dialog is first and the question last.
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups.first().toObject()["class"].toString(), "LoadingWin") << "over the busy dialog";
    app.tap("yesBtn");
    // The unanswered request must not hold up the exit or change its code.
    EXPECT_EQ(app.waitForExit(), 0);
}

TEST_F(AppFaultsTest, TheLoadingScreenSeesTheDevicesTouchScreenUnlessTheDriverSaysOtherwise)
{
    // Headless there is no touch screen: the notice, as with one denied; a claimed one has none.
    using Touchscreen = DrivenApp::Options::Touchscreen;
    // The comma, the space and the line break at the end are part of the text and are compared
    // too.
    const QString notice = "The current device does not support touch-screen operation, \n";
    const std::pair<Touchscreen, QString> cases[] = {
        {Touchscreen::AsDevice, notice}, {Touchscreen::Denied, notice}, {Touchscreen::Claimed, QString()}};
    stub.setReply("/cfg.txt", HttpStub::never()); // the loading screen stays
    for (const auto& [touchscreen, text] : cases) {
        // The touch-screen choice is a start option, so each case needs a client of its own; the
        // previous one is destroyed before the next is made.
        DrivenApp client;
        DrivenApp::Options options;
        options.extra = QStringList{"--config-url", stub.url("/cfg.txt"), "--languages", "en-US"};
        options.touchscreen = touchscreen;
        QString error;
        ASSERT_TRUE(client.start(options, &error)) << error.toStdString();
        QJsonObject state;
        ASSERT_TRUE(client.waitFor(
            [](const QJsonObject& s) {
                // An empty info_txt is the right result in the claimed case, so it cannot tell
                // whether the screen has been filled in. Text in v_txt serves as that sign for all
                // three cases.
                return s["screen"].toString() == "LoadingView" && !DrivenApp::item(s, "v_txt").isEmpty() &&
                       !DrivenApp::item(s, "v_txt")["text"].toString().isEmpty();
            },
            15000, &state));
        EXPECT_EQ(DrivenApp::item(state, "info_txt")["text"].toString(), text) << int(touchscreen);
    }
}

// Each screen in the four languages at one DPI class.
class ScreenPictures : public AppE2ETest, public ::testing::WithParamInterface<std::tuple<int, QSize>>
{};

TEST_P(ScreenPictures, EveryScreenInEveryLanguage)
{
    const auto [dpi, size] = GetParam();
    startSim();
    // Puts each DPI class in its own folder, so that the three runs do not overwrite each other's
    // pictures.
    const QString folder = QString::number(dpi) + "/";
    for (const char* language : {"zh-CN", "zh-TW", "en-US", "th-TH"}) {
        DrivenApp client;
        QString error;
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.size = size;
        options.dpi = dpi;
        options.extra = QStringList{"--languages", language};
        ASSERT_TRUE(client.start(options, &error)) << error.toStdString();
        // All four codes have five characters, so left(5) keeps them whole: "160/" and "zh-CN"
        // give "160/zh-CN".
        const QString name = folder + QString(language).left(5);
        // The client moves on to the login screen by itself, so this wait and the picture come
        // straight after the start.
        ASSERT_TRUE(
            client.waitFor([](const QJsonObject& s) { return s["screen"].toString() == "LoadingView"; }));
        client.png(artifacts(name + "-1-loading"));
        ASSERT_TRUE(client.waitForScreen("LoginView"));
        client.png(artifacts(name + "-2-login"));
        client.type("name_txt", "demo001");
        client.type("pass_txt", "demo01");
        client.tap("okButton");
        ASSERT_TRUE(client.waitForScreen("DeskListView"));
        client.png(artifacts(name + "-3-desklist"));
        client.tap("tileA");
        ASSERT_TRUE(client.waitForScreen("GameView"));
        // The picture waits for the busy dialog's overlay to have faded out, not only closed.
        ASSERT_TRUE(client.waitFor([](const QJsonObject& s) {
            return DrivenApp::popups(s).isEmpty() && DrivenApp::item(s, "modalOverlay").isEmpty();
        }));
        client.png(artifacts(name + "-4-game"));
        // Ends this client before the next language starts and checks that it left with 0.
        EXPECT_EQ(client.quit(), 0);
    }
}

// The last argument names the runs dpi160, dpi240 and dpi320. GoogleTest wants such names unique
// and made of letters, digits and underscores, so the size is left out.
INSTANTIATE_TEST_SUITE_P(ThreeDpiClasses, ScreenPictures,
                         ::testing::Values(std::tuple{160, QSize(320, 480)}, std::tuple{240, QSize(480, 800)},
                                           std::tuple{320, QSize(640, 1136)}),
                         [](const auto& info) { return "dpi" + std::to_string(std::get<0>(info.param)); });

} // namespace
