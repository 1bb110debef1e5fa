// The lower panel between the player's taps and the room connection: the exact
// bet bytes for every area and chip, the one-bet gate under every release path,
// refusal texts, information and limit lines in the current language, the
// balance of every accepted answer, and the three views.

#include "view/gamestage/PaiUI.h"
#include "Param.h"
#include "events/AddBetFailEvent.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "utils/ResourceUtilImp.h"
#include "view/PaisMC.h"
#include "view/bet/BetBar.h"
#include "view/bet/BetBarButton.h"
#include "view/bet/Icons.h"
#include "view/bet/IconsMC.h"
#include "view/history/HistoryBar.h"
#include "view/popwin/MessageBox.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/GameInfoData.h"
#include "vos/RoundData.h"
#include "vos/StakeLimitData.h"
#include "vos/TongJiData.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"
#include "runtime/net/ByteArray.h"
#include "runtime/system/Capabilities.h"

#include "support/BetTables.h"
#include "support/DialogStage.h"
#include "support/SceneHelpers.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>

#include <memory>

namespace {

using Area = BetBarState::Area;

QByteArray betBytes(int code, qint32 amount)
{
    rt::ByteArray b;
    b.writeShort(RoomSocketTool::kBetCommand);
    b.writeByte(code);
    b.writeInt(amount);
    return b.data();
}

using bettables::stakeList;
using bettables::tableLimits;

struct Alerted
{
    QString title;
    QString message;
};

class PaiUITest : public ::testing::Test
{
public:
    void SetUp() override
    {
        clock.advance(60000);
        rt::Capabilities::setLanguages({QStringLiteral("en")});
        service = std::make_unique<ResourceUtilImp>();
        ResourceUtil::setInstance(service.get());
        service->setLanguage(QStringLiteral("en"));
        room.connectForTesting();
        room.socket()->takeSentForTesting(); // the opening packet
        Param::balance = 10000;

        ui = new PaiUI;
        scene.addItem(ui);
        ui->setTabRequest([this](int i) { tabs << i; });
        ui->setAlert([this](const QString& t, const QString& m) { alerts.push_back({t, m}); });
        ui->setWidth(320);
        ui->setHeight(170);
        ui->validateNow();
    }
    void TearDown() override
    {
        delete ui;
        service.reset();
        rt::Capabilities::resetOverrides();
        Param::balance = 0;
        Param::hasBet = false;
    }

    void roomEvent(const QString& type, const QVariant& data = {})
    {
        SocketEvent e(type, data);
        room.dispatchEvent(e);
    }
    template <class Handler> void route(Handler handler, const QString& type, const QVariant& data = {})
    {
        SocketEvent e(type, data);
        (ui->*handler)(e);
    }
    // The table as the room login leaves it, then a new hand with the betting bar in view.
    void sitDown()
    {
        roomEvent(SocketEvent::STAKE_RETURN, stakeList());
        roomEvent(SocketEvent::GET_CLIENT_STAKE_LIMIT, QVariant::fromValue(tableLimits()));
        route(&PaiUI::onChouMa, SocketEvent::CHOUMA,
              QStringList{"100", "500", "1000", "5000", "10000", "50000"});
        newHand();
        ui->showBetBar();
        tabs.clear();
    }
    void newHand()
    {
        RoundData r;
        r.noRound = 5;
        route(&PaiUI::onNewRun, SocketEvent::NEW_ROUND, QVariant::fromValue(r));
    }
    void result(double ret, double bet, double id, double balance)
    {
        BetResultData r;
        r.ret = ret;
        r.bet = bet;
        r.id = id;
        r.balance = balance;
        route(&PaiUI::onBetResult, SocketEvent::BET_RESULT, QVariant::fromValue(r));
    }
    void clearResult(double ret, double balance)
    {
        ClearBetResultData r;
        r.ret = ret;
        r.balance = balance;
        route(&PaiUI::onClearAllBetResult, SocketEvent::CLEAR_ALL_BET_RESULT, QVariant::fromValue(r));
    }
    void tap(Area area) { SceneHelpers::tapItem(*ui->betBar()->button(area)); }
    void chip(int i) { SceneHelpers::tapItem(*ui->betBar()->icons()->icons_list()[i]); }
    QByteArray sent() { return room.socket()->takeSentForTesting(); }
    QString barLine() const { return ui->betBar()->info_txt()->text(); }
    QString paiLine() const { return ui->paimc()->info_txt()->text(); }

    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    SoundJournal sounds{clock};
    std::unique_ptr<ResourceUtilImp> service;
    RoomSocketTool room;
    QGraphicsScene scene;
    PaiUI* ui = nullptr;
    QList<int> tabs;
    std::vector<Alerted> alerts;
};

TEST_F(PaiUITest, EveryAreaWithEveryChipSendsTheExactBytes)
{
    sitDown();
    const int chips[] = {100, 500, 1000, 5000, 10000, 50000};
    for (Area area : BetBarState::kArtOrder) {
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << "area " << int(area) << " chip " << chips[c]);
            newHand();
            chip(c);
            tap(area);
            const double max = *ui->betBar()->state().maximum(area);
            const qint32 amount = qint32(std::min(double(chips[c]), max));
            EXPECT_EQ(sent(), betBytes(BetBarState::wireCode(area), amount));
            EXPECT_FALSE(ui->iscanbet());
            result(1, amount, BetBarState::wireCode(area), 10000 - amount);
            EXPECT_TRUE(ui->iscanbet());
        }
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(PaiUITest, RulesAppliedOnTheWayToTheWire)
{
    sitDown();
    chip(0); // 100: an empty player is raised to the minimum 100 anyway
    Param::balance = 10000;
    chip(2); // 1000 on the tie with 800 on it: 200 go out
    result(1, 800, 3, 9200);
    tap(Area::Tie);
    EXPECT_EQ(sent(), betBytes(3, 200));
    result(1, 200, 3, 9000);
    tap(Area::Tie);
    EXPECT_EQ(sent(), QByteArray()) << "the tie is full";
    EXPECT_TRUE(ui->iscanbet()) << "a refusal on the bar leaves no bet in flight";
    EXPECT_EQ(ui->betBar()->totalText(Area::Tie)->text(), QStringLiteral("1000"));
}

TEST_F(PaiUITest, OneBetInFlight)
{
    sitDown();
    tap(Area::Player);
    tap(Area::Banker);
    EXPECT_EQ(sent(), betBytes(1, 100)) << "the second tap is dropped";
    EXPECT_TRUE(alerts.empty()) << "silently";

    // Local refusals leave the gate as it is.
    Param::balance = 50;
    tap(Area::Banker);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(alerts[0].message, QStringLiteral("Insufficient balance"));
    EXPECT_FALSE(ui->iscanbet());
    Param::balance = 10000;
    tap(Area::Tie);
    EXPECT_EQ(sent(), QByteArray()) << "still one bet in flight";

    // A refused clear-all does not open it either.
    clearResult(-15, 9900);
    EXPECT_FALSE(ui->iscanbet());

    // Any bet result does.
    result(-4, 100, 1, 10000);
    EXPECT_TRUE(ui->iscanbet());
    tap(Area::Tie);
    EXPECT_EQ(sent(), betBytes(3, 100));

    // So does the end of the betting phase.
    roomEvent(SocketEvent::BEGIN_OPEN_PAI);
    EXPECT_TRUE(ui->iscanbet());
}

TEST_F(PaiUITest, GateOpensOnlyOnAResultTheEndOfBettingOrANewRound)
{
    const auto status = [](int active) {
        return [active](PaiUITest& t) {
            GameInfoData s;
            s.active = active;
            t.route(&PaiUI::onGameInfoReturn, SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(s));
        };
    };
    const struct
    {
        const char* name;
        std::function<void(PaiUITest&)> event;
        bool opens;
    } cases[] = {
        {"accepted result", [](PaiUITest& t) { t.result(1, 100, 1, 9900); }, true},
        {"refused result", [](PaiUITest& t) { t.result(-2, 100, 1, 10000); }, true},
        {"result for no area", [](PaiUITest& t) { t.result(1, 100, 0, 9900); }, true},
        {"end of betting", [](PaiUITest& t) { t.route(&PaiUI::onBetStop, SocketEvent::BET_STOP); }, true},
        {"card reveal begins", [](PaiUITest& t) { t.roomEvent(SocketEvent::BEGIN_OPEN_PAI); }, true},
        {"status dealing", status(2), true},
        {"status settling", status(3), true},
        {"status intermission", status(4), true},
        {"status betting", status(1), false},
        // A server that starts hands without closing betting must not lock betting for good.
        {"new round", [](PaiUITest& t) { t.newHand(); }, true},
        {"low balance on the bar",
         [](PaiUITest& t) {
             Param::balance = 50;
             t.tap(Area::Banker);
         },
         false},
        {"refused clear-all", [](PaiUITest& t) { t.clearResult(-14, 10000); }, false},
        {"accepted clear-all", [](PaiUITest& t) { t.clearResult(1, 10000); }, false},
        {"chip list", [](PaiUITest& t) { t.route(&PaiUI::onChouMa, SocketEvent::CHOUMA, QStringList{"10"}); },
         false},
        {"limits",
         [](PaiUITest& t) {
             t.roomEvent(SocketEvent::GET_CLIENT_STAKE_LIMIT, QVariant::fromValue(tableLimits()));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sitDown();
        Param::balance = 10000;
        tap(Area::Player);
        ASSERT_EQ(sent(), betBytes(1, 100));
        ASSERT_FALSE(ui->iscanbet());
        c.event(*this);
        EXPECT_EQ(ui->iscanbet(), c.opens);
        Param::balance = 10000;
        route(&PaiUI::onNewRun, SocketEvent::NEW_ROUND, QVariant::fromValue(RoundData{}));
        result(-3, 0, 0, 10000); // whatever is left in flight
    }
}

TEST_F(PaiUITest, ABetLeftUnansweredLocksNothingOnceTheNextHandStarts)
{
    sitDown();
    tap(Area::Player);
    ASSERT_EQ(sent(), betBytes(1, 100));
    // No result and no end of betting: the server simply deals the next hands.
    for (int hand = 0; hand < 2; ++hand) {
        newHand();
        tap(Area::Banker);
        EXPECT_EQ(sent(), betBytes(2, 100)) << "hand " << hand;
    }
}

TEST_F(PaiUITest, TapBeforeTheStakeListSendsNothingAndLocksNothing)
{
    roomEvent(SocketEvent::GET_CLIENT_STAKE_LIMIT, QVariant::fromValue(tableLimits()));
    route(&PaiUI::onChouMa, SocketEvent::CHOUMA, QStringList{"100", "500"});
    newHand();
    ui->showBetBar();
    tap(Area::Player);
    EXPECT_EQ(sent(), QByteArray());
    EXPECT_TRUE(ui->iscanbet());
    roomEvent(SocketEvent::STAKE_RETURN, stakeList());
    tap(Area::Player);
    EXPECT_EQ(sent(), betBytes(1, 100));
}

TEST_F(PaiUITest, LateResultDoesNotReopenBetting)
{
    sitDown();
    tap(Area::Banker);
    sent();
    roomEvent(SocketEvent::BEGIN_OPEN_PAI);
    EXPECT_EQ(barLine(), QStringLiteral("Stop betting"));
    EXPECT_EQ(tabs, QList<int>{PaiUI::kTabCards});
    tabs.clear();
    result(1, 100, 2, 9900);
    EXPECT_EQ(barLine(), QStringLiteral("Stop betting"));
    EXPECT_TRUE(tabs.isEmpty());
    EXPECT_FALSE(ui->betBar()->betAble());
    EXPECT_EQ(ui->betBar()->totalText(Area::Banker)->text(), QStringLiteral("100"));
    EXPECT_EQ(Param::balance, 9900);

    // A late accepted clear-all empties the areas and announces nothing.
    clearResult(1, 10000);
    EXPECT_EQ(barLine(), QStringLiteral("Stop betting"));
    EXPECT_TRUE(tabs.isEmpty());
    EXPECT_FALSE(ui->betBar()->betAble());
    EXPECT_EQ(ui->betBar()->totalText(Area::Banker)->text(), QStringLiteral("0"));
    EXPECT_EQ(Param::balance, 10000);

    // Every way betting closes (0: the end of betting, else the table's status), and
    // either answer.
    for (int closedBy : {0, 2, 3, 4}) {
        for (double ret : {1.0, -3.0}) {
            SCOPED_TRACE(testing::Message() << "closed by " << closedBy << " ret " << ret);
            newHand();
            if (closedBy == 0) {
                route(&PaiUI::onBetStop, SocketEvent::BET_STOP);
            } else {
                GameInfoData s;
                s.active = closedBy;
                route(&PaiUI::onGameInfoReturn, SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(s));
            }
            const QString line = barLine();
            tabs.clear();
            result(ret, 100, 2, 9900);
            EXPECT_FALSE(ui->betBar()->betAble());
            EXPECT_TRUE(tabs.isEmpty());
            EXPECT_EQ(barLine(), line);
        }
    }
}

TEST_F(PaiUITest, BalanceFollowsEveryAcceptedAnswer)
{
    sitDown();
    const struct
    {
        std::function<void(PaiUITest&)> step;
        double balance;
    } steps[] = {
        {[](PaiUITest& t) { t.result(1, 500, 1, 9500); }, 9500},
        {[](PaiUITest& t) { t.result(2, 500, 1, 9000); }, 9500},
        {[](PaiUITest& t) { t.result(-1, 500, 1, 9000); }, 9500},
        {[](PaiUITest& t) { t.clearResult(-14, 1); }, 9500},
        {[](PaiUITest& t) { t.clearResult(1, 10000); }, 10000},
        {[](PaiUITest& t) {
             TongJiData r;
             r.winner = Winner(10);
             r.winScore = -500;
             r.balance = 9500;
             t.route(&PaiUI::onTongJi, SocketEvent::TONG_JI, QVariant::fromValue(r));
         },
         9500},
    };
    for (const auto& s : steps) {
        s.step(*this);
        EXPECT_EQ(Param::balance, s.balance);
    }
    // The check uses the balance the server reported last.
    newHand();
    Param::balance = 9500;
    TongJiData r;
    r.winner = Winner(20);
    r.balance = 50;
    route(&PaiUI::onTongJi, SocketEvent::TONG_JI, QVariant::fromValue(r));
    newHand();
    tap(Area::Player);
    EXPECT_EQ(sent(), QByteArray());
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().message, QStringLiteral("Insufficient balance"));
}

TEST_F(PaiUITest, RefusalTexts)
{
    const QStringList english = {
        "Insufficient balance",
        "Odds have been changed, please refresh the betting odds!",
        "Have stopped betting！",
        "Exceed the max bet on Banker/Player！",
        "Exceed the max bet on Tie！",
        "Exceed the max bet of agent！",
        "Exceed the max bet of general agent！",
        "Exceed the max bet of shareholder！",
        "Exceed the max bet of majoy shareholder！",
        "Exceed the max bet of the betting site！",
        "The bet cannot be less than the minimum bet when there is balance！",
        "The bet cannot be greater than the maximum bet of single-match！",
        "Clear bet failure!",
        "Cannot clear bet after the end of bet countdown！",
        "The intervals of clearing bet cannot be less than 2 seconds！",
        "Exceed the limit：",
    };
    for (int code = -1; code >= -16; --code) {
        EXPECT_EQ(PaiUI::failKey(code), QStringLiteral("msg%1").arg(-code + 54));
        EXPECT_EQ(PaiUI::failText(code), english[-code - 1]) << code;
    }
    for (int code : {0, 1, 2, 16, -17, 127, -128}) {
        EXPECT_FALSE(PaiUI::failKey(code).has_value()) << code;
        EXPECT_EQ(PaiUI::failText(code), QStringLiteral("Unknown error! (%1)").arg(code)) << code;
    }
    service->setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(PaiUI::failText(-1), QStringLiteral("余额不足"));
    EXPECT_EQ(PaiUI::failText(0), QStringLiteral("未知错误！ (0)"));
}

TEST_F(PaiUITest, RefusalsAndClearFailuresOfThePlayersRequestsOpenWarnings)
{
    sitDown();
    const auto clear = [this] {
        clock.advance(BetBarState::kClearIntervalMs);
        SceneHelpers::tapItem(*ui->betBar()->clear_btn());
    };
    tap(Area::Player);
    result(-5, 100, 1, 10000);
    tap(Area::Player);
    result(2, 100, 1, 10000);
    clear();
    clearResult(-15, 10000);
    clear();
    clearResult(0, 10000);
    clear();
    clearResult(1, 10000);
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Exceed the max bet on Tie！"));
    EXPECT_EQ(alerts[1].message, QStringLiteral("Unknown error! (2)"));
    EXPECT_EQ(alerts[2].message, QStringLiteral("Clear bet failure!"));
    for (const Alerted& a : alerts)
        EXPECT_EQ(a.title, QStringLiteral("Warning"));
}

TEST_F(PaiUITest, RefusalsNobodyAskedForOpenNoWarning)
{
    sitDown();
    // Before anything was sent, and again after every request has had its answer.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 3; ++i) {
            result(-5, 100, 1, 10000);
            clearResult(-15, 10000);
        }
        EXPECT_TRUE(alerts.empty());
        tap(Area::Player);
        result(-3, 100, 1, 10000);
        clock.advance(BetBarState::kClearIntervalMs);
        SceneHelpers::tapItem(*ui->betBar()->clear_btn());
        clearResult(-14, 10000);
        EXPECT_EQ(alerts.size(), 2u) << "each request's own answer is told";
        alerts.clear();
    }
    EXPECT_TRUE(ui->iscanbet()) << "an answer still opens the gate";
}

TEST_F(PaiUITest, ClearAllGoesOutUngated)
{
    sitDown();
    tap(Area::Player);
    sent();
    SceneHelpers::tapItem(*ui->betBar()->clear_btn());
    const QByteArray clear = QByteArray("\x00\x2d", 2);
    EXPECT_EQ(sent(), clear);
    clearResult(1, 10000);
    EXPECT_EQ(ui->betBar()->totalText(Area::Player)->text(), QStringLiteral("0"));
}

TEST_F(PaiUITest, InformationLinesAndTabRequests)
{
    sitDown();
    EXPECT_EQ(barLine(), QStringLiteral("Please bet"));
    EXPECT_EQ(paiLine(), QStringLiteral("New game starts, please bet"));

    tabs.clear();
    newHand();
    EXPECT_EQ(tabs, (QList<int>{0, 0, 0, 0})) << "new round, newBet, startBet twice";
    EXPECT_EQ(barLine(), QStringLiteral("Please bet"));

    tabs.clear();
    route(&PaiUI::onBetStop, SocketEvent::BET_STOP);
    EXPECT_EQ(tabs, QList<int>{1});
    EXPECT_EQ(barLine(), QStringLiteral("Stop betting"));

    route(&PaiUI::onReFapai, SocketEvent::REFAPAI);
    EXPECT_EQ(paiLine(), QStringLiteral("Re-deal"));
    roomEvent(SocketEvent::TIME_OUT);
    EXPECT_EQ(paiLine(), QStringLiteral("Half time"));
    service->setLanguage(QStringLiteral("zh"));
    ui->setlangtxt();
    EXPECT_EQ(paiLine(), QStringLiteral("重新发牌")) << "the intermission line is not remembered";
    EXPECT_EQ(barLine(), QStringLiteral("停止下注"));

    GameInfoData s;
    s.active = 4;
    route(&PaiUI::onGameInfoReturn, SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(s));
    EXPECT_EQ(paiLine(), QStringLiteral("中场休息"));

    TongJiData win;
    win.winner = Winner(10);
    win.winScore = 1500;
    route(&PaiUI::onTongJi, SocketEvent::TONG_JI, QVariant::fromValue(win));
    EXPECT_EQ(barLine(), QStringLiteral("本局输赢结果1500"));
    service->setLanguage(QStringLiteral("en"));
    ui->setlangtxt();
    EXPECT_EQ(barLine(), QStringLiteral("Stop betting")) << "rewritten from the remembered key";
}

TEST_F(PaiUITest, LimitLinesInTheCurrentLanguage)
{
    ui->setlangtxt();
    EXPECT_EQ(ui->betBar()->minBet_txt()->text(), QString()) << "nothing before the limits";
    sitDown();
    EXPECT_EQ(ui->betBar()->minBet_txt()->text(), QStringLiteral("Min bet:100"));
    EXPECT_EQ(ui->betBar()->maxBet_txt()->text(), QStringLiteral("Max bet:5000"));
    EXPECT_EQ(ui->betBar()->tieMaxBet_txt()->text(), QStringLiteral("Tie max bet:1000"));
    EXPECT_EQ(ui->betBar()->ddMaxBet_txt()->text(), QStringLiteral("Pair max bet:500"));
    service->setLanguage(QStringLiteral("tw"));
    ui->setlangtxt();
    EXPECT_EQ(ui->betBar()->minBet_txt()->text(), QStringLiteral("最低下注：100"));
    EXPECT_EQ(ui->betBar()->ddMaxBet_txt()->text(), QStringLiteral("對子最高下注：500"));
    EXPECT_EQ(barLine(), QStringLiteral("請下注"));
}

TEST_F(PaiUITest, OneViewAtATime)
{
    EXPECT_TRUE(ui->paimc()->isVisible());
    EXPECT_FALSE(ui->betBar()->isVisible() || ui->historyBar()->isVisible());
    ui->showBetBar();
    EXPECT_TRUE(ui->betBar()->isVisible());
    EXPECT_FALSE(ui->paimc()->isVisible() || ui->historyBar()->isVisible());
    ui->showHistoryBar();
    EXPECT_TRUE(ui->historyBar()->isVisible());
    EXPECT_FALSE(ui->paimc()->isVisible() || ui->betBar()->isVisible());
    ui->showPaiWin();
    EXPECT_TRUE(ui->paimc()->isVisible());
    EXPECT_FALSE(ui->betBar()->isVisible() || ui->historyBar()->isVisible());

    // Each view fits the panel's width.
    for (ZoomMC* v : {static_cast<ZoomMC*>(ui->paimc()), static_cast<ZoomMC*>(ui->betBar()),
                      static_cast<ZoomMC*>(ui->historyBar())})
        EXPECT_NEAR(v->width(), 320, 1e-6);
    EXPECT_EQ(ui->paimc()->y(), 0) << "the cards panel sits at the top";
    EXPECT_NEAR(ui->betBar()->y() + ui->betBar()->height(), 170, 1e-6) << "the bar at the bottom";
}

TEST_F(PaiUITest, RoomListenersGoWhenThePanelLeavesTheStage)
{
    scene.removeItem(ui);
    roomEvent(SocketEvent::STAKE_RETURN, stakeList());
    EXPECT_EQ(ui->betBar()->state().stake(Area::Player), nullptr);
    EXPECT_FALSE(room.hasEventListener(SocketEvent::STAKE_RETURN));
    EXPECT_FALSE(room.hasEventListener(SocketEvent::TIME_OUT));
}

} // namespace

namespace {

// Without a hook of its own the panel warns in a message box: OK, alert icon.
TEST(PaiUIWarningTest, WarningsOpenAnAlertBox)
{
    DialogStage s;
    RoomSocketTool room;
    auto ui = std::make_unique<PaiUI>();
    ui->betBar()->dispatchEvent(BetBar::BET_NOT_ENOUGH);
    AddBetFailEvent fail(-16);
    ui->betBar()->dispatchEvent(fail);
    s.settle();
    const QList<PopWin*> open = s.dialogs();
    ASSERT_EQ(open.size(), 2);
    const QStringList messages = {QStringLiteral("Insufficient balance"),
                                  QStringLiteral("Exceed the limit：")};
    for (int i = 0; i < 2; ++i) {
        auto* box = qobject_cast<MessageBox*>(open[i]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->boxType(), MessageBox::MB_OK);
        EXPECT_EQ(box->icon(), MessageBox::IC_ALERT);
        EXPECT_EQ(box->title(), QStringLiteral("Warning"));
        EXPECT_EQ(box->message(), messages[i]);
    }
}

} // namespace
