/*
 * Plays baccarat hands from shoes laid out in advance and checks who draws, the points and the
 * result. deal() takes its cards through a callback that pops a deque, so a test fixes the order
 * of the cards and can tell afterwards whether all were used. The parametrised suite runs whole
 * hands through deal() and outcome(), and the later tests try the single decisions and the running
 * points on their own.
 */
#include "BaccaratRules.h"

#include <gtest/gtest.h>

#include <deque>

using tablesim::BaccaratRules;

namespace {

// A card id of the given baccarat value (0 = a ten), in the given suit.
int card(int value, int suit = 0)
{
    // Ids run through 13 ranks per suit: card(4) is 3 and card(4, 1) is 13 + 3 = 16. These have
    // the same rank but different ids, which is how the cases below build a pair.
    return suit * 13 + (value == 0 ? 9 : value - 1);
}

// One complete hand: the cards to deal and what must come out of it.
struct KnownHand
{
    const char* name;
    std::vector<int> shoe; // in dealing order: P1 B1 P2 B2 [P3] [B3]
    // Positions as dealt: 1 and 3 are the player's, 2 and 4 the banker's, 5 the player's third
    // card and 6 the banker's. When the player stands and the banker draws, 6 follows 4 directly.
    std::vector<int> order;
    int playerPoints;
    int bankerPoints;
    int resultByte; // winner × 10 + pair flag
};

void PrintTo(const KnownHand& k, std::ostream* os)
{
    *os << k.name << ": player " << k.playerPoints << ", banker " << k.bankerPoints << ", result "
        << k.resultByte;
}

class KnownHands : public testing::TestWithParam<KnownHand>
{};

TEST_P(KnownHands, DealsByTheDrawingRules)
{
    const KnownHand& k = GetParam();
    std::deque<int> shoe(k.shoe.begin(), k.shoe.end());
    // Each call gives up one card, so a case must list as many cards as the rules will draw.
    const auto hand = BaccaratRules::deal([&shoe] {
        const int c = shoe.front();
        shoe.pop_front();
        return c;
    });
    EXPECT_EQ(hand.order, k.order);
    // A leftover card means that a side stood where it should have drawn.
    EXPECT_TRUE(shoe.empty()) << "cards left undealt";
    const auto outcome = BaccaratRules::outcome(hand);
    EXPECT_EQ(outcome.playerPoints, k.playerPoints);
    EXPECT_EQ(outcome.bankerPoints, k.bankerPoints);
    EXPECT_EQ(outcome.resultByte(), k.resultByte);
}

// Two ranks, so that a side can hold 0 points without a pair; two tens would change the pair flag.
const int kKing = 12; // card ids 12 and 11: king and queen, both worth 0
const int kQueen = 11;

// In BankerSixDrawsOnSevenWithBankerPair the player has 0 and draws a 7, the banker has 3 + 3 = 6
// and draws a 5, and 11 counts as 1. The player wins 7 to 1, and with the banker pair the result
// is 1 × 10 + 1 = 11. In BankerNaturalNine the player stays on 5 because the banker's 9 ends the
// hand at four cards.
INSTANTIATE_TEST_SUITE_P(
    Tableau, KnownHands,
    testing::Values(
        KnownHand{
            "PlayerNaturalWithPlayerPair", {card(4), card(3), card(4, 1), card(4)}, {1, 2, 3, 4}, 8, 7, 12},
        KnownHand{"BankerNaturalNine", {card(2), card(9), card(3), card(0)}, {1, 2, 3, 4}, 5, 9, 20},
        KnownHand{"BankerThreeStandsOnPlayerEight",
                  {card(2), card(1), card(3), card(2), card(8)},
                  {1, 2, 3, 4, 5},
                  3,
                  3,
                  30},
        KnownHand{"PlayerStandsBankerDrawsOnFive",
                  {card(6), card(2), card(0), card(3), card(4)},
                  {1, 2, 3, 4, 6},
                  6,
                  9,
                  20},
        KnownHand{"BothStandOnSix", {card(1), card(4), card(5), card(2)}, {1, 2, 3, 4}, 6, 6, 30},
        KnownHand{"BankerSixDrawsOnSevenWithBankerPair",
                  {kKing, card(3), kQueen, card(3, 1), card(7), card(5)},
                  {1, 2, 3, 4, 5, 6},
                  7,
                  1,
                  11},
        KnownHand{"BankerFourDrawsOnTwo",
                  {card(1), card(2), card(4), card(2, 3), card(2), card(9)},
                  {1, 2, 3, 4, 5, 6},
                  7,
                  3,
                  11},
        KnownHand{"BankerFiveStandsOnThree",
                  {card(2), card(2), card(2, 1), card(3), card(3)},
                  {1, 2, 3, 4, 5},
                  7,
                  5,
                  12},
        KnownHand{"BothPairsBankerWins",
                  {card(5), card(8), card(5, 1), card(8, 2), card(6), card(1)},
                  {1, 2, 3, 4, 5, 6},
                  6,
                  7,
                  23},
        KnownHand{
            "NaturalNineBeatsNaturalEight", {card(4), card(5), card(4, 3), card(4)}, {1, 2, 3, 4}, 8, 9, 22}),
    [](const testing::TestParamInfo<KnownHand>& info) { return std::string(info.param.name); });

TEST(BaccaratRules, CardValuesFollowTheRankOfTheId)
{
    // Ranks 0..8 are ace to nine; ten, jack, queen and king count 0, in every suit.
    const int expected[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0};
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            EXPECT_EQ(BaccaratRules::cardValue(suit * 13 + rank), expected[rank]) << suit << "/" << rank;
}

TEST(BaccaratRules, PlayerDrawsOnZeroToFive)
{
    // Stops at 7 because a two-card 8 or 9 is a natural and ends the hand before this question
    // arises.
    for (int points = 0; points <= 7; ++points)
        EXPECT_EQ(BaccaratRules::playerDraws(points), points <= 5) << points;
}

TEST(BaccaratRules, BankerDrawsByTheTableau)
{
    // Row: banker's two-card points 0..7. Column: player stood, then player's third card 0..9.
    const char* const tableau[8] = {
        "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDSD",
        "D SSDDDDDDSS", "D SSSSDDDDSS", "S SSSSSSDDSS", "S SSSSSSSSSS",
    };
    for (int banker = 0; banker < 8; ++banker) {
        // A third card of -1 stands for a player who took none; 0 would mean a card worth nothing.
        EXPECT_EQ(BaccaratRules::bankerDraws(banker, -1), tableau[banker][0] == 'D')
            << banker << " player stood";
        // Column 1 of the string is a space, so third card 0 is at index 2. For banker 3 and third
        // card 8, index 10 holds S: the banker stands.
        for (int third = 0; third <= 9; ++third)
            EXPECT_EQ(BaccaratRules::bankerDraws(banker, third), tableau[banker][2 + third] == 'D')
                << banker << " third " << third;
    }
}

// The last argument counts cards shown on the whole table in dealing order, not cards of one side.
// After three cards the player has two and the banker one.
TEST(BaccaratRules, PointsSoFarCountOnlyTheCardsShown)
{
    std::deque<int> shoe{card(6), card(4), card(5), card(3), card(4, 1)};
    const auto hand = BaccaratRules::deal([&shoe] {
        const int c = shoe.front();
        shoe.pop_front();
        return c;
    });
    ASSERT_EQ(hand.order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(BaccaratRules::sidePoints(hand, false, 1), 6);
    EXPECT_EQ(BaccaratRules::sidePoints(hand, true, 1), 0);
    EXPECT_EQ(BaccaratRules::sidePoints(hand, false, 3), 1); // 6 + 5
    EXPECT_EQ(BaccaratRules::sidePoints(hand, true, 4), 7);  // stands on 7
    EXPECT_EQ(BaccaratRules::sidePoints(hand, false, 5), 5); // 6 + 5 + 4
}

} // namespace
