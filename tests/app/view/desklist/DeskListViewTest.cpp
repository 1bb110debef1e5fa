// The table list on the whole application: the tiles and their size rule, a tap
// and its table configuration, failures, BACK, and loaders that never outlive
// their reason.

#include "../../ShellFixture.h"

#include "net/ConfigLoader.h"
#include "utils/ResourceUtil.h"
#include "view/desklist/DeskListTile.h"
#include "view/desklist/DeskListTileMC.h"
#include "view/desklist/DeskListView.h"
#include "view/gamestage/GameView.h"
#include "view/login/LoginView.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/ReturnWin.h"
#include "view/popwin/UpdateWin.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/TextInput.h"

#include "support/LogCapture.h"
#include "support/SceneHelpers.h"

#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>

#include <cmath>

namespace {

// Checks the tile size rule on bare tiles, then drives the table list inside the whole
// application. The fixture signs in through the login screen to reach the list, and a stub HTTP
// server answers the /desk requests. A tap records the table name and opens the busy dialog; a
// good answer then fills in the server and table ids and brings up the game screen. Timers move
// with advance(), while network traffic needs real waiting, so the tests alternate between the
// two. The failure and BACK tests count requests and look for dialogs or settings left behind.
TEST(DeskListTileSize, HalfTheStageLessTheMarginsAndTheArtsProportions)
{
    // The width is half the stage less 25, with a fraction dropped: 320 gives 160 - 25 = 135, and
    // 321 gives 135.5, so 135 again. The height follows from the art's proportions as a whole
    // number.
    const struct
    {
        double stage;
        qreal width;
        qreal height;
    } cases[] = {{320, 135, 100}, {321, 135, 100}, {480, 215, 159}, {640, 295, 218}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeskListTile::widthFor(c.stage), c.width) << c.stage;
        DeskListTile tile;
        // Taken before setWidth, because resizing rounds the height and the exact proportions are
        // gone afterwards.
        const qreal ratio = tile.mc->width() / tile.mc->height();
        tile.setWidth(DeskListTile::widthFor(c.stage));
        EXPECT_NEAR(tile.mc->width(), c.width, 1e-9) << c.stage;
        EXPECT_EQ(tile.mc->height(), c.height) << c.stage;
        EXPECT_EQ(tile.explicitHeight(), c.height);
        EXPECT_EQ(DeskListTile::heightFor(c.width, ratio), c.height);
        // The tolerance covers the whole-number height: 135/100 is 1.35 while 215/159 is about
        // 1.352.
        EXPECT_NEAR(tile.mc->width() / tile.mc->height(), ratio, 0.01) << "proportions kept";
    }
}

class DeskListViewTest : public ShellFixture
{
protected:
    // Starts the application and signs in, so a reply that start-up depends on, such as /cfg.txt,
    // must be set before this call. The result is null if the list did not come up.
    DeskListView* deskList()
    {
        startToLogin();
        auto* login = screen<LoginView>();
        advance(300);
        login->name_txt->setText("player1");
        login->pass_txt->setText("secret1");
        login->onLogin();
        loginToDeskList();
        advance(100);
        return screen<DeskListView>();
    }
    // Gives null for an unknown letter, and the callers dereference the result at once, so pass a
    // letter from A to J.
    DeskListTile* tile(DeskListView* view, const QString& letter)
    {
        for (DeskListTile* t : view->tiles())
            if (t->label() == letter)
                return t;
        return nullptr;
    }
    // Keeps the order in which the stub received the requests, so the index tells one attempt from
    // the next.
    QList<QUrlQuery> deskRequests() const
    {
        QList<QUrlQuery> out;
        for (const QUrl& url : stub.requests())
            if (url.path() == "/desk")
                out << QUrlQuery(url);
        return out;
    }
};

TEST_F(DeskListViewTest, TenTilesTwoPerRowNamedInTheCurrentLanguage)
{
    DeskListView* view = deskList();
    ASSERT_TRUE(view);
    const QList<DeskListTile*> tiles = view->tiles();
    ASSERT_EQ(tiles.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tiles[i]->label(), QString(QChar('A' + i)));
        EXPECT_EQ(tiles[i]->objectName(), "tile" + tiles[i]->label());
        EXPECT_EQ(tiles[i]->mc->name_txt->text(), ResourceUtil::text("msg13"));
        // The size rule's width for a stage 480 wide: 240 - 25.
        EXPECT_EQ(tiles[i]->width(), 215);
        // Rows of two in order: beside its partner on the left, the next row below.
        if (i % 2) {
            EXPECT_EQ(tiles[i]->y(), tiles[i - 1]->y());
            EXPECT_GT(tiles[i]->x(), tiles[i - 1]->x());
        } else if (i) {
            EXPECT_GT(tiles[i]->y(), tiles[i - 2]->y());
        }
    }
    // The picture is for looking at; no expectation depends on it.
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)), "shell/desklist");
}

TEST_F(DeskListViewTest, ATapLoadsThatTablesConfigurationAndEntersTheGameWithTheBusyDialogStillOpen)
{
    DeskListView* view = deskList();
    SceneHelpers::tapItem(*tile(view, "C"));
    // Set by the tap itself, before any answer has come.
    EXPECT_EQ(Param::DESK_NAME, "C");
    EXPECT_TRUE((LoadingWin::instance() != nullptr));
    EXPECT_EQ(LoadingWin::instance()->message(), ResourceUtil::text("msg83"));
    // The game screen follows inside the answer's handling, before any of its own steps.
    ASSERT_TRUE(waitForNetwork([&] { return !screen<DeskListView>(); }));
    EXPECT_TRUE(screen<GameView>());
    EXPECT_TRUE((LoadingWin::instance() != nullptr)) << "handed over to the game screen";
    ASSERT_EQ(deskRequests().size(), 1);
    EXPECT_EQ(deskRequests()[0].queryItemValue("deskid"), "C");
    EXPECT_EQ(deskRequests()[0].queryItemValue("gameid"), "Vrell");
    EXPECT_EQ(Param::SERVER_ID, "S1");
    // The id comes from the answer, not from the tapped letter: the request asked for C and the
    // configuration names D3.
    EXPECT_EQ(Param::DESK_ID, "D3");
    advance(GameView::kStartDelayMs / 2);
    EXPECT_TRUE((LoadingWin::instance() != nullptr))
        << "the game screen keeps it until its own steps close it";
}

TEST_F(DeskListViewTest, AFailedLoadTriesThreeTimesThenClosesTheBusyDialogAndTheListStaysUsable)
{
    stub.setReply("/desk", HttpStub::status(500));
    DeskListView* view = deskList();
    SceneHelpers::tapItem(*tile(view, "C"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The loader may be null, hence the first test. The failure must be counted before the
        // clock moves, since the retry delay starts with it.
        ASSERT_TRUE(
            waitForNetwork([&] { return view->config && view->config->curentRetryTimes == attempt; }));
        EXPECT_TRUE((LoadingWin::instance() != nullptr));
        advance(ConfigLoader::kRetryDelayMs);
    }
    // The third failure ends the load at once, with no further delay to step through.
    ASSERT_TRUE(waitForNetwork([&] { return !(LoadingWin::instance() != nullptr); }));
    EXPECT_EQ(deskRequests().size(), 3);
    EXPECT_TRUE(popUps().isEmpty()) << "no message box";
    EXPECT_EQ(Param::DESK_NAME, "C");
    EXPECT_EQ(screen<DeskListView>(), view);

    stub.setReply("/desk", HttpStub::ok(kDeskXml));
    // The queued reply is used up first, then the standing one applies: the first attempt for E
    // fails and its retry succeeds.
    stub.queueReply("/desk", HttpStub::status(500));
    advance(300);
    SceneHelpers::tapItem(*tile(view, "E"));
    EXPECT_EQ(Param::DESK_NAME, "E");
    ASSERT_TRUE(waitForNetwork([&] { return view->config && view->config->curentRetryTimes == 1; }));
    advance(ConfigLoader::kRetryDelayMs);
    ASSERT_TRUE(waitForNetwork([&] { return !screen<DeskListView>(); }));
    // Three requests for C and two for E. The retry count reached 1 again above, so the failures
    // of the first load were not carried over.
    ASSERT_EQ(deskRequests().size(), 5) << "a new load with attempts of its own";
    EXPECT_EQ(deskRequests()[3].queryItemValue("deskid"), "E");
    EXPECT_EQ(deskRequests()[4].queryItemValue("deskid"), "E");
}

TEST_F(DeskListViewTest, BackOnAnIdleListGoesBackToLogin)
{
    deskList();
    pressBack();
    advance(400);
    EXPECT_TRUE(screen<LoginView>());
}

TEST_F(DeskListViewTest, BackDuringALoadEndsItClosesTheBusyDialogAndGoesBackToLogin)
{
    // The stub keeps this request open until answerHeld() releases it, which lets the answer
    // arrive after BACK.
    stub.setReply("/desk", HttpStub::held());
    DeskListView* view = deskList();
    const QString serverBefore = Param::SERVER_ID;
    const QString deskBefore = Param::DESK_ID;
    ASSERT_NE(serverBefore, "S1") << "the answer below would change it";
    SceneHelpers::tapItem(*tile(view, "D"));
    ASSERT_TRUE(waitFor([&] { return deskRequests().size() == 1; }));
    advance(200);
    pressBack();
    EXPECT_FALSE((LoadingWin::instance() != nullptr));
    // The answer comes after all, a good one, while the list is still sliding out: too late.
    stub.answerHeld("/desk", HttpStub::ok(kDeskXml));
    // This wait is meant to run out: it gives the late answer half a second of real time to do
    // harm.
    EXPECT_FALSE(waitForNetwork([&] { return Param::SERVER_ID != serverBefore; }, 500));
    advance(400);
    EXPECT_TRUE(screen<LoginView>());
    EXPECT_TRUE(popUps().isEmpty()) << "no busy dialog over the next screen";
    advance(20000); // past the request's timeout and any retry
    EXPECT_EQ(deskRequests().size(), 1);
    EXPECT_TRUE(popUps().isEmpty());
    EXPECT_TRUE(screen<LoginView>());
    EXPECT_EQ(Param::SERVER_ID, serverBefore);
    EXPECT_EQ(Param::DESK_ID, deskBefore);
}

TEST_F(DeskListViewTest, BackWhileTheGameScreenConnectsOffersTheLeaveTableDialog)
{
    // A hall that takes the connection and never answers the login.
    QTcpServer hallServer;
    // Listening without a port lets the system pick a free one, which is then written into the
    // configuration in place of 9002.
    ASSERT_TRUE(hallServer.listen(QHostAddress::LocalHost));
    QByteArray xml = kDeskXml;
    xml.replace("port=\"9002\"", "port=\"" + QByteArray::number(hallServer.serverPort()) + '"');
    stub.setReply("/desk", HttpStub::ok(xml));
    DeskListView* view = deskList();
    SceneHelpers::tapItem(*tile(view, "A"));
    ASSERT_TRUE(waitForNetwork([&] { return screen<GameView>() != nullptr; }));
    // Just past the start delay, so the game screen has begun connecting and has changed the
    // dialog's message from msg83 to msg15.
    advance(GameView::kStartDelayMs + 100);
    ASSERT_TRUE(waitForNetwork([&] { return hallServer.hasPendingConnections(); }));
    ASSERT_TRUE(LoadingWin::instance());
    EXPECT_EQ(LoadingWin::instance()->message(), ResourceUtil::text("msg15"));

    pressBack();
    ASSERT_TRUE(ReturnWin::instance()) << "BACK reaches the game screen through the busy dialog";
    EXPECT_EQ(topPopUp(), ReturnWin::instance());
    answer(topPopUp(), "cancelButton");
    EXPECT_TRUE(LoadingWin::instance()) << "Cancel leaves the connection going";
    // Cancel closed the first dialog, so BACK has to open a second one for the next answer to find
    // its button.
    pressBack();
    answer(topPopUp(), "selectDesk_btn");
    advance(400);
    EXPECT_TRUE(screen<DeskListView>());
    EXPECT_TRUE(popUps().isEmpty()) << "the busy dialog went with the game screen";
}

TEST_F(DeskListViewTest, ALoadLeftBehindNeverRetriesNorTouchesParam)
{
    // The first attempt fails; its retry is due 500 ms later, when the screen has gone.
    stub.queueReply("/desk", HttpStub::status(502));
    DeskListView* view = deskList();
    const QString serverBefore = Param::SERVER_ID;
    SceneHelpers::tapItem(*tile(view, "F"));
    ASSERT_TRUE(waitForNetwork([&] { return view->config && view->config->curentRetryTimes == 1; }));
    // Called directly so that the list's BACK handling does not run; the load has to end because
    // its screen goes away.
    app->gobackLogin(); // the screen leaves by another way
    advance(400);
    EXPECT_FALSE((LoadingWin::instance() != nullptr));
    advance(2000);
    // The clock above moves timers only. A stray request would need real time to reach the stub,
    // so without this wait the count could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(deskRequests().size(), 1) << "the retry died with the screen";
    EXPECT_EQ(Param::SERVER_ID, serverBefore);
}

TEST_F(DeskListViewTest, WithoutATableAddressATapFailsAtOnceWithoutARequest)
{
    stub.setReply("/cfg.txt", HttpStub::ok(configText({}, true, false)));
    DeskListView* view = deskList();
    // Created after the login, so a matching line can only come from the tap.
    LogCapture log;
    SceneHelpers::tapItem(*tile(view, "A"));
    // Checked straight after the tap without waiting, because the failure is reported within the
    // tap itself.
    EXPECT_FALSE((LoadingWin::instance() != nullptr));
    EXPECT_FALSE(view->loading());
    EXPECT_TRUE(log.contains("加载房间配置文件失败"));
    // Longer than two retry delays, so a retry would have shown up by now.
    advance(2000);
    EXPECT_TRUE(deskRequests().isEmpty());
    EXPECT_EQ(screen<DeskListView>(), view);
}

TEST_F(DeskListViewTest, ASecondTapDuringALoadDoesNothing)
{
    stub.setReply("/desk", HttpStub::never());
    DeskListView* view = deskList();
    view->onSelectDesk(tile(view, "A"));
    view->onSelectDesk(tile(view, "B")); // one that slipped past the overlay
    // The second call must be turned away before it records its table name, or the name would no
    // longer match the request under way.
    EXPECT_EQ(Param::DESK_NAME, "A");
    ASSERT_TRUE(waitFor([&] { return deskRequests().size() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(deskRequests().size(), 1);
}

} // namespace
