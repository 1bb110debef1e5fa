// The betting bar as the player uses it: taps through the scene, the events it
// raises, results and clear-all sequences, the switched-off look and the blink
// of the winning totals on virtual time. Also renders the bar for a person to
// check (build/artifacts/panel/betbar_*.png).

#include "view/bet/BetBar.h"
#include "Param.h"
#include "events/AddBetFailEvent.h"
#include "events/BetStakeEvent.h"
#include "utils/ResourceUtilImp.h"
#include "view/Langnage.h"
#include "view/bet/BetBarButton.h"
#include "view/bet/Icons.h"
#include "view/bet/IconsMC.h"
#include "vos/BetData.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/GameInfoData.h"
#include "vos/TongJiData.h"

#include "runtime/core/Event.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"
#include "runtime/system/Capabilities.h"

#include "support/BetTables.h"
#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QPainter>

namespace {

using Area = BetBar::Area;

// The recorder sees just the events listed here, so a test that expects an empty record speaks
// about these types and no others.
const QStringList kBarEvents = {
    BetBar::BET,      BetBar::BET_NOT_ENOUGH, BetBar::CLEAR_ALL_BET,   BetBar::START_BET,
    BetBar::STOP_BET, BetBar::NEW_BET,        BetStakeEvent::BETSTAKE, AddBetFailEvent::FAIL};

using bettables::stakeList;
using bettables::tableLimits;

// Builds the answer to one bet: ret 1 accepts it, any other value refuses it, and id is the wire
// code of the area (1 player, 2 banker, 3 tie, 4 player pair, 5 banker pair).
BetResultData betResult(double ret, double bet, double id, double balance = 9000)
{
    BetResultData r;
    r.ret = ret;
    r.balance = balance;
    r.bet = bet;
    r.id = id;
    return r;
}

// Builds the answer to a clear-all request; ret 1 means the server cleared the bets, and the
// balance is a fixed filler.
ClearBetResultData clearResult(double ret)
{
    ClearBetResultData r;
    r.ret = ret;
    r.balance = 10000;
    return r;
}

// Gives each test a bar in a scene, already supplied with stakes, limits and chips but still
// switched off. Tests switch it on with onNewRound and usually clear the recorder afterwards, so
// that what they compare comes from their own step. Time stands still unless a test advances the
// clock.
class BetBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clock.advance(60000); // the application has been running a minute
        // The scene owns the bar from here on, so no test deletes it.
        scene.addItem(bar);
        Param::balance = 10000;
        bar->onStakeReturn(stakeList());
        bar->onGetClientStakeLimit(tableLimits());
        bar->onChouMa(QStringList{"100", "500", "1000", "5000", "10000", "50000"});
        // Listening starts after the set-up data has gone in, because handing over the limits
        // raises BETSTAKE and would leave an entry in the record.
        events.listen(*bar, kBarEvents);
        sounds.clear();
    }
    // The balance is a static that outlives the fixture, so it is put back to keep 10000 from
    // leaking into later tests.
    void TearDown() override { Param::balance = 0; }

    // The tap goes through the item in the scene and not straight to a handler, so a disabled bar
    // swallows it as it would for a player.
    void tap(Area area) { SceneHelpers::tapItem(*bar->button(area)); }
    // The index counts from 0 in the order given to onChouMa: 0 is 100, 1 is 500, 2 is 1000.
    void chip(int index) { SceneHelpers::tapItem(*bar->icons()->icons_list()[index]); }
    BetData lastBet() const { return events.last(BetBar::BET).value<BetData>(); }
    QString total(Area area) const { return bar->totalText(area)->text(); }

    // The order of these members matters. The clock exists before the scope and the journal that
    // refer to it and before the bar is made, and since destruction runs backwards, the recorder
    // goes first, then the scene with the bar, and the clock last.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    SoundJournal sounds{clock};
    QGraphicsScene scene;
    BetBar* bar = new BetBar;
    EventRecorder events;
};

TEST_F(BetBarTest, StartsSwitchedOffWithEmptyTotals)
{
    EXPECT_FALSE(bar->betAble());
    EXPECT_FALSE(bar->isEnabled());
    // The effect object exists only while the bar is off; switching it on removes it, as the
    // switching test checks.
    EXPECT_NE(bar->graphicsEffect(), nullptr) << "the lowered-contrast look";
    for (Area a : BetBarState::kArtOrder) {
        EXPECT_EQ(total(a), QStringLiteral("0"));
        EXPECT_EQ(bar->state().flag(a), BetBarState::Flag::Open);
    }
    EXPECT_EQ(bar->info_txt()->text(), QString());
    tap(Area::Player);
    EXPECT_TRUE(events.entries().empty()) << "a switched-off bar takes no tap";
    EXPECT_TRUE(sounds.played().isEmpty());
}

// Walks the areas from left to right. Because the comparison is strict, neighbours must leave a
// gap between them, and the first must start to the right of 0.
TEST_F(BetBarTest, AreasLieInArtOrderWithPlayerAndBankerWider)
{
    qreal lastRight = 0;
    for (Area a : BetBarState::kArtOrder) {
        // Mapped to the parent, the rectangles share one coordinate system, so their edges can be
        // compared.
        const QRectF r = bar->button(a)->mapRectToParent(bar->button(a)->boundingRect());
        EXPECT_GT(r.left(), lastRight) << int(a);
        lastRight = r.right();
        const qreal ratio = r.width() / bar->button(Area::Tie)->boundingRect().width();
        // The areas with rules for an empty state are player and banker, and these are the ones
        // drawn 1.2 times as wide as the tie.
        EXPECT_NEAR(ratio, BetBarState::hasEmptyAreaRules(a) ? 1.2 : 1.0, 1e-9) << int(a);
    }
    EXPECT_LE(lastRight, BetBar::WIDTH);
}

TEST_F(BetBarTest, TapsAskForBetsByTheRules)
{
    // A new round switches the bar on and raises events of its own; they are cleared so that the
    // record holds the result of the tap alone.
    bar->onNewRound();
    events.clear();
    chip(1); // 500
    tap(Area::Player);
    ASSERT_EQ(events.types(), QStringList{BetBar::BET});
    EXPECT_EQ(lastBet().stake.maHao, QStringLiteral("Xian"));
    EXPECT_EQ(lastBet().bet, 500);
    EXPECT_EQ(sounds.played(), QStringList{"button"});

    chip(2); // 1000 on the tie, maximum 1000 with 800 on it
    // The bet is planted through an accepted result, as a tap by itself leaves the totals
    // unchanged. Of the chip's 1000, the tie then has room for 200.
    bar->onBetResult(betResult(1, 800, 3));
    events.clear();
    tap(Area::Tie);
    EXPECT_EQ(lastBet().stake.maHao, QStringLiteral("He"));
    EXPECT_EQ(lastBet().bet, 200) << "cut to what the maximum leaves";
    bar->onBetResult(betResult(1, 200, 3));
    EXPECT_EQ(total(Area::Tie), QStringLiteral("1000"));
    events.clear();
    sounds.clear();
    tap(Area::Tie);
    EXPECT_EQ(events.count(BetBar::BET), 0) << "a full area is refused";
    // The click sound belongs to the touch and not to the bet, so it plays for a refused tap too.
    EXPECT_EQ(sounds.played(), QStringList{"button"});

    // Banker is still empty, so its tap must cover the minimum of 100, and 50 does not. The
    // refused tie tap before it raised nothing, hence the single entry.
    Param::balance = 50;
    tap(Area::Banker);
    EXPECT_EQ(events.types(), QStringList{BetBar::BET_NOT_ENOUGH});
}

TEST_F(BetBarTest, TapsOnANameOrATotalReachTheirArea)
{
    bar->onNewRound();
    events.clear();
    // The total is an item of its own, so this tap lands on the text and not directly on the
    // button, yet it must still bet on that area.
    SceneHelpers::tapItem(*bar->totalText(Area::BankerPair));
    ASSERT_EQ(events.count(BetBar::BET), 1);
    EXPECT_EQ(lastBet().stake.maHao, QStringLiteral("ZDD"));
}

// Setting the same state again is not filtered out: two switches on give two START_BET events.
// Listeners must therefore cope with repeats.
TEST_F(BetBarTest, SwitchingDispatchesEveryTime)
{
    bar->setBetAble(true);
    bar->setBetAble(true);
    bar->setBetAble(false);
    EXPECT_EQ(events.types(), (QStringList{BetBar::START_BET, BetBar::START_BET, BetBar::STOP_BET}));
    EXPECT_FALSE(bar->isEnabled());
    bar->setBetAble(true);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->graphicsEffect(), nullptr);
}

// Shows which phases close betting: opening the cards, the stop message and a game state of 2, 3
// or 4. A state of 1 leaves the bar on.
TEST_F(BetBarTest, SwitchedOffByThePhase)
{
    const struct
    {
        std::function<void(BetBar&)> step;
        bool on;
    } steps[] = {
        {[](BetBar& b) { b.onBeginOpenPai(); }, false},
        {[](BetBar& b) { b.onBetStop(); }, false},
        {[](BetBar& b) {
             GameInfoData s;
             s.active = 2;
             b.onGameInfoReturn(s);
         },
         false},
        {[](BetBar& b) {
             GameInfoData s;
             s.active = 3;
             b.onGameInfoReturn(s);
         },
         false},
        {[](BetBar& b) {
             GameInfoData s;
             s.active = 4;
             b.onGameInfoReturn(s);
         },
         false},
        {[](BetBar& b) {
             GameInfoData s;
             s.active = 1;
             b.onGameInfoReturn(s);
         },
         true},
    };
    for (const auto& s : steps) {
        // Starting every step from a new round means the bar is on beforehand, so a STOP_BET can
        // only come from the step itself, and state 1 is seen to add no event.
        bar->onNewRound();
        events.clear();
        s.step(*bar);
        EXPECT_EQ(bar->betAble(), s.on);
        EXPECT_EQ(events.types(), s.on ? QStringList{} : QStringList{BetBar::STOP_BET});
    }
}

TEST_F(BetBarTest, ResetEmptiesTheAreas)
{
    bar->onNewRound();
    // Wire codes 1 and 5 put money on the first and the last area in that numbering, player and
    // banker pair.
    bar->onBetResult(betResult(1, 300, 1));
    bar->onBetResult(betResult(1, 300, 5));
    events.clear();
    bar->onNewRound();
    // The announcement of the new round comes before the bar opens, and START_BET is raised twice,
    // as repeated switching on is not filtered.
    EXPECT_EQ(events.types(), (QStringList{BetBar::NEW_BET, BetBar::START_BET, BetBar::START_BET}));
    for (Area a : BetBarState::kArtOrder) {
        EXPECT_EQ(total(a), QStringLiteral("0"));
        // The winning blink works by hiding totals, so an emptied area has to be visible as well
        // as 0.
        EXPECT_TRUE(bar->totalText(a)->isVisible());
    }
}

TEST_F(BetBarTest, ResultsSequence)
{
    bar->onNewRound();
    events.clear();
    bar->onBetResult(betResult(1, 500, 2));
    EXPECT_EQ(total(Area::Banker), QStringLiteral("500"));
    // The bar was already on, yet an accepted bet raises START_BET again: every answer during
    // betting reopens the bar.
    EXPECT_EQ(events.types(), QStringList{BetBar::START_BET});

    events.clear();
    bar->onBetResult(betResult(-4, 500, 2));
    // The failure is reported before the bar reopens, so a listener learns of the refusal while
    // handling the first event.
    EXPECT_EQ(events.types(), (QStringList{AddBetFailEvent::FAIL, BetBar::START_BET}));
    EXPECT_EQ(total(Area::Banker), QStringLiteral("500"));

    events.clear();
    bar->onBetResult(betResult(2, 500, 2));
    ASSERT_EQ(events.types(), (QStringList{AddBetFailEvent::FAIL, BetBar::START_BET}));
    EXPECT_EQ(total(Area::Banker), QStringLiteral("500")) << "ret 2 is not an accepted bet";

    // After betting closed: the money still counts, but the bar stays off.
    bar->onBeginOpenPai();
    events.clear();
    bar->onBetResult(betResult(1, 100, 2));
    // 500 from before plus the late 100: the server took the bet, so leaving it out would show the
    // player too little.
    EXPECT_EQ(total(Area::Banker), QStringLiteral("600"));
    EXPECT_TRUE(events.types().isEmpty());
    EXPECT_FALSE(bar->betAble());
    bar->onBetResult(betResult(-3, 100, 2));
    // The refusal is still reported, but without the START_BET that follows it during betting.
    EXPECT_EQ(events.types(), QStringList{AddBetFailEvent::FAIL});
    EXPECT_FALSE(bar->betAble());
}

TEST_F(BetBarTest, FailCarriesTheServersCode)
{
    bar->onNewRound();
    int code = 0;
    // The recorder is used here for event types, so a second listener takes the code out of the
    // event itself. The server's negative number must arrive unchanged.
    bar->addEventListener(AddBetFailEvent::FAIL, &events,
                          [&](rt::Event& e) { code = e.as<AddBetFailEvent>()->failID; });
    bar->onBetResult(betResult(-11, 50, 1));
    EXPECT_EQ(code, -11);
}

TEST_F(BetBarTest, ClearAllSequence)
{
    bar->onNewRound();
    bar->onBetResult(betResult(1, 500, 1));
    events.clear();
    SceneHelpers::tapItem(*bar->clear_btn());
    // 1500 ms after the first clear the second tap is dropped. A further 500 ms makes exactly 2000
    // since the first, which passes because the dropped tap did not restart the wait.
    clock.advance(1500);
    SceneHelpers::tapItem(*bar->clear_btn());
    EXPECT_EQ(events.types(), QStringList{BetBar::CLEAR_ALL_BET}) << "2000 ms between clears";
    clock.advance(500);
    SceneHelpers::tapItem(*bar->clear_btn());
    EXPECT_EQ(events.count(BetBar::CLEAR_ALL_BET), 2);

    events.clear();
    // A refused clear leaves the player's 500 in place and raises none of the recorded events.
    bar->onClearAllBetResult(clearResult(-15));
    EXPECT_TRUE(events.types().isEmpty());
    EXPECT_EQ(total(Area::Player), QStringLiteral("500"));
    bar->onClearAllBetResult(clearResult(1));
    // A successful clear is announced like a new round, though with a single START_BET.
    EXPECT_EQ(events.types(), (QStringList{BetBar::NEW_BET, BetBar::START_BET}));
    EXPECT_EQ(total(Area::Player), QStringLiteral("0"));

    // The stamp survives a new round.
    bar->onNewRound();
    events.clear();
    // No time has passed since the last clear that went through, so this tap is still inside the
    // 2000 ms wait.
    SceneHelpers::tapItem(*bar->clear_btn());
    EXPECT_TRUE(events.types().isEmpty());

    // A late clear result after betting closed empties the areas without reopening them.
    bar->onBetResult(betResult(1, 300, 1));
    // Closing betting before the answer arrives sets up the late case: the request went out in
    // time, the answer did not come back in time.
    bar->onBetStop();
    events.clear();
    bar->onClearAllBetResult(clearResult(1));
    EXPECT_TRUE(events.types().isEmpty()) << "no new-round announcement either";
    EXPECT_EQ(total(Area::Player), QStringLiteral("0"));
    EXPECT_FALSE(bar->betAble());
}

TEST_F(BetBarTest, LimitsGoToThePanel)
{
    QVariant carried;
    bar->addEventListener(BetStakeEvent::BETSTAKE, &events,
                          [&](rt::Event& e) { carried = e.as<BetStakeEvent>()->result; });
    StakeLimitData l = tableLimits();
    // 777 differs from the 1000 given in set-up, so neither check can pass on the old limits.
    l.maxHeStake = 777;
    bar->onGetClientStakeLimit(l);
    EXPECT_EQ(carried.value<StakeLimitData>().maxHeStake, 777);
    // The bar keeps the limits for its own rules and also passes them on in the event, and the two
    // must agree.
    EXPECT_EQ(bar->state().limits()->maxHeStake, 777);
    EXPECT_EQ(bar->maxBet_txt()->text(), QString()) << "the panel writes the texts";
}

TEST_F(BetBarTest, WinningTotalsBlinkAndAllShowAfter2000Ms)
{
    bar->onNewRound();
    TongJiData result;
    result.winner = Winner(23); // banker with both pairs
    bar->onTongJi(result);
    // The blink changes every 500 ms: winners are hidden at 500, shown at 1000, hidden at 1500,
    // and at 2000 everything is visible. The clock moves in the same steps so that each change is
    // observed.
    clock.advance(500);
    for (Area a : BetBarState::kArtOrder) {
        const bool blinking = a == Area::Banker || a == Area::PlayerPair || a == Area::BankerPair;
        EXPECT_EQ(bar->totalText(a)->isVisible(), !blinking) << int(a);
    }
    clock.advance(500);
    EXPECT_TRUE(bar->totalText(Area::Banker)->isVisible());
    clock.advance(500);
    EXPECT_FALSE(bar->totalText(Area::Banker)->isVisible());
    clock.advance(500);
    for (Area a : BetBarState::kArtOrder)
        EXPECT_TRUE(bar->totalText(a)->isVisible()) << int(a);

    // A second result starts a new blink, now for the tie alone; player stays visible, so the
    // hiding follows the latest winner.
    result.winner = Winner(30);
    bar->onTongJi(result);
    clock.advance(500);
    EXPECT_FALSE(bar->totalText(Area::Tie)->isVisible());
    EXPECT_TRUE(bar->totalText(Area::Player)->isVisible());
}

TEST_F(BetBarTest, ChipsBeforeTheListBetNothing)
{
    // This bar gets stakes and a new round but no chip list, so the missing chip value is what is
    // left to stop the bet.
    auto* fresh = new BetBar;
    scene.addItem(fresh);
    fresh->onStakeReturn(stakeList());
    fresh->onNewRound();
    EventRecorder freshEvents;
    freshEvents.listen(*fresh, kBarEvents);
    SceneHelpers::tapItem(*fresh->button(Area::Player));
    EXPECT_TRUE(freshEvents.types().isEmpty()) << "no chip value yet: nothing is asked for";
}

// Pictures: the bar on and off, with totals and limits, in the four languages, at the three densities.
TEST_F(BetBarTest, RendersForAPerson)
{
    // The texts the panel writes, in each language: "please bet" on, "stop betting" off.
    rt::Capabilities::setLanguages({QStringLiteral("en")});
    // The text source lives on the stack while the global instance points at it, so the pointer
    // must be cleared before this test returns.
    ResourceUtilImp texts;
    ResourceUtil::setInstance(&texts);
    const struct
    {
        int frame;
        const char* lang;
    } langs[] = {{1, "tw"}, {2, "zh"}, {3, "en"}, {4, "th"}};
    bar->onChouMa(QStringList{"100", "500", "1500", "5000", "10000", "50000"});
    bar->onNewRound();
    bar->onBetResult(betResult(1, 1500, 1));
    bar->onBetResult(betResult(1, 200, 3));
    bar->onBetResult(betResult(1, 50, 5));
    // An accepted amount is added as it stands and not cut to the limit, so banker can show 12000
    // over a maximum of 5000. That puts a five-digit total in the picture.
    bar->onBetResult(betResult(1, 12000, 2));
    chip(2);
    for (const auto& l : langs) {
        // Two language settings exist, a frame number and a text code. They are set together so
        // that one picture does not mix languages.
        Langnage::setLangnage(l.frame);
        texts.setLanguage(QLatin1String(l.lang));
        bar->minBet_txt()->setText(ResourceUtil::text(QStringLiteral("msg79")) + QStringLiteral("100"));
        bar->maxBet_txt()->setText(ResourceUtil::text(QStringLiteral("msg80")) + QStringLiteral("5000"));
        bar->tieMaxBet_txt()->setText(ResourceUtil::text(QStringLiteral("msg81")) + QStringLiteral("1000"));
        bar->ddMaxBet_txt()->setText(ResourceUtil::text(QStringLiteral("msg82")) + QStringLiteral("500"));
        for (bool on : {true, false}) {
            bar->setBetAble(on);
            bar->info_txt()->setText(
                ResourceUtil::text(on ? QStringLiteral("msg87") : QStringLiteral("msg88")));
            for (int dpi : {160, 240, 320}) {
                // Dividing by 160.0 keeps the fraction: 240 gives 1.5, where whole-number division
                // would give 1.
                const QImage img = SceneHelpers::renderItem(*bar, dpi / 160.0, QColor(0x0b, 0x3d, 0x24), 4);
                SceneHelpers::savePng(
                    img, QStringLiteral("panel/betbar_%1_%2_%3")
                             .arg(QLatin1String(l.lang), on ? QStringLiteral("on") : QStringLiteral("off"))
                             .arg(dpi));
            }
        }
    }
    // These settings are global, so they are restored for the tests that run afterwards.
    Langnage::setLangnage(2);
    ResourceUtil::setInstance(nullptr);
    rt::Capabilities::resetOverrides();
}

TEST_F(BetBarTest, RendersEachChipSelected)
{
    bar->onChouMa(QStringList{"100", "500", "1500", "5000", "10000", "50000"});
    bar->onNewRound();
    for (int i = 0; i < 6; ++i) {
        // Selecting goes through a tap on the chip, and the file names count from 1: chip(0) ends
        // up in chips_selected_1.
        chip(i);
        const QImage img = SceneHelpers::renderItem(*bar->icons(), 2, QColor(0x0e, 0x20, 0x38), 4);
        SceneHelpers::savePng(img, QStringLiteral("panel/chips_selected_%1").arg(i + 1));
    }
    // Labels too long for the chip's face at the usual size.
    bar->onChouMa(QStringList{"25", "1250", "12345", "99999", "250000", "1000000"});
    // Labels of up to seven digits show how the chip face copes with long numbers; the result is
    // judged by eye, as nothing is asserted here.
    SceneHelpers::savePng(SceneHelpers::renderItem(*bar->icons(), 2, QColor(0x0e, 0x20, 0x38), 4),
                          QStringLiteral("panel/chips_long_labels"));
}

} // namespace
