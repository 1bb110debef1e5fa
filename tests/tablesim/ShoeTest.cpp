#include "Shoe.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using tablesim::Shoe;

namespace {

std::vector<int> drawAll(Shoe& shoe)
{
    std::vector<int> cards;
    while (shoe.remaining() > 0)
        cards.push_back(shoe.draw());
    return cards;
}

TEST(Shoe, HoldsEightFullDecks)
{
    Shoe shoe(42);
    const auto cards = drawAll(shoe);
    ASSERT_EQ(cards.size(), 416u);
    std::map<int, int> counts;
    for (int c : cards)
        ++counts[c];
    ASSERT_EQ(counts.size(), 52u);
    for (const auto& [id, count] : counts)
        EXPECT_EQ(count, 8) << id;
}

TEST(Shoe, SameSeedSameShoeOtherSeedOtherShoe)
{
    Shoe a(42), b(42), c(43);
    const auto first = drawAll(a);
    EXPECT_EQ(first, drawAll(b));
    EXPECT_NE(first, drawAll(c));
    // A reshuffle continues the seeded sequence: a new order, the same for the same seed.
    Shoe d(42);
    drawAll(d);
    a.shuffle();
    d.shuffle();
    const auto second = drawAll(a);
    EXPECT_NE(first, second);
    EXPECT_EQ(second, drawAll(d));
}

TEST(Shoe, PinnedOrderForASeed)
{
    // A seed must give the same shoe on every platform and library (the generator and the
    // shuffle are our own), so a reported seed replays a session. Recorded from this shuffle.
    Shoe shoe(7);
    std::vector<int> start;
    for (int i = 0; i < 8; ++i)
        start.push_back(shoe.draw());
    EXPECT_EQ(start, (std::vector<int>{24, 37, 33, 50, 31, 31, 1, 46}));
}

TEST(Shoe, CutCardEndsTheShoeWithAFullHandLeft)
{
    Shoe shoe(1);
    while (shoe.remaining() >= Shoe::kCutCardFromEnd) {
        EXPECT_FALSE(shoe.pastCutCard());
        shoe.draw();
    }
    EXPECT_TRUE(shoe.pastCutCard());
    EXPECT_GE(shoe.remaining(), Shoe::kMaxCardsPerHand);
    shoe.shuffle();
    EXPECT_EQ(shoe.remaining(), 416);
    EXPECT_FALSE(shoe.pastCutCard());
}

} // namespace
