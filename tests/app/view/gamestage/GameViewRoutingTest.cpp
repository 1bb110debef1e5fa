// Where each room event goes: the room sends its bytes (or, for the end of
// betting, which no command carries, the room connection raises the event), the
// command handlers decode them, and the screen passes them to the panel, the
// video band and the title bar. Each row checks every effect the event has on
// the three, and that nothing else on them changed.

#include "GameViewFixture.h"

#include "view/CountDownDigits.h"
#include "view/CountDownMC.h"
#include "view/Langnage.h"
#include "view/PaiContainer.h"
#include "view/PaiMC.h"
#include "view/PaisMC.h"
#include "view/bet/BetBar.h"
#include "view/bet/Icons.h"
#include "view/bet/IconsMC.h"
#include "view/gamestage/PaiUI.h"
#include "view/gamestage/video/VideoMC.h"
#include "view/marquee/MarqueeMc.h"
#include "view/video/DealerAction.h"
#include "view/video/DealerHands.h"
#include "view/video/DealerMC.h"

#include <QMap>

#include <functional>
#include <ostream>

using namespace gametest;

namespace {

// Server commands as the room sends them: the command id, then its payload.
QByteArray command(int id, const QByteArray& payload = {})
{
    return u16(id) + payload;
}

// Table status: shoe, hand, betting, no cards on the table (or one player card).
QByteArray status(int run, int hand, int playerCard = -1)
{
    return command(26, u16(run) + u16(hand) + byte(1) + u16(20) + u16(30) + byte(0) + byte(0) + byte(0) +
                           byte(playerCard) + QByteArray(5, '\xFF'));
}

// A card dealt to a deal position (odd: the player's, even: the banker's).
QByteArray card(int position, int id)
{
    return command(12, byte(position) + byte(id) + byte(0) + byte(0));
}

QByteArray roundStart(int id, int run, int hand)
{
    return command(id, u16(run) + u16(hand) + u16(15));
}

QByteArray countDown(int seconds)
{
    return command(41, u16(seconds));
}

// Result, balance, amount, area code (1 the player).
QByteArray betResult(int ret, qint64 balance, qint64 amount)
{
    return command(33, byte(ret) + i32(balance) + i32(amount) + byte(1));
}

// What the three parts of the screen show, field by field, and the dialogs it asked for.
using Look = QMap<QString, QString>;

class GameViewRoutingTest;

struct Route
{
    const char* name;
    // What comes before, at the table (the screen has had the table status and one card).
    std::function<void(GameViewRoutingTest&)> before;
    // The event itself.
    std::function<void(GameViewRoutingTest&)> event;
    // The fields it changes, with their new values; every other field stays.
    Look changes;
};

void PrintTo(const Route& route, std::ostream* os)
{
    *os << route.name;
}

class GameViewRoutingTest : public GameViewFixture, public ::testing::WithParamInterface<Route>
{
public:
    void SetUp() override
    {
        GameViewFixture::SetUp();
        m_language = Langnage::currentLangnage();
        Langnage::setLangnage(3); // English: a notice shows its second text
    }
    void TearDown() override
    {
        GameViewFixture::TearDown();
        Langnage::setLangnage(m_language);
    }

    // At the table with the video off (the dealer shown), the betting bar in front,
    // after the table status (shoe 3, hand 7), a player card 5 and a countdown of 15.
    void atTable()
    {
        enterTable();
        view->video->setClose(true);
        sends(status(3, 7) + card(1, 5) + countDown(15));
        view->gui->showBetBar();
    }
    void sends(const QByteArray& bytes) { ASSERT_TRUE(roomPeer.send(bytes, {}, room.socket())); }

    Look look() const
    {
        Look l;
        l["title.point"] = titleText(&ActionBar::point_txt);
        l["title.round"] = titleText(&ActionBar::round_txt);

        PaiUI* gui = view->gui;
        l["panel.view"] = gui->paimc()->isVisible()    ? "cards"
                          : gui->betBar()->isVisible() ? "bet"
                                                       : "history";
        QStringList cards;
        for (PaiContainer* side : {gui->paimc()->p_pais(), gui->paimc()->b_pais()})
            for (QGraphicsItem* child : side->childItems())
                if (auto* pai = qgraphicsitem_cast<PaiMC*>(child))
                    cards << pai->objectName() + "=" + QString::number(pai->id());
        l["panel.cards"] = cards.join(' ');
        l["panel.line"] = gui->paimc()->info_txt()->text();
        l["panel.bar"] = gui->betBar()->betAble() ? "open" : "closed";
        QStringList totals;
        for (auto area : BetBarState::kArtOrder)
            totals << gui->betBar()->totalText(area)->text();
        l["panel.totals"] = totals.join(' ');
        l["panel.barLine"] = gui->betBar()->info_txt()->text();
        QStringList chips;
        for (Icons* chip : gui->betBar()->icons()->icons_list())
            if (!chip->label().isEmpty())
                chips << chip->label();
        l["panel.chips"] = chips.join(' ');

        VideoMC* video = view->video;
        QStringList kept;
        for (const PaiValue& pai : video->pais())
            kept << QString::number(pai.id);
        l["video.cards"] = kept.join(' ');
        QStringList dealt;
        for (bool banker : {false, true})
            for (int n = 1; n <= 3; ++n)
                if (!video->dealer_mc->mc()->slot(banker, n)->childItems().isEmpty())
                    dealt << DealerMC::slotName(banker, n);
        l["video.dealer"] = dealt.join(' ');
        l["video.gesture"] = QString::number(video->dealer_mc->mc()->hand_mc->currentFrame());
        l["video.count"] = QString::number(video->timer_mc->_mc->number());
        l["video.notice"] = video->marquee->isVisible() ? video->marquee->txt->text() : QString();

        l["dialogs"] = dialogs.calls.join(' ');
        return l;
    }

private:
    double m_language = 1;
};

TEST_P(GameViewRoutingTest, EachRoomEventReachesThePanelTheVideoBandAndTheTitle)
{
    const Route& route = GetParam();
    route.before(*this);
    ASSERT_FALSE(HasFatalFailure());
    dialogs.calls.clear();
    const Look before = look();
    route.event(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Look after = look();
    for (auto it = route.changes.cbegin(); it != route.changes.cend(); ++it) {
        ASSERT_TRUE(before.contains(it.key())) << "no field " << it.key().toStdString();
        // A value that already holds would pass without the event doing anything.
        ASSERT_NE(before.value(it.key()).toStdString(), it.value().toStdString())
            << it.key().toStdString() << " is no change: the row's setup must hold something else";
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString expected = route.changes.value(it.key(), before.value(it.key()));
        EXPECT_EQ(it.value().toStdString(), expected.toStdString())
            << it.key().toStdString() << (route.changes.contains(it.key()) ? " changes" : " stays");
    }
}

void atTable(GameViewRoutingTest& t)
{
    t.atTable();
}

// Then the next hand has started: betting is open.
void inTheNextHand(GameViewRoutingTest& t)
{
    t.atTable();
    t.sends(roundStart(7, 3, 8));
}

// A later round start: the new shoe and hand in the title, the hand's cards gone from
// the panel and the dealer (who takes them in), betting open again.
Look roundStarted(const QString& shoeHand)
{
    return {{"title.round", shoeHand}, {"panel.cards", ""},          {"panel.line", "<msg91>"},
            {"panel.bar", "open"},     {"panel.barLine", "<msg87>"}, {"video.cards", ""},
            {"video.dealer", ""},      {"video.gesture", "100"}};
}

const Route kRoutes[] = {
    {"DealtCard",
     inTheNextHand,
     [](GameViewRoutingTest& t) { t.sends(card(2, 40)); },
     {{"panel.cards", "pai2=40"},
      {"panel.line", ""},
      {"video.cards", "40"},
      {"video.dealer", "z1"},
      {"video.gesture", "20"}}},
    {"DealtAgain",
     atTable,
     [](GameViewRoutingTest& t) { t.sends(command(56)); },
     {{"panel.cards", ""},
      {"panel.line", "<msg92>"},
      {"video.cards", ""},
      {"video.dealer", ""},
      {"video.gesture", "100"}}},
    {"CountDown", atTable, [](GameViewRoutingTest& t) { t.sends(countDown(9)); }, {{"video.count", "9"}}},
    {"CountDownToZero",
     inTheNextHand,
     [](GameViewRoutingTest& t) { t.sends(countDown(0)); },
     {{"panel.line", ""}, {"video.count", "0"}, {"video.gesture", "1"}}},
    {"NewHand", atTable, [](GameViewRoutingTest& t) { t.sends(roundStart(7, 3, 8)); },
     roundStarted("003-0008")},
    {"NewShoe", atTable, [](GameViewRoutingTest& t) { t.sends(roundStart(13, 4, 1)); },
     roundStarted("004-0001")},
    {"TableStatus",
     [](GameViewRoutingTest& t) {
         t.atTable();
         t.sends(card(2, 40));
     },
     [](GameViewRoutingTest& t) { t.sends(status(5, 2, 17)); },
     {{"title.round", "005-0002"},
      {"panel.cards", "pai1=17"},
      {"panel.bar", "open"},
      {"panel.barLine", "<msg87>"},
      {"video.cards", "17"},
      {"video.dealer", "x1"},
      {"video.gesture", "100"}}},
    {"BettingStops",
     inTheNextHand,
     [](GameViewRoutingTest& t) { t.roomEvent(SocketEvent::BET_STOP); },
     {{"panel.view", "cards"}, {"panel.bar", "closed"}, {"panel.barLine", "<msg88>"}}},
    {"BetAccepted",
     atTable,
     [](GameViewRoutingTest& t) { t.sends(betResult(1, 11000, 100)); },
     {{"title.point", "11000"}, {"panel.totals", "100 0 0 0 0"}}},
    {"BetsCleared",
     [](GameViewRoutingTest& t) {
         t.atTable();
         t.sends(betResult(1, 11000, 100));
     },
     [](GameViewRoutingTest& t) { t.sends(command(48, byte(1) + i32(11100))); },
     {{"title.point", "11100"}, {"panel.totals", "0 0 0 0 0"}}},
    {"HandSettled",
     atTable,
     [](GameViewRoutingTest& t) { t.sends(command(9, byte(21) + i32(500) + i32(12845) + i32(3) + byte(1))); },
     {{"title.point", "12845"},
      {"panel.barLine", "<msg96>500"},
      {"video.gesture", "155"},
      {"dialogs", "gameResult|500"}}},
    {"TheTablesChips",
     [](GameViewRoutingTest& t) {
         t.enterScreen();
         t.startConnections();
         t.hallAcceptsLogin();
     },
     [](GameViewRoutingTest& t) { t.roomAcceptsLogin(777, QStringLiteral("20,50,100")); },
     {{"title.point", "777"}, {"panel.chips", "20 50 100"}, {"dialogs", "closeLoading"}}},
    {"Notice",
     atTable,
     [](GameViewRoutingTest& t) {
         t.sends(command(1, str(QStringLiteral("中文|||ไทย|||Tables close at ten"))));
     },
     {{"video.notice", "Tables close at ten"}}},
};

INSTANTIATE_TEST_SUITE_P(RoomEvents, GameViewRoutingTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
