// The cards panel: places by deal position, replacement and restacking, points
// clips, sounds, settlement fades, the table status and the table letter, and
// what it does with cards, points and table names outside their ranges.

#include "view/PaisMC.h"
#include "Param.h"
#include "Tavrino2Lib_fla/deskLabels_83.h"
#include "utils/ResourceUtilImp.h"
#include "view/PaiContainer.h"
#include "view/PaiMC.h"
#include "vos/FaPaiData.h"
#include "vos/GameInfoData.h"
#include "vos/PaiValue.h"
#include "vos/TongJiData.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/TextField.h"
#include "runtime/system/Capabilities.h"

#include "support/LogCapture.h"
#include "support/SceneHelpers.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Even positions belong to the banker and odd ones to the player, as in the rows the panel fills.
PaiValue card(int id, int position)
{
    PaiValue v;
    v.id = id;
    v.position = position;
    v.isBanker = position % 2 == 0;
    return v;
}

// pp and bp are both sides' points once this card is down, not the value of the card.
FaPaiData dealt(int id, int position, int pp, int bp)
{
    FaPaiData d;
    d.pai = card(id, position);
    d.pp = pp;
    d.bp = bp;
    return d;
}

// One card as a row shows it; the place is relative to the row, so both rows share the same three
// places.
struct Shown
{
    int id;
    int position;
    QPointF at;
};

// The row's cards from bottom to top.
std::vector<Shown> row(const PaiContainer& r)
{
    std::vector<Shown> out;
    for (PaiMC* p : r.cards())
        out.push_back({int(p->id()), p->position, p->pos()});
    return out;
}

void expectRow(const PaiContainer& r, const std::vector<Shown>& expected)
{
    const std::vector<Shown> got = row(r);
    // Stops this helper when the sizes differ, so the loop cannot index past the shorter list. The
    // calling test still goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].id, expected[i].id);
        EXPECT_EQ(got[i].position, expected[i].position);
        EXPECT_EQ(got[i].at, expected[i].at);
    }
}

class PaisMCTest : public ::testing::Test
{
protected:
    // The table name is static, so one left behind would pick the letter in a later test.
    void TearDown() override { Param::DESK_NAME.clear(); }

    // The clock and its scope come before the journal and the panel, so both are built under the
    // manual clock and destroyed before it.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    SoundJournal sounds{clock};
    PaisMC panel;
};

TEST_F(PaisMCTest, StartsEmptyWithPointsHidden)
{
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty());
    EXPECT_TRUE(panel.b_pais()->cards().isEmpty());
    EXPECT_FALSE(panel.ppoint_mc()->isVisible());
    EXPECT_FALSE(panel.bpoint_mc()->isVisible());
    EXPECT_EQ(panel.label_mc()->currentFrame(), 1);
    EXPECT_EQ(panel.info_txt()->text(), QString());
    EXPECT_EQ(panel.naturalSize(), QSizeF(320, 200));
}

TEST_F(PaisMCTest, CardsTakeTheirPlacesWithPointsAndSounds)
{
    panel.info_txt()->setText(QStringLiteral("New game starts, please bet"));
    // Points n are on frame n + 1, because frame 1 shows 0. The player's 8 therefore gives frame 9
    // and the banker's 0 gives frame 1.
    panel.onFapai(dealt(7, 1, 8, 0));
    EXPECT_EQ(panel.info_txt()->text(), QString()) << "a dealt card clears the line";
    EXPECT_TRUE(panel.ppoint_mc()->isVisible());
    EXPECT_TRUE(panel.bpoint_mc()->isVisible()) << "both sides' points show from the first card";
    EXPECT_EQ(panel.ppoint_mc()->currentFrame(), 9);
    EXPECT_EQ(panel.bpoint_mc()->currentFrame(), 1);

    panel.onFapai(dealt(20, 2, 8, 0));
    panel.onFapai(dealt(3, 3, 2, 0));
    panel.onFapai(dealt(45, 4, 2, 6));
    panel.onFapai(dealt(12, 5, 5, 6));
    panel.onFapai(dealt(30, 6, 5, 9));
    // One sound per card, for the side that got it: the card at position 2 plays the banker's
    // points, b_0, although the player's 8 came along with it.
    EXPECT_EQ(sounds.played(), (QStringList{"p_8", "b_0", "p_2", "b_6", "p_5", "b_9"}));
    // Positions 1, 3 and 5 fill the player's row and 2, 4 and 6 the banker's. The first two cards
    // of a row lie side by side, 47 apart, and the third lies lower, across both.
    expectRow(*panel.p_pais(), {{7, 1, {0, 0}}, {3, 3, {47, 0}}, {12, 5, {25, 18}}});
    expectRow(*panel.b_pais(), {{20, 2, {0, 0}}, {45, 4, {47, 0}}, {30, 6, {25, 18}}});
    EXPECT_EQ(panel.bpoint_mc()->currentFrame(), 10);
    for (PaiContainer* side : {panel.p_pais(), panel.b_pais()}) {
        for (PaiMC* p : side->cards()) {
            EXPECT_DOUBLE_EQ(p->scale(), PaiContainer::kCardScale);
            // The name follows the deal position and not the id, so it stays the same when a card
            // is replaced.
            EXPECT_EQ(p->objectName(), QStringLiteral("pai%1").arg(p->position));
        }
    }
}

TEST_F(PaisMCTest, ReplacedCardKeepsItsPlaceAndTheRowIsRestacked)
{
    // Dealt out of order: 5 before 3, then 3 corrected.
    panel.onFapai(dealt(1, 1, 1, 0));
    // Position 5 arrives before 3. The place depends on the position alone, so arrival order
    // affects just which card lies on top.
    panel.onFapai(dealt(9, 5, 0, 0));
    panel.onFapai(dealt(2, 3, 3, 0));
    // Without a replacement the cards lie in arrival order.
    expectRow(*panel.p_pais(), {{1, 1, {0, 0}}, {9, 5, {25, 18}}, {2, 3, {47, 0}}});
    // A second card for position 3 replaces the first. The row is then stacked by position again,
    // so the card at 5 moves from the middle to the top.
    panel.onFapai(dealt(4, 3, 5, 0));
    expectRow(*panel.p_pais(), {{1, 1, {0, 0}}, {4, 3, {47, 0}}, {9, 5, {25, 18}}});

    panel.onFapai(dealt(40, 2, 5, 0));
    // Here the replaced card was the only one in its row, which must end with one card and not
    // two.
    panel.onFapai(dealt(41, 2, 5, 1));
    expectRow(*panel.b_pais(), {{41, 2, {0, 0}}});
}

TEST_F(PaisMCTest, SettlementSoundsAndFades)
{
    // The tens digit of the flag names the winner: 1 the player, 2 the banker, 3 a tie. So 21 and
    // 23 sound and look alike, and 0 is treated like a tie. The losing side goes grey, and on a
    // tie both do.
    const struct
    {
        double winFlag;
        const char* sound;
        bool playerGrey, bankerGrey;
    } cases[] = {
        {10, "w1", false, true}, {21, "w2", true, false}, {23, "w2", true, false},
        {30, "w3", true, true},  {0, "w3", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winFlag);
        // The cases share one panel; onNewRun at the end of each round empties it for the next.
        panel.onFapai(dealt(1, 1, 1, 0));
        panel.onFapai(dealt(2, 2, 1, 2));
        // Dealing has already played two sounds, which would otherwise stand before the one
        // checked here.
        sounds.clear();
        TongJiData result;
        result.winner = Winner(c.winFlag);
        panel.onTongJi(result);
        EXPECT_EQ(sounds.played(), QStringList{QString::fromLatin1(c.sound)});
        EXPECT_EQ(panel.p_pais()->faded(), c.playerGrey);
        EXPECT_DOUBLE_EQ(panel.p_pais()->opacity(), c.playerGrey ? 0.8 : 1.0);
        EXPECT_EQ(panel.b_pais()->faded(), c.bankerGrey);
        EXPECT_DOUBLE_EQ(panel.b_pais()->opacity(), c.bankerGrey ? 0.8 : 1.0);
        EXPECT_EQ(panel.p_pais()->cards().size(), 1) << "the cards stay until the next hand";

        sounds.clear();
        // A new hand must undo the settlement completely: a row left faded would show the next
        // cards grey.
        panel.onNewRun();
        EXPECT_EQ(sounds.played(), QStringList{"can_yf"});
        EXPECT_FALSE(panel.p_pais()->faded() || panel.b_pais()->faded());
        EXPECT_DOUBLE_EQ(panel.p_pais()->opacity(), 1.0);
        EXPECT_TRUE(panel.p_pais()->cards().isEmpty() && panel.b_pais()->cards().isEmpty());
        EXPECT_FALSE(panel.ppoint_mc()->isVisible() || panel.bpoint_mc()->isVisible());
    }
}

TEST_F(PaisMCTest, ReDealEmptiesSilently)
{
    panel.onFapai(dealt(1, 1, 1, 0));
    panel.onFapai(dealt(2, 2, 1, 2));
    panel.info_txt()->setText(QStringLiteral("x"));
    sounds.clear();
    // Clears the table like a new hand, but without the can_yf sound.
    panel.onReFapai();
    EXPECT_TRUE(sounds.played().isEmpty());
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty() && panel.b_pais()->cards().isEmpty());
    EXPECT_FALSE(panel.ppoint_mc()->isVisible() || panel.bpoint_mc()->isVisible());
    // Frame 2 is the player's 1 point from before: the clips are hidden, not rewound, so
    // visibility has to be checked apart from the frame.
    EXPECT_EQ(panel.ppoint_mc()->currentFrame(), 2) << "the clips keep their frames";
    EXPECT_EQ(panel.info_txt()->text(), QString());
}

TEST_F(PaisMCTest, TableStatusRebuildsTheHandWithoutSound)
{
    // A small letter on purpose: it must lead to frame 3 just as "C" does.
    Param::DESK_NAME = QStringLiteral("c");
    GameInfoData status;
    status.pais = {QVariant::fromValue(card(10, 1)), QVariant::fromValue(card(11, 2)),
                   QVariant::fromValue(card(12, 3)), QVariant::fromValue(card(13, 4)),
                   QVariant::fromValue(card(14, 5))};
    status.playerPoint = 7;
    status.bankerPoint = 0;
    // A card already lying at position 6, which the status does not contain. It must be gone
    // afterwards, as the status replaces the hand and does not add to it.
    panel.onFapai(dealt(50, 6, 0, 0));
    sounds.clear();
    panel.onGameInfoReturn(QVariant::fromValue(status));
    EXPECT_TRUE(sounds.played().isEmpty());
    expectRow(*panel.p_pais(), {{10, 1, {0, 0}}, {12, 3, {47, 0}}, {14, 5, {25, 18}}});
    expectRow(*panel.b_pais(), {{11, 2, {0, 0}}, {13, 4, {47, 0}}});
    EXPECT_TRUE(panel.ppoint_mc()->isVisible() && panel.bpoint_mc()->isVisible());
    // 7 points are on frame 8, and the banker's 0 is shown on frame 1 and not hidden.
    EXPECT_EQ(panel.ppoint_mc()->currentFrame(), 8);
    EXPECT_EQ(panel.bpoint_mc()->currentFrame(), 1);
    EXPECT_TRUE(panel.label_mc()->isVisible());
    EXPECT_EQ(panel.label_mc()->currentFrame(), 3);

    Param::DESK_NAME = QStringLiteral("J");
    // A status without cards clears the hand just rebuilt and hides the points, although its
    // letter still counts.
    panel.onGameInfoReturn(QVariant::fromValue(GameInfoData{}));
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty() && panel.b_pais()->cards().isEmpty());
    EXPECT_FALSE(panel.ppoint_mc()->isVisible() || panel.bpoint_mc()->isVisible());
    EXPECT_EQ(panel.label_mc()->currentFrame(), 10) << "the letter is set without cards too";
}

TEST_F(PaisMCTest, TableLetters)
{
    const struct
    {
        const char* name;
        // A single letter from A to J, large or small, gives 1 to 10. An empty optional means no
        // letter: K is just past the end, "@" comes just before A in ASCII, and the full-width
        // letter is a different character from the plain one.
        std::optional<int> frame;
    } rows[] = {{"A", 1}, {"a", 1},   {"E", 5},  {"j", 10}, {"K", {}},
                {"", {}}, {"AB", {}}, {"@", {}}, {"Ａ", {}}};
    for (const auto& r : rows)
        EXPECT_EQ(PaisMC::deskLetterFrame(QString::fromUtf8(r.name)), r.frame) << r.name;

    Param::DESK_NAME = QStringLiteral("Z");
    panel.onGameInfoReturn(GameInfoData{});
    EXPECT_FALSE(panel.label_mc()->isVisible()) << "no wrong letter for an unknown table";
    // The label hidden by the unknown name must come back with a known one.
    Param::DESK_NAME = QStringLiteral("B");
    panel.onGameInfoReturn(GameInfoData{});
    EXPECT_TRUE(panel.label_mc()->isVisible());
    EXPECT_EQ(panel.label_mc()->currentFrame(), 2);
}

TEST_F(PaisMCTest, OutOfRangeInputShowsNothingWrong)
{
    // Created before the calls, so it catches what they log.
    LogCapture log;
    // 0 and 7 lie right beside the valid positions 1 to 6.
    for (int position : {0, 7, -1, 255}) {
        panel.onFapai(dealt(5, position, 3, 4));
        EXPECT_TRUE(log.contains(QStringLiteral("发牌位置无效:") + QString::number(position)));
    }
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty() && panel.b_pais()->cards().isEmpty());
    EXPECT_FALSE(panel.ppoint_mc()->isVisible()) << "an ignored card changes nothing";
    EXPECT_TRUE(sounds.played().isEmpty());

    // Points run from 0 to 9. The player's 12 silences this card, since the sound belongs to the
    // side that was dealt to, while the banker's valid 3 is still shown.
    panel.onFapai(dealt(5, 1, 12, 3));
    EXPECT_EQ(panel.p_pais()->cards().size(), 1) << "the card itself is good";
    EXPECT_FALSE(panel.ppoint_mc()->isVisible()) << "12 points have no picture";
    EXPECT_TRUE(panel.bpoint_mc()->isVisible());
    EXPECT_TRUE(sounds.played().isEmpty()) << "and no sound";
    // The reverse case. The sides are judged apart, so the player's clip returns while the
    // banker's is hidden.
    panel.onFapai(dealt(6, 2, 2, -1));
    EXPECT_TRUE(panel.ppoint_mc()->isVisible());
    EXPECT_FALSE(panel.bpoint_mc()->isVisible());

    GameInfoData status;
    // Position 9 is dropped without spoiling the rest of the list: the card at position 2 still
    // goes to the banker.
    status.pais = {QVariant::fromValue(card(10, 9)), QVariant::fromValue(card(11, 2))};
    // The first value past the range; 9 points already use frame 10.
    status.playerPoint = 10;
    status.bankerPoint = 4;
    panel.onGameInfoReturn(status);
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty());
    EXPECT_EQ(panel.b_pais()->cards().size(), 1);
    EXPECT_FALSE(panel.ppoint_mc()->isVisible());
    EXPECT_TRUE(panel.bpoint_mc()->isVisible());
}

TEST_F(PaisMCTest, PayloadsOfAnotherTypeDoNothing)
{
    // A text, an empty variant and a number in place of the expected records. The handlers must
    // ignore them and not go on with a default record, which could clear the table or play a
    // sound.
    panel.onFapai(QVariant(QStringLiteral("card")));
    panel.onGameInfoReturn(QVariant());
    panel.onTongJi(QVariant(3));
    EXPECT_TRUE(panel.p_pais()->cards().isEmpty());
    EXPECT_TRUE(sounds.played().isEmpty());
}

} // namespace

namespace {

// Pictures of finished hands for a person to check (build/artifacts/panel/cards_*.png).
// The lines the panel writes here fit the box whole in every language, at the set size when they can.
TEST_F(PaisMCTest, InfoLinesFitTheirBoxInEveryLanguage)
{
    rt::Capabilities::setLanguages({QStringLiteral("en")});
    ResourceUtilImp texts;
    // The registered pointer refers to this local object, so it is taken back before the test
    // ends.
    ResourceUtil::setInstance(&texts);
    rt::TextField* info = panel.info_txt();
    // Read before any text is set. font() keeps the set size, while shownFont() is what is used
    // after a long line has been shrunk to fit.
    const qreal setPx = info->font().pixelSize();
    for (const char* lang : {"tw", "zh", "en", "th"}) {
        texts.setLanguage(QLatin1String(lang));
        for (const char* key : {"msg90", "msg91", "msg92"}) {
            const QString line = ResourceUtil::text(QLatin1String(key));
            info->setText(line);
            SCOPED_TRACE(line.toStdString());
            const QSizeF need = info->textSize();
            // Measured sizes are whole pixels.
            EXPECT_LE(need.width(), std::ceil(info->box().width()));
            EXPECT_LE(need.height(), std::ceil(info->box().height()));
            // Shrinking has a floor: a line may not fit its box by becoming smaller than 12 px.
            EXPECT_GE(info->shownFont().pixelSize(), 12);
            // Thai marks stacked above the line need a little more height than the box has at 20 px.
            if (QLatin1String(key) != QLatin1String("msg91") && QLatin1String(lang) != QLatin1String("th")) {
                EXPECT_EQ(info->shownFont().pixelSize(), setPx) << "a short line keeps its size";
            }
        }
        // The picture shows msg91, the line that is excused from keeping its set size.
        info->setText(ResourceUtil::text(QStringLiteral("msg91")));
        SceneHelpers::savePng(SceneHelpers::renderItem(panel, 1.5, QColor(0x0b, 0x3d, 0x24)),
                              QStringLiteral("panel/cards_info_line_%1").arg(QLatin1String(lang)));
    }
    ResourceUtil::setInstance(nullptr);
    // Takes back the language override from the start, which would otherwise carry over to other
    // tests.
    rt::Capabilities::resetOverrides();
}

TEST_F(PaisMCTest, RendersHandsForAPerson)
{
    // The points with each card are running totals. In the first hand id 7 is worth 8; id 40 has
    // 40 mod 13 = 1 and is worth 2, so the banker shows 2; ids 22 and 12 are a ten and a king and
    // add nothing.
    const struct
    {
        const char* name;
        std::vector<FaPaiData> cards;
        double winFlag; // 0: not settled
    } hands[] = {
        // Card ids: rank = id mod 13 (ace first), tens and faces count 0.
        {"player_win", {dealt(7, 1, 8, 0), dealt(40, 2, 8, 2), dealt(22, 3, 8, 2), dealt(12, 4, 8, 2)}, 10},
        {"banker_win_pairs",
         {dealt(4, 1, 5, 0), dealt(9, 2, 5, 0), dealt(17, 3, 0, 0), dealt(35, 4, 0, 0), dealt(30, 5, 5, 0),
          dealt(46, 6, 5, 8)},
         23},
        {"tie", {dealt(6, 1, 7, 0), dealt(21, 2, 7, 9), dealt(14, 3, 9, 9), dealt(25, 4, 9, 9)}, 30},
        {"redeal", {dealt(6, 1, 7, 0), dealt(19, 2, 7, 3)}, 0},
    };
    Param::DESK_NAME = QStringLiteral("C");
    // An empty status is enough to set the table letter; the cards come from the hands below.
    panel.onGameInfoReturn(GameInfoData{});
    for (const auto& h : hands) {
        // Settled cards stay on the table, so the previous hand has to be cleared before the next
        // is dealt.
        panel.onNewRun();
        for (const FaPaiData& c : h.cards)
            panel.onFapai(c);
        if (h.winFlag > 0) {
            TongJiData r;
            r.winner = Winner(h.winFlag);
            panel.onTongJi(r);
        } else {
            panel.onReFapai();
            // Written after onReFapai, which clears the line. That call also removes the cards, so
            // this picture shows an empty table with the text alone.
            panel.info_txt()->setText(QStringLiteral("Re-deal"));
        }
        // The same panel drawn at 1, 1.5 and 2 times its size, with 160 dpi as the base.
        for (int dpi : {160, 240, 320}) {
            const QImage img = SceneHelpers::renderItem(panel, dpi / 160.0, QColor(0x0b, 0x3d, 0x24));
            SceneHelpers::savePng(img,
                                  QStringLiteral("panel/cards_%1_%2").arg(QLatin1String(h.name)).arg(dpi));
        }
    }
}

} // namespace
