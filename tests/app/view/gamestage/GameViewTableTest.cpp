// At the table: round starts and the title, the idle rule, balances, the
// room's loss, and what leaving the screen takes with it.

#include "GameViewFixture.h"

#include "Param.h"
#include "utils/NumberText.h"
#include "view/PaisMC.h"
#include "view/btnbar/BtnBarBtns.h"
#include "view/btnbar/BtnBarMC.h"
#include "view/gamestage/HelpUI.h"
#include "view/gamestage/PaiUI.h"
#include "view/gamestage/btnbar/BtnBar.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/GameInfoData.h"
#include "vos/RoundData.h"
#include "vos/TongJiData.h"

#include "runtime/ui/ViewMenuItem.h"

using namespace gametest;

namespace {

// Puts a player at the table, feeds the screen room events and checks the title, the idle count,
// the dialogs asked for and the calls made to the application. The helpers here wrap one event's
// data each and fill in only the fields the tests look at. Param's values are static and shared
// with the screen: tests read the shoe, hand and balance there, and set hasBet to stand for a
// placed bet. Most events are dispatched directly, while the losses of the room go through the
// peer's socket.
QVariant round(int run, int hand)
{
    RoundData data;
    data.noRun = run;
    data.noRound = hand;
    return QVariant::fromValue(data);
}

// Same two numbers as round(), but in the type that the table status carries.
QVariant status(int run, int hand)
{
    GameInfoData data;
    data.noRun = run;
    data.noRound = hand;
    return QVariant::fromValue(data);
}

// Only a ret of 1 is an acceptance; for any other value the title must ignore the balance given
// here.
QVariant betResult(double ret, double balance)
{
    BetResultData data;
    data.ret = ret;
    data.balance = balance;
    return QVariant::fromValue(data);
}

// Follows the same rule as a bet result: the balance counts only with a ret of 1.
QVariant clearResult(double ret, double balance)
{
    ClearBetResultData data;
    data.ret = ret;
    data.balance = balance;
    return QVariant::fromValue(data);
}

// A settlement has no result code, so its balance is taken whether winScore is a gain or a loss.
QVariant settlement(double winScore, double balance)
{
    TongJiData data;
    data.winScore = winScore;
    data.balance = balance;
    return QVariant::fromValue(data);
}

class GameViewTableTest : public GameViewFixture
{
protected:
    // Entering the table records dialog calls of its own; they are dropped so that tests can
    // compare the whole list.
    void SetUp() override
    {
        GameViewFixture::SetUp();
        enterTable();
        dialogs.calls.clear();
    }

    QString point() const { return titleText(&ActionBar::point_txt); }
    QString shoeHand() const { return titleText(&ActionBar::round_txt); }
};

TEST(GameViewRoundText, ZerosGoInFrontAndNothingIsCut)
{
    // The shoe is padded to three digits and the hand to four: "12" and "5" give 012-0005. Longer
    // numbers stay whole, and an empty text becomes all zeros.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"12", "5", "012-0005"}, {"7", "3", "007-0003"},      {"1234", "56789", "1234-56789"},
        {"0", "0", "000-0000"},  {"999", "9999", "999-9999"}, {"", "", "000-0000"},
    };
    for (const auto& [run, hand, text] : cases)
        EXPECT_EQ(GameView::roundText(run, hand), text) << run << "/" << hand;
}

TEST_F(GameViewTableTest, EveryRoundStartWritesTheShoeAndHandUnpaddedAndTitlesThemPadded)
{
    // The table status counts as a round start too, so it writes the shoe and hand just as a new
    // hand or a new shoe does.
    roomEvent(SocketEvent::GAME_INFO_RETURN, status(12, 5));
    EXPECT_EQ(Param::run, "12");
    EXPECT_EQ(Param::round, "5");
    EXPECT_EQ(shoeHand(), "012-0005");
    roomEvent(SocketEvent::NEW_ROUND, round(1234, 56789));
    EXPECT_EQ(shoeHand(), "1234-56789");
    roomEvent(SocketEvent::NEW_RUN, round(0, 0));
    EXPECT_EQ(shoeHand(), "000-0000");
    EXPECT_EQ(Param::run, "0");
}

TEST_F(GameViewTableTest, OnlyTheFirstRoundStartAfterEnteringIsKeptFromThePanel)
{
    // The panel announces a new round on the cards panel's line.
    rt::TextField* line = view->gui->paimc()->info_txt();
    // The first start after entering still sets the title, but is not passed on as a new round;
    // the second one is.
    roomEvent(SocketEvent::GAME_INFO_RETURN, status(3, 1));
    EXPECT_NE(line->text(), "<msg91>") << "the table status was the first; the panel heard no round start";
    roomEvent(SocketEvent::NEW_ROUND, round(3, 2));
    EXPECT_EQ(line->text(), "<msg91>");
}

TEST_F(GameViewTableTest, TheSixthRoundStartWithoutABetOpensOneIdleBoxThatLeavesOnce)
{
    // This is the first round start. Hands 2 to 5 bring the count to five, and hand 6 is the
    // sixth, which opens the box.
    roomEvent(SocketEvent::GAME_INFO_RETURN, status(1, 1));
    for (int hand = 2; hand <= 5; ++hand)
        roomEvent(SocketEvent::NEW_ROUND, round(1, hand));
    EXPECT_EQ(dialogs.top(), 0u) << "five round starts";
    roomEvent(SocketEvent::NEW_ROUND, round(1, 6));
    const auto box = dialogs.top();
    ASSERT_NE(box, 0u);
    EXPECT_EQ(dialogs.calls.last(), "alert|Info|<msg86>|<msg108>");
    // Two more starts raise the count from 6 to 8 while the box is open, and neither may open
    // another.
    roomEvent(SocketEvent::NEW_ROUND, round(1, 7));
    roomEvent(SocketEvent::NEW_RUN, round(2, 1));
    EXPECT_EQ(dialogs.openBoxes().size(), 1) << "one idle box at a time";
    EXPECT_EQ(view->notbetcount, 8) << "only a bet result resets the count";
    // One answer, one return to the table list, however many starts came in the meantime.
    dialogs.accept(box);
    EXPECT_EQ(app.calls, QStringList{"gobackDeskList"});
}

TEST_F(GameViewTableTest, AnyBetResultRestartsTheIdleCountAndAClearDoesNot)
{
    // Five starts, one short of the box.
    for (int hand = 1; hand <= 5; ++hand)
        roomEvent(SocketEvent::NEW_ROUND, round(1, hand));
    // A refusal still shows that the player is there, so the count goes from 5 back to 0.
    roomEvent(SocketEvent::BET_RESULT, betResult(-3, 0)); // refused
    EXPECT_EQ(view->notbetcount, 0);
    for (int hand = 6; hand <= 10; ++hand)
        roomEvent(SocketEvent::NEW_ROUND, round(1, hand));
    // The count has climbed to 5 again and the clear leaves it there, so the next start is the
    // sixth and opens the box.
    roomEvent(SocketEvent::CLEAR_ALL_BET_RESULT, clearResult(1, 500));
    EXPECT_EQ(view->notbetcount, 5);
    EXPECT_EQ(boxesWith("<msg108>"), 0);
    roomEvent(SocketEvent::NEW_ROUND, round(1, 11));
    EXPECT_EQ(boxesWith("<msg108>"), 1);
}

TEST_F(GameViewTableTest, TheTitleShowsEveryBalanceTheServerStandsBy)
{
    struct Step
    {
        const char* name;
        QString type;
        QVariant data;
        const char* point;
    };
    // The rows run in order and build on each other: a refused row expects the balance of the row
    // before it. Its own balance differs (99 or 77 against 1500), so taking it by mistake would
    // show.
    const Step steps[] = {
        {"accepted bet", SocketEvent::BET_RESULT, betResult(1, 1500), "1500"},
        {"refused bet", SocketEvent::BET_RESULT, betResult(-4, 99), "1500"},
        {"a positive code that is not an acceptance", SocketEvent::BET_RESULT, betResult(2, 77), "1500"},
        {"accepted clear", SocketEvent::CLEAR_ALL_BET_RESULT, clearResult(1, 12.5), "12.5"},
        {"refused clear", SocketEvent::CLEAR_ALL_BET_RESULT, clearResult(-15, 3), "12.5"},
        {"a clear answered with another positive code", SocketEvent::CLEAR_ALL_BET_RESULT, clearResult(3, 4),
         "12.5"},
        {"settlement with a loss", SocketEvent::TONG_JI, settlement(-100, 900), "900"},
        {"settlement with a win", SocketEvent::TONG_JI, settlement(250, 1150), "1150"},
    };
    for (const Step& s : steps) {
        roomEvent(s.type, s.data);
        EXPECT_EQ(point(), s.point) << s.name;
        // The stored balance has to change together with the title, and stay with it on a refusal.
        EXPECT_EQ(numberText(Param::balance), s.point)
            << s.name << ": the balance check uses what the title shows";
    }
    EXPECT_EQ(dialogs.calls.filter("gameResult"), QStringList{"gameResult|250"})
        << "only a win shows the hand's result";
}

TEST_F(GameViewTableTest, TheLastSecondOfTheCountdownClearsTheCardsPanelLine)
{
    // A text put in by hand, so that clearing it can be seen: 1 leaves it alone, 0 empties it.
    view->gui->paimc()->info_txt()->setText(QStringLiteral("Please bet"));
    roomEvent(SocketEvent::COUNT_DOWN, 1.0);
    EXPECT_EQ(view->gui->paimc()->info_txt()->text(), "Please bet");
    roomEvent(SocketEvent::COUNT_DOWN, 0.0);
    EXPECT_EQ(view->gui->paimc()->info_txt()->text(), "");
}

TEST_F(GameViewTableTest, TheRoomLostAtTheTableShowsOneBoxAndReturnsToLoginOnce)
{
    roomPeer.closeClient();
    ASSERT_TRUE(waitForBox());
    // Must neither open a second box nor, once the first is answered, send the player to login
    // twice.
    room.endWithConnectError(); // a second end reported later
    ASSERT_EQ(dialogs.openBoxes().size(), 1);
    const auto& box = dialogs.box(dialogs.top());
    EXPECT_EQ(box.title, "<msg11>");
    EXPECT_EQ(box.message, "<msg17>");
    dialogs.accept(dialogs.top());
    EXPECT_EQ(app.calls, QStringList{"gobackLogin"});
}

TEST_F(GameViewTableTest, AtTheTableTheHallLooksAfterItself)
{
    SocketEvent again(SocketEvent::LOGIN_SECUSS);
    hall.dispatchEvent(again);
    // Waits 100 ms for a second connection that must not come, so the false result is the wanted
    // one.
    EXPECT_FALSE(roomPeer.waitForConnections(2, 100)) << "the room is connected once";
    SocketEvent lost(SocketEvent::CONNECT_ERROR, QStringLiteral("gone"));
    hall.dispatchEvent(lost);
    EXPECT_EQ(dialogs.top(), 0u) << "the hall's loss at the table is not the player's";
}

TEST_F(GameViewTableTest, LeavingIsRefusedWhileABetStands)
{
    Param::hasBet = true;
    // True even though leaving is refused: the screen has dealt with the key, so BACK goes no
    // further.
    EXPECT_TRUE(view->backKeyPressed());
    EXPECT_EQ(dialogs.calls, QStringList{"alert|Alert|<msg98>|<msg99>"});
    dialogs.accept(dialogs.top());
    EXPECT_TRUE(app.calls.isEmpty()) << "the box only closes";

    Param::hasBet = false;
    dialogs.calls.clear();
    EXPECT_TRUE(view->backKeyPressed());
    EXPECT_EQ(dialogs.calls, QStringList{"returnWin"});
}

TEST_F(GameViewTableTest, ABetOfThisVisitDoesNotFollowThePlayerToTheNextTable)
{
    // The room accepts a bet of 100 on the banker, then the connection is lost.
    ASSERT_TRUE(roomPeer.send(u16(33) + byte(1) + i32(12245) + i32(100) + byte(2), {}, room.socket()));
    // The bet is sent as bytes, so hasBet is set by the client's own handling of the answer; the
    // wait lets the socket deliver it.
    ASSERT_TRUE(QTest::qWaitFor([] { return Param::hasBet; }, ScriptedPeer::kWaitMs));
    roomPeer.closeClient();
    ASSERT_TRUE(waitForBox());
    dialogs.accept(dialogs.top());
    ASSERT_EQ(app.calls, QStringList{"gobackLogin"});
    // Losing the room does not end the visit by itself here, as the fake application only records
    // the call. Leaving is the step that has to clear hasBet.
    leaveScreen();
    EXPECT_FALSE(Param::hasBet);

    // Nothing was bet at the next table: BACK offers the way out.
    enterScreen();
    // Only what BACK asks for should be in the list, not what entering recorded.
    dialogs.calls.clear();
    EXPECT_TRUE(view->backKeyPressed());
    EXPECT_EQ(dialogs.calls, QStringList{"returnWin"});
}

TEST_F(GameViewTableTest, LeavingClosesEverythingTheScreenOpenedAndItsTimersDoNothing)
{
    // The exit action is asked for twice, once with a bet and once without, so both the alert box
    // and the leave-table dialog are open at the same time.
    Param::hasBet = true;
    view->showExitMenu();
    Param::hasBet = false;
    view->showExitMenu();
    view->menu_v->dispatchEvent(rt::UIComponent::CLICK);
    view->menu_h->dispatchEvent(rt::UIComponent::CLICK);
    ASSERT_NE(view->help_mc, nullptr);
    dialogs.showLoading(QStringLiteral("still busy"));
    view->towantindex(1);
    // From here on, a recorded call can only come from leaving.
    dialogs.calls.clear();

    leaveScreen();
    EXPECT_EQ(GameView::instance(), nullptr);
    EXPECT_FALSE(dialogs.loadingOpen);
    EXPECT_FALSE(dialogs.returnWinOpen);
    EXPECT_FALSE(dialogs.videoSettingOpen);
    EXPECT_TRUE(dialogs.openBoxes().isEmpty());
    EXPECT_EQ(SceneHelpers::findItem(stage.scene(), "help_mc"), nullptr);
    // Both connections have to be marked as closed on purpose, so that their end is not taken for
    // a loss.
    EXPECT_TRUE(room.manualClose);
    EXPECT_TRUE(hall.manualClose);
    EXPECT_FALSE(hall.reconnetAble) << "the hall does not reconnect after the visit";

    // Runs the clock well past the tab delay: a timer left over from the visit would fire here, on
    // a screen that no longer exists.
    clock.advance(GameView::kCardsTabDelayMs * 2);
    EXPECT_TRUE(app.calls.isEmpty());
}

} // namespace
