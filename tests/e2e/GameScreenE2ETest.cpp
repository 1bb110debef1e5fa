// The game screen in the whole client under its driver, against the table
// simulator: entering a table, the title bar, the tabs by tap and swipe, every
// options-menu item, every way out, the failures on the way in and at the
// table, and pictures of the screen at the three reference sizes.

#include "support/DrivenApp.h"
#include "support/GTestPrinters.h"
#include "support/RtmpServer.h"
#include "support/TableSimProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays at a table as a user would, through taps, keys and swipes, and reads the outcome from the
// client's JSON state. The simulator needs the port of a video server and has to run before the
// client, which is given its web host. From there the way leads through login and the table list
// to the game screen, and a further wait tells when the table is really entered. Several tests
// stop the simulator part-way and check which box appears and that no dialog outlives the screen.
// Fixed pauses stand where there is no change to wait for, or where motion has to settle.
const QString kUser = QStringLiteral("player1");
const QString kPassword = QStringLiteral("secret1");
// The order matters: chosenTab() returns an index into this list, and the tests take (index + 1) %
// 3 as the right-hand neighbour.
const char* const kTabs[] = {"XiazhuMC", "KaipaiMC", "LishiMC"};

QString artifact(const QString& name)
{
    // Creates the folder with its parents, and does no harm when it already exists.
    QDir().mkpath(QStringLiteral(TAVRINO_ARTIFACTS_DIR "/game"));
    return QStringLiteral(TAVRINO_ARTIFACTS_DIR "/game/") + name + ".png";
}

// An item that is not in the state reads as an empty text, so a wait can use this before the item
// appears.
QString text(const QJsonObject& state, const QString& name)
{
    return DrivenApp::item(state, name)["text"].toString();
}

// A missing item counts as not visible, so callers need no separate test for its presence.
bool visible(const QJsonObject& state, const QString& name)
{
    return DrivenApp::item(state, name)["visible"].toBool();
}

// Gives an empty object when no box is open, so its title and class then read as empty and match
// no expected name.
QJsonObject topPopUp(const QJsonObject& state)
{
    const QJsonArray popups = DrivenApp::popups(state);
    return popups.isEmpty() ? QJsonObject() : popups.last().toObject();
}

// The tab in the middle of the tab bar (the chosen one shows frame 2), -1 while none is.
int chosenTab(const QJsonObject& state)
{
    // An item missing from the state reads as frame 0 and is never taken for the chosen tab.
    // Frames 1, 2, 1 give index 1.
    for (int i = 0; i < 3; ++i) {
        if (DrivenApp::item(state, kTabs[i])["frame"].toInt() == 2)
            return i;
    }
    return -1;
}

class GameScreenE2ETest : public ::testing::Test
{
protected:
    // The tables' video comes from the RTMP test server: the shared one when CTest
    // started it, else one of our own.
    quint16 videoPort()
    {
        const QString shared = RtmpServer::sharedStreamUrl();
        // Only the port is taken from the shared address; the simulator's options ask for nothing
        // more.
        if (!shared.isEmpty())
            return quint16(QUrl(shared).port());
        // Made on first use and kept in the fixture, so a later call in the same test gets the
        // same server and port.
        if (!ownVideo)
            ownVideo = std::make_unique<RtmpServer>();
        return ownVideo->port();
    }
    void startSim(TableSimProcess::Options options = {})
    {
        // Overrides any video port in the caller's options, so a test sets only the speed and the
        // betting time.
        options.rtmpPort = videoPort();
        ASSERT_NE(options.rtmpPort, 0) << "no RTMP test server";
        QString error;
        ASSERT_TRUE(sim.start(options, &error)) << error.toStdString();
    }
    // The default size matters to the tab test, whose swipes are given in pixels of a 480 by 800
    // window.
    void startApp(QSize size = {480, 800}, int dpi = 240, const QString& language = QStringLiteral("en-US"))
    {
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.size = size;
        options.dpi = dpi;
        options.extra = QStringList{"--languages", language};
        QString error;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
    }
    // From the login screen to the game screen of a table, without waiting for the way in.
    void toGameScreen(const QString& user = kUser, const QString& password = kPassword,
                      const QString& tile = QStringLiteral("tileA"))
    {
        // Each step waits for its screen, since a tap sent earlier would land on the screen before
        // it. A failed assertion leaves only this helper, and the caller's next one has to stop
        // the test.
        ASSERT_TRUE(app.waitForScreen("LoginView")) << app.log().toStdString();
        app.type("name_txt", user);
        app.type("pass_txt", password);
        app.tap("okButton");
        ASSERT_TRUE(app.waitForScreen("DeskListView"));
        app.tap(tile);
        ASSERT_TRUE(app.waitForScreen("GameView"));
    }
    // The table is entered: the busy dialog has gone and the title shows a shoe and hand.
    bool atTable(QJsonObject* state = nullptr)
    {
        // Being static, the expression can be used in the lambda without a capture and is compiled
        // once.
        static const QRegularExpression shoeHand(QStringLiteral("^\\d{3,}-\\d{4,}$"));
        return app.waitFor(
            [](const QJsonObject& s) {
                // Both conditions are needed in the same state: the list of boxes may be empty
                // before the busy dialog opens, and the title alone does not show that the dialog
                // has closed.
                return DrivenApp::popups(s).isEmpty() && shoeHand.match(text(s, "round_txt")).hasMatch();
            },
            20000, state);
    }
    void enterTable()
    {
        toGameScreen();
        ASSERT_TRUE(atTable());
    }
    // A table dealt at this speed with betting phases this long.
    void enterTableAt(int speed, int betSeconds)
    {
        // Speed 1 takes one countdown step a second, so 30 betting seconds leave about half a
        // minute to act in. The idle test uses 25 and 1 to get through many hands quickly.
        TableSimProcess::Options options;
        options.speed = speed;
        options.betSeconds = betSeconds;
        startSim(options);
        startApp();
        enterTable();
    }
    // A table whose betting phase lasts long enough that nothing moves the tabs while a test acts.
    void enterSlowTable() { enterTableAt(1, 30); }
    // Looks at the topmost box only; a box with this title under another one does not count.
    bool popUpTitled(const QString& title, QJsonObject* state = nullptr, int timeoutMs = 20000)
    {
        return app.waitFor([&](const QJsonObject& s) { return topPopUp(s)["title"].toString() == title; },
                           timeoutMs, state);
    }
    bool noPopUps()
    {
        return app.waitFor([](const QJsonObject& s) { return DrivenApp::popups(s).isEmpty(); });
    }
    // Opens the options menu with the title bar's setup button; returns once its items rest.
    bool openMenu()
    {
        // The previous menu may still be closing, and the tap on the button would then be spent on
        // it.
        menuGone();
        app.tap("setup_btn");
        if (!app.waitFor([](const QJsonObject& s) { return s["menuOpen"].toBool(); }))
            return false;
        // The menu reports itself open while its items still slide, and a tap aimed at a moving
        // item could miss. Only menu_e is watched, on behalf of the others.
        return resting("menu_e");
    }
    // A menu still closing takes a tap as one outside it: wait until it has gone.
    void menuGone()
    {
        // The result is dropped on purpose: if the menu stays open, the caller's next wait fails
        // and reports it.
        app.waitFor([](const QJsonObject& s) { return !s["menuOpen"].toBool(); });
        // The state can say closed while the menu is still moving away, hence the extra pause.
        QTest::qWait(300);
    }
    // The item has stopped moving: the same place in two states a little apart.
    bool resting(const QString& name)
    {
        // Holds the place seen in the previous state. An item at y 500, then 480, then 480 again
        // is at rest on the third reading; the 100 ms between readings keep a slow slide from
        // looking still.
        QJsonValue last;
        return app.waitFor([&](const QJsonObject& s) {
            const QJsonValue rect = DrivenApp::item(s, name)["rect"];
            const bool same = rect == last && !rect.isUndefined();
            last = rect;
            if (!same)
                QTest::qWait(100);
            return same;
        });
    }
    // A picture once fades and slides have settled.
    void picture(const QString& name)
    {
        QTest::qWait(450);
        app.png(artifact(name));
    }
    // Counts the open boxes showing this message.
    static int boxesWith(const QJsonObject& state, const QString& message)
    {
        // Goes through all open boxes, not just the topmost, so a duplicate hidden under another
        // box is counted too.
        int n = 0;
        for (const QJsonValue& p : DrivenApp::popups(state))
            n += p.toObject()["message"].toString() == message;
        return n;
    }

    // Stays null while the shared server is used. Declared first, it is destroyed last, after the
    // client and the simulator that use its video.
    std::unique_ptr<RtmpServer> ownVideo;
    TableSimProcess sim;
    DrivenApp app;
};

TEST_F(GameScreenE2ETest, AtATablePlayingThroughTheTabsTheMenuAndEveryWayOut)
{
    enterSlowTable();

    QJsonObject state = app.state();
    EXPECT_EQ(text(state, "user_txt"), kUser);
    EXPECT_EQ(text(state, "point_txt"), "50000");

    // Tabs: a tap on a neighbour brings it to the middle, a swipe brings the other.
    const int start = chosenTab(state);
    // With -1 the sum below would give tab 0, and the test would go on from a tab nobody chose.
    ASSERT_GE(start, 0);
    // The bar goes round: with tab 2 in the middle, the right-hand neighbour is tab 0.
    const int right = (start + 1) % 3;
    app.tap(kTabs[right]);
    ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) { return chosenTab(s) == right; }));
    // Runs 360 of the window's 480 pixels to the right and drifts 10 down, so a swipe need not be
    // quite level.
    app.send({{"cmd", "swipe"}, {"from", QJsonArray{60, 560}}, {"to", QJsonArray{420, 570}}});
    ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) { return chosenTab(s) == start; }))
        << "a swipe to the right brings the left neighbour";
    // Only 120 pixels to the left. As nothing is expected to change, there is nothing to poll for,
    // and the pause gives a wrong move time to show.
    app.send({{"cmd", "swipe"}, {"from", QJsonArray{420, 560}}, {"to", QJsonArray{300, 560}}});
    QTest::qWait(700);
    EXPECT_EQ(chosenTab(app.state()), start) << "a short swipe does nothing";

    // The options menu, item by item.
    ASSERT_TRUE(openMenu());
    state = app.state();
    for (const char* item : {"menu_v", "menu_s", "menu_h", "menu_c", "menu_a", "menu_l", "menu_e"})
        EXPECT_TRUE(visible(state, item)) << item;
    EXPECT_EQ(text(state, "menu_s"), "Sound");
    EXPECT_TRUE(visible(state, "SoundIcon"));

    app.tap("menu_s");
    // The new setting is read from a freshly opened menu; openMenu() first waits until the old one
    // has gone.
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(visible(app.state(), "Sound2Icon")) << "sound is off now";
    app.tap("menu_h");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return visible(s, "help_mc"); }));
    // The closing menu would swallow the tap meant for the help.
    menuGone();
    app.tap("help_mc");
    // The help has to leave the state altogether, not just turn invisible.
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return DrivenApp::item(s, "help_mc").isEmpty(); }));

    ASSERT_TRUE(openMenu());
    app.tap("menu_c");
    ASSERT_TRUE(popUpTitled("About", &state));
    // This question and the box of menu_a further down share the title "About", so the message has
    // to tell them apart.
    EXPECT_EQ(
        topPopUp(state)["message"].toString(),
        "You need to exit from the game before you can inquiries accounts, are you sure you want to exit?");
    app.tap("noBtn");
    ASSERT_TRUE(noPopUps());

    ASSERT_TRUE(openMenu());
    app.tap("menu_a");
    ASSERT_TRUE(popUpTitled("About"));
    app.tap("okayBtn");
    ASSERT_TRUE(noPopUps());

    ASSERT_TRUE(openMenu());
    app.tap("menu_l");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return visible(s, "btn3"); }));
    app.tap("btn3"); // English again
    // Choosing a language closes the dialog by itself; there is no further button to tap.
    ASSERT_TRUE(noPopUps());

    ASSERT_TRUE(openMenu());
    app.tap("menu_v");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return topPopUp(s)["class"] == "VideoSettingWin"; }));
    app.tap("okButton");
    ASSERT_TRUE(noPopUps());

    ASSERT_TRUE(openMenu());
    app.tap("menu_e");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return topPopUp(s)["class"] == "ReturnWin"; }));
    app.tap("cancelButton");
    ASSERT_TRUE(noPopUps());
    EXPECT_EQ(app.state()["screen"].toString(), "GameView");

    // Out by the leave-table dialog: to the table list, and from a new visit to login.
    app.key("back");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return visible(s, "selectDesk_btn"); }));
    app.tap("selectDesk_btn");
    ASSERT_TRUE(app.waitForScreen("DeskListView"));
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());

    // Enters a different table with the same client, to show that nothing from the first visit
    // blocks the second.
    app.tap("tileB");
    ASSERT_TRUE(app.waitForScreen("GameView"));
    ASSERT_TRUE(atTable());
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(visible(app.state(), "Sound2Icon")) << "a new visit shows the sound as it is";
    app.key("back"); // closes the menu only
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return !s["menuOpen"].toBool(); }));
    // If BACK had also reached the game screen, the leave-table dialog would be open now. The next
    // BACK, with no menu in the way, does open it.
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());
    app.key("back");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return visible(s, "login_btn"); }));
    app.tap("login_btn");
    ASSERT_TRUE(app.waitForScreen("LoginView"));
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(GameScreenE2ETest, RefusedLoginsOnTheWayInEndInTheirBoxes)
{
    startSim();
    const struct
    {
        const char* user;
        const char* password;
        const char* message;
    } cases[] = {
        {"nopoints", "nopoint1", "Failed to login game server"},
        {"already", "already1", "Failed to login!:Already login"},
    };
    // Both accounts get past the login screen and the table list; the refusal comes only after a
    // table is tapped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        // Each account starts from a fresh client, so a refused login leaves nothing behind for
        // the next. The simulator is shared, and the fixture's own client stays unstarted.
        DrivenApp client;
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.extra = QStringList{"--languages", "en-US"};
        ASSERT_TRUE(client.start(options));
        ASSERT_TRUE(client.waitForScreen("LoginView"));
        client.type("name_txt", c.user);
        client.type("pass_txt", c.password);
        client.tap("okButton");
        ASSERT_TRUE(client.waitForScreen("DeskListView"));
        client.tap("tileA");
        QJsonObject state;
        ASSERT_TRUE(client.waitFor(
            [](const QJsonObject& s) { return topPopUp(s)["title"].toString() == "Failed to login!"; }, 20000,
            &state));
        EXPECT_EQ(DrivenApp::popups(state).size(), 1) << "the busy dialog has closed";
        EXPECT_EQ(topPopUp(state)["message"].toString(), c.message);
        client.tap("okayBtn");
        // After a refusal the way leads back to the login screen, not to the table list.
        ASSERT_TRUE(client.waitForScreen("LoginView"));
        EXPECT_EQ(client.quit(), 0);
    }
}

TEST_F(GameScreenE2ETest, ALobbyLostOnTheWayInEndsInItsBoxAndNoBusyDialogStays)
{
    startSim();
    startApp();
    // Stops short of atTable(), because the connection has to be lost before the table is entered.
    toGameScreen();
    sim.stop(); // before the game screen's first second is over
    QJsonObject state;
    ASSERT_TRUE(popUpTitled("Failed to login!", &state));
    EXPECT_EQ(topPopUp(state)["message"].toString(), "Failed to connect to Lobby server");
    // On failure the open boxes are printed as JSON, which shows which dialog was left over.
    EXPECT_EQ(DrivenApp::popups(state).size(), 1)
        << QJsonDocument(DrivenApp::popups(state)).toJson().toStdString();
    app.tap("okayBtn");
    ASSERT_TRUE(app.waitForScreen("LoginView"));
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());
}

TEST_F(GameScreenE2ETest, TheTableLostAtTheTableShowsOneBoxAndLeavesNothingOpen)
{
    enterSlowTable();
    // Opens the leave-table dialog first, so that the error box has something to cover and the
    // screen has a dialog to take along.
    app.key("back");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return topPopUp(s)["class"] == "ReturnWin"; }));
    sim.stop();
    QJsonObject state;
    ASSERT_TRUE(popUpTitled("Failed to login!", &state));
    // The message names the game server, where a loss on the way in names the lobby.
    EXPECT_EQ(topPopUp(state)["message"].toString(), "Failed to connect to game server");
    // Gives a second report of the same loss time to appear before the boxes are counted.
    QTest::qWait(1500);
    EXPECT_EQ(boxesWith(app.state(), "Failed to connect to game server"), 1);
    // The reply is kept so that, if the login screen does not come, the failure can show what the
    // tap hit.
    const QJsonObject tapped = app.tap("okayBtn");
    ASSERT_TRUE(app.waitForScreen("LoginView"))
        << QJsonDocument(tapped).toJson().toStdString()
        << QJsonDocument(app.state()["popups"].toArray()).toJson().toStdString()
        << app.state()["screen"].toString().toStdString();
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty()) << "the leave-table dialog went with the screen";
}

TEST_F(GameScreenE2ETest, DialogsOpenedAtTheTableDoNotOutliveIt)
{
    enterSlowTable();
    ASSERT_TRUE(openMenu());
    app.tap("menu_l");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return topPopUp(s)["class"] == "LangSetWin"; }));
    sim.stop();
    ASSERT_TRUE(popUpTitled("Failed to login!"));
    app.tap("okayBtn");
    ASSERT_TRUE(app.waitForScreen("LoginView"));
    QJsonObject state = app.state();
    EXPECT_TRUE(DrivenApp::popups(state).isEmpty()) << "the language dialog went with the table";
    EXPECT_FALSE(state["menuOpen"].toBool());
    app.key("back");
    // A dialog or menu left behind would take this BACK for itself, and the question would not
    // appear.
    EXPECT_TRUE(popUpTitled("Exit game")) << "BACK reaches the login screen";
}

TEST_F(GameScreenE2ETest, AnIdlePlayerGetsOneBoxAndGoesBackToTheTableListOnce)
{
    // Hands follow each other fast, and the player never bets, so the idle limit is reached well
    // within the minute allowed below.
    enterTableAt(25, 1);
    const QString idle =
        "You've already been idle more than 5 rounds, the system is kicking you out off the game";
    ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) { return boxesWith(s, idle) == 1; }, 60000));
    picture("idle_box");
    QTest::qWait(3000); // further hands pass
    EXPECT_EQ(boxesWith(app.state(), idle), 1);
    app.tap("okayBtn");
    ASSERT_TRUE(app.waitForScreen("DeskListView"));
    // Looks again after a pause: a second change of screen, set off by a later hand, would show by
    // then.
    QTest::qWait(500);
    EXPECT_EQ(app.state()["screen"].toString(), "DeskListView");
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());
}

// The screen as a player sees it, at each reference size.
class GameScreenPictures : public GameScreenE2ETest,
                           public ::testing::WithParamInterface<std::tuple<int, QSize>>
{};

TEST_P(GameScreenPictures, TheTableEachTabTheMenuTheHelpAndTheLeaveTableDialog)
{
    const auto [dpi, size] = GetParam();
    TableSimProcess::Options slow;
    slow.speed = 2;
    slow.betSeconds = 30;
    startSim(slow);
    startApp(size, dpi);
    enterTable();
    // For example "320x480-", which makes "320x480-tab-bet.png" and keeps the three sizes apart in
    // one folder.
    const QString prefix = QStringLiteral("%1x%2-").arg(size.width()).arg(size.height());
    const char* names[] = {"bet", "cards", "history"};
    for (int tab : {1, 0, 2}) {
        // Taps the right-hand neighbour until the wanted tab is in the middle: from 0 to 2 takes
        // two taps, by way of 1. While no tab is chosen, -1 leads to a tap on tab 0. The pause
        // lets each slide finish before the next look.
        while (chosenTab(app.state()) != tab) {
            app.tap(kTabs[(chosenTab(app.state()) + 1) % 3]);
            QTest::qWait(650);
        }
        picture(prefix + "tab-" + names[tab]);
    }
    ASSERT_TRUE(openMenu());
    picture(prefix + "menu");
    app.key("back");
    const struct
    {
        const char* button;
        const char* language;
    } languages[] = {{"btn1", "zh"}, {"btn2", "tw"}, {"btn4", "th"}, {"btn3", "en"}};
    // English comes last, so the leave-table picture after the loop is in English again, like
    // those of the tabs and the menu.
    for (const auto& l : languages) {
        ASSERT_TRUE(openMenu());
        app.tap("menu_l");
        ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) { return visible(s, l.button); }));
        app.tap(l.button);
        ASSERT_TRUE(noPopUps());
        // The help is opened anew after each change of language, so its picture shows the language
        // just chosen.
        ASSERT_TRUE(openMenu());
        app.tap("menu_h");
        ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return visible(s, "help_mc"); }));
        // Keeps the closing menu out of the picture and lets the tap after it reach the help.
        menuGone();
        picture(prefix + "help-" + l.language);
        app.tap("help_mc");
        ASSERT_TRUE(
            app.waitFor([](const QJsonObject& s) { return DrivenApp::item(s, "help_mc").isEmpty(); }));
    }
    app.key("back");
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return topPopUp(s)["class"] == "ReturnWin"; }));
    picture(prefix + "leave-table");
    // Quits with the leave-table dialog still open, which must not hinder a normal exit.
    EXPECT_EQ(app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, GameScreenPictures,
                         ::testing::Values(std::tuple{160, QSize(320, 480)}, std::tuple{240, QSize(480, 800)},
                                           std::tuple{320, QSize(640, 1136)}),
                         [](const auto& info) { return "dpi" + std::to_string(std::get<0>(info.param)); });

} // namespace
