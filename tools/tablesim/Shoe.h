#pragma once

// A seeded shoe of several 52-card decks. The shuffle uses its own generator
// (splitmix64) so that a seed gives the same shoe on every platform and library.

#include <QtGlobal>

#include <vector>

namespace tablesim {

class Shoe
{
public:
    static constexpr int kDecks = 8;
    static constexpr int kCardsPerDeck = 52;
    // The cut card: the shoe ends at the first hand that would start with fewer cards left.
    static constexpr int kCutCardFromEnd = 16;
    static constexpr int kMaxCardsPerHand = 6;

    explicit Shoe(quint64 seed, int decks = kDecks, int cutCardFromEnd = kCutCardFromEnd);

    // Shuffles a fresh shoe; each call continues the seeded sequence.
    void shuffle();
    int draw();
    int remaining() const { return int(m_cards.size() - m_next); }
    bool pastCutCard() const { return remaining() < m_cutCardFromEnd; }

private:
    quint64 nextRandom();

    quint64 m_state;
    int m_decks;
    int m_cutCardFromEnd;
    std::vector<int> m_cards;
    size_t m_next = 0;
};

} // namespace tablesim
