#pragma once

// The standard (punto banco) drawing rules and the outcome of a hand. Cards are the
// protocol's ids 0..51: rank = id mod 13, where ranks 0..8 are ace to nine and 9..12
// are ten, jack, queen and king (worth 0).

#include <array>
#include <functional>
#include <vector>

namespace tablesim {

// One hand as dealt: the card at each deal position 1..6 (index 0..5, -1 = no card).
// Odd positions are the player's, even ones the banker's; 5 and 6 are the third cards.
struct DealtHand
{
    std::array<int, 6> cards{-1, -1, -1, -1, -1, -1};
    // Positions (1..6) in the order the cards were dealt.
    std::vector<int> order;
};

struct HandOutcome
{
    int winner = 0;   // 1 player, 2 banker, 3 tie
    int pairFlag = 0; // 0 none, 1 banker pair, 2 player pair, 3 both
    int playerPoints = 0;
    int bankerPoints = 0;
    int winningPoint = 0; // the winner's points; for a tie the tied points
    int resultByte() const { return winner * 10 + pairFlag; }
};

class BaccaratRules
{
public:
    static int cardValue(int cardId);
    static int rank(int cardId) { return cardId % 13; }
    static bool playerDraws(int playerTwoCardPoints);
    // playerThirdCard is the value (0..9) of the player's third card, or -1 when the player stood.
    static bool bankerDraws(int bankerTwoCardPoints, int playerThirdCard);

    // Deals one hand from drawCard (which yields card ids) by the drawing rules.
    static DealtHand deal(const std::function<int()>& drawCard);
    // Points of one side counting only the first `dealtCount` cards of the deal order.
    static int sidePoints(const DealtHand& hand, bool banker, int dealtCount);
    static HandOutcome outcome(const DealtHand& hand);
};

} // namespace tablesim
