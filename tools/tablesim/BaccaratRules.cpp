/*
 * Plays one hand by the drawing rules and scores it, keeping no state between calls. deal() pulls
 * cards through the callback, decides on third cards from the four-card totals and records the
 * positions in dealing order. sidePoints() walks that order to total one side, and outcome() turns
 * the dealt hand into winner, points and pair flags.
 */
#include "BaccaratRules.h"

namespace tablesim {

namespace {
constexpr int kNaturalMin = 8;
constexpr int kPlayerStandsFrom = 6;
constexpr int kBankerStandsWithoutThirdFrom = 6;
} // namespace

int BaccaratRules::cardValue(int cardId)
{
    // Id 8 is a nine (9), id 9 a ten (0) and id 13 the next ace (1).
    const int r = rank(cardId);
    return r < 9 ? r + 1 : 0;
}

bool BaccaratRules::playerDraws(int playerTwoCardPoints)
{
    return playerTwoCardPoints < kPlayerStandsFrom;
}

bool BaccaratRules::bankerDraws(int bankerTwoCardPoints, int playerThirdCard)
{
    const int b = bankerTwoCardPoints;
    // 0 is a real third card value (a ten or a face card), so the test is for a negative number,
    // not for zero.
    if (playerThirdCard < 0)
        return b < kBankerStandsWithoutThirdFrom;
    const int t = playerThirdCard;
    switch (b) {
    case 0:
    case 1:
    case 2:
        return true;
    case 3:
        return t != 8;
    case 4:
        return t >= 2 && t <= 7;
    case 5:
        return t >= 4 && t <= 7;
    case 6:
        return t == 6 || t == 7;
    default:
        return false;
    }
}

DealtHand BaccaratRules::deal(const std::function<int()>& drawCard)
{
    DealtHand hand;
    auto put = [&hand, &drawCard](int position) {
        hand.cards[position - 1] = drawCard();
        hand.order.push_back(position);
    };
    for (int position = 1; position <= 4; ++position)
        put(position);

    const int player = sidePoints(hand, false, 4);
    const int banker = sidePoints(hand, true, 4);
    // A natural, 8 or 9 on either side, ends the hand at four cards.
    if (player >= kNaturalMin || banker >= kNaturalMin)
        return hand;

    int playerThird = -1;
    if (playerDraws(player)) {
        put(5);
        playerThird = cardValue(hand.cards[4]);
    }
    // The banker's third card goes to position 6 even when the player stood, so the order can be
    // 1, 2, 3, 4, 6.
    if (bankerDraws(banker, playerThird))
        put(6);
    return hand;
}

int BaccaratRules::sidePoints(const DealtHand& hand, bool banker, int dealtCount)
{
    int sum = 0;
    for (int i = 0; i < dealtCount && i < int(hand.order.size()); ++i) {
        const int position = hand.order[size_t(i)];
        if ((position % 2 == 0) == banker)
            sum += cardValue(hand.cards[size_t(position - 1)]);
    }
    // Only the last digit counts: 7 + 8 = 15 gives 5.
    return sum % 10;
}

HandOutcome BaccaratRules::outcome(const DealtHand& hand)
{
    HandOutcome out;
    const int all = int(hand.order.size());
    out.playerPoints = sidePoints(hand, false, all);
    out.bankerPoints = sidePoints(hand, true, all);
    if (out.playerPoints > out.bankerPoints)
        out.winner = 1;
    else if (out.bankerPoints > out.playerPoints)
        out.winner = 2;
    else
        out.winner = 3;
    out.winningPoint = out.winner == 2 ? out.bankerPoints : out.playerPoints;

    // Pairs compare ranks, not values: a ten and a king are both worth 0 but make no pair.
    const bool bankerPair =
        hand.cards[1] >= 0 && hand.cards[3] >= 0 && rank(hand.cards[1]) == rank(hand.cards[3]);
    const bool playerPair =
        hand.cards[0] >= 0 && hand.cards[2] >= 0 && rank(hand.cards[0]) == rank(hand.cards[2]);
    out.pairFlag = (bankerPair ? 1 : 0) + (playerPair ? 2 : 0);
    return out;
}

} // namespace tablesim
