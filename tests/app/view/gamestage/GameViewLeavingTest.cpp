// Leaving the game screen through the application's own navigation, whichever
// way it is left: what the screen opened for itself (dialogs, boxes, the options
// menu) goes with it, and a box of the application's own stays until answered.

#include "../../ShellFixture.h"
#include "GameViewFixture.h"

#include "utils/ResourceUtil.h"
#include "view/gamestage/GameView.h"
#include "view/gamestage/TitleBar.h"
#include "view/popwin/LangSetWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/ReturnWin.h"
#include "vos/RoundData.h"
#include "vos/TongJiData.h"

#include "runtime/display/MovieClip.h"
#include "runtime/ui/ViewMenuItem.h"

#include "support/SceneHelpers.h"

#include <functional>

namespace {

using namespace gametest;

// Runs the real application shell against scripted hall and room peers. SetUp logs in and takes
// the player to a connected table; each test then opens something on the screen, leaves by one of
// the application's own routes and looks at which dialogs are left. The helpers act either as the
// player (taps, BACK, dialog buttons) or as the room (events, a closed connection). `view` belongs
// to the current visit only and has to be fetched again after each enterGame().
class GameViewLeavingTest : public ShellFixture
{
public: // the table of ways drives it from plain functions
    using ShellFixture::answer;
    using ShellFixture::pressBack;

    void SetUp() override
    {
        ShellFixture::SetUp();
        sitAt(hallPeer.port(), roomPeer.port());
        startToLogin();
        app->enterGame();
        ASSERT_TRUE(settle("GameView"));
        view = screen<GameView>();
        // The hall connection is awaited only once the screen's start delay has been run on the
        // clock.
        advance(GameView::kStartDelayMs);
        ASSERT_TRUE(hallPeer.waitForConnections(1));
        // The hall is answered first: its answer is given the room peer, and the room's login is
        // answered after that.
        hallAcceptsLogin(hallPeer, hall, roomPeer);
        roomAcceptsLogin(roomPeer, room);
        ASSERT_TRUE(waitFor([] { return LoadingWin::instance() == nullptr; }));
        advance(300); // the busy dialog has faded out
    }

    // Moves the clock on 50 ms at each poll, so timed transitions progress while the sockets are
    // being served. Returns false when the named screen has not settled within waitFor's time.
    bool settle(const char* screenClass)
    {
        return waitFor([&] {
            advance(50);
            return settledScreen() == QLatin1String(screenClass);
        });
    }
    QString text(const char* key) const { return ResourceUtil::text(QString::fromLatin1(key)); }
    QString topTitle() { return popUpText(topPopUp(), "title"); }

    // A failed ASSERT in this helper, as in the others that return void, ends only the helper; the
    // calling test goes on.
    void openMenu()
    {
        SceneHelpers::tapItem(*view->tbar->mc->setup_btn);
        advance(600); // the menu has slid in
        ASSERT_TRUE(app->viewMenu().viewMenuOpen());
    }
    void chooseFromMenu(rt::ViewMenuItem* item)
    {
        openMenu();
        SceneHelpers::tapItem(*item);
        advance(300);
    }
    // Dispatches on the client's own room connection, so no bytes pass through the peer.
    void roomEvent(const QString& type, const QVariant& data = {})
    {
        SocketEvent event(type, data);
        room.dispatchEvent(event);
    }
    // The score has to be above zero: a loss would not bring up the hand's result.
    void handWon()
    {
        TongJiData won;
        won.winScore = 250;
        roomEvent(SocketEvent::TONG_JI, QVariant::fromValue(won));
    }
    // The room goes away; OK on the failure box returns to login.
    void roomLost()
    {
        // The close is noticed through the socket, so wait for the failure box to be on top;
        // answering earlier would go to whatever the test had opened itself.
        roomPeer.closeClient();
        ASSERT_TRUE(waitFor([&] { return topTitle() == text("msg11"); }));
        answer(topPopUp(), "okayBtn");
    }
    // Round starts without a bet until the idle box; its OK returns to the table list.
    void idleKickOut()
    {
        // No bet result may come between these round starts, as one would set the idle count back
        // to zero.
        for (int hand = 1; hand <= GameView::kIdleRoundStarts; ++hand) {
            RoundData round;
            round.noRun = 1;
            round.noRound = hand;
            roomEvent(SocketEvent::NEW_ROUND, QVariant::fromValue(round));
        }
        ASSERT_EQ(popUpText(topPopUp(), "message"), text("msg108"));
        answer(topPopUp(), "okayBtn");
    }

    // Both peers last through all visits of a test, so the hall's connection count keeps growing
    // from one way to the next.
    ScriptedPeer hallPeer;
    ScriptedPeer roomPeer;
    GameView* view = nullptr;
};

// The ways run one after another in the same application, each starting from a fresh table. A row
// opens something, leaves, and names the screen that must follow.
TEST_F(GameViewLeavingTest, WhateverTheScreenOpenedGoesWithItWhicheverWayItIsLeft)
{
    const struct
    {
        const char* name;
        std::function<void(GameViewLeavingTest&)> open;
        std::function<void(GameViewLeavingTest&)> leave;
        const char* next;
    } ways[] = {
        {"the language dialog, then the room is lost",
         [](GameViewLeavingTest& t) { t.chooseFromMenu(t.view->menu_l); },
         [](GameViewLeavingTest& t) { t.roomLost(); }, "LoginView"},
        {"the About box, then an idle kick-out",
         [](GameViewLeavingTest& t) { t.chooseFromMenu(t.view->menu_a); },
         [](GameViewLeavingTest& t) { t.idleKickOut(); }, "DeskListView"},
        {"the options menu, then the room is lost", [](GameViewLeavingTest& t) { t.openMenu(); },
         [](GameViewLeavingTest& t) { t.roomLost(); }, "LoginView"},
        {"video settings and a hand's result, then an idle kick-out",
         [](GameViewLeavingTest& t) {
             t.chooseFromMenu(t.view->menu_v);
             t.handWon();
         },
         [](GameViewLeavingTest& t) { t.idleKickOut(); }, "DeskListView"},
        {"the leave-table dialog, with a hand's result coming in as the screen slides out",
         [](GameViewLeavingTest& t) { t.pressBack(); },
         [](GameViewLeavingTest& t) {
             // The result is raised after the answer but before the next screen has settled, so it
             // reaches a screen already on its way out and must not leave a box behind.
             ASSERT_TRUE(ReturnWin::instance());
             t.answer(ReturnWin::instance(), "login_btn");
             t.handWon();
         },
         "LoginView"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.open(*this);
        // The menu is not among the pop-ups: in the row that opens only the menu popUps() may be
        // empty, and the open menu satisfies the check.
        ASSERT_FALSE(popUps().isEmpty() && !app->viewMenu().viewMenuOpen()) << "something is open";
        way.leave(*this);
        ASSERT_TRUE(settle(way.next));
        // Gives closing dialogs time to fade out before they are counted.
        advance(300);
        EXPECT_TRUE(popUps().isEmpty()) << popUps().size() << " dialogs left";
        EXPECT_FALSE(app->viewMenu().viewMenuOpen());
        // A leftover menu or dialog would take this BACK for itself. Answering no keeps the
        // application running for the next way.
        if (QLatin1String(way.next) == QLatin1String("LoginView")) {
            pressBack();
            EXPECT_EQ(topTitle(), text("msg0")) << "BACK reaches the login screen";
            answer(topPopUp(), "noBtn");
        }

        // Back to a table for the next way.
        app->enterGame();
        ASSERT_TRUE(settle("GameView"));
        view = screen<GameView>();
        advance(GameView::kStartDelayMs);
        // SetUp made connection 1, so the first row (index 0) returns as visit 2 and the fifth
        // (index 4) as visit 6.
        const int visit = int(&way - ways) + 2;
        ASSERT_TRUE(hallPeer.waitForConnections(visit));
        hallAcceptsLogin(hallPeer, hall, roomPeer, visit);
        roomAcceptsLogin(roomPeer, room);
        ASSERT_TRUE(waitFor([] { return LoadingWin::instance() == nullptr; }));
        advance(300);
    }
}

TEST_F(GameViewLeavingTest, TheApplicationsOwnBoxStaysUntilAnswered)
{
    // The server's game-over asks the application to say so, then the room goes.
    app->showExitMsg(text("msg0"), text("msg4"));
    // The failure box comes up above the exit message, so this answers the failure box and leaves
    // the other one waiting.
    roomLost();
    ASSERT_TRUE(settle("LoginView"));
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "message"), text("msg4"));
    answer(topPopUp(), "okayBtn");
    // OK on the remaining box ends the application, once, with exit code 0.
    EXPECT_EQ(exits, QList<int>{0});
}

} // namespace
