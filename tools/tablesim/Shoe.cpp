#include "Shoe.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tablesim {

Shoe::Shoe(quint64 seed, int decks, int cutCardFromEnd)
    : m_state(seed), m_decks(decks), m_cutCardFromEnd(std::max(cutCardFromEnd, kMaxCardsPerHand))
{
    shuffle();
}

quint64 Shoe::nextRandom()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void Shoe::shuffle()
{
    m_cards.clear();
    m_cards.reserve(size_t(m_decks * kCardsPerDeck));
    for (int d = 0; d < m_decks; ++d)
        for (int id = 0; id < kCardsPerDeck; ++id)
            m_cards.push_back(id);
    // Fisher-Yates with rejection sampling, so every order is equally likely.
    for (size_t i = m_cards.size() - 1; i > 0; --i) {
        const quint64 bound = i + 1;
        const quint64 limit = ~0ULL - (~0ULL % bound);
        quint64 r;
        do {
            r = nextRandom();
        } while (r >= limit);
        std::swap(m_cards[i], m_cards[size_t(r % bound)]);
    }
    m_next = 0;
}

int Shoe::draw()
{
    // The cut card keeps at least a full hand in the shoe; reaching the end is a logic error.
    if (m_next >= m_cards.size())
        throw std::logic_error("shoe is empty");
    return m_cards[m_next++];
}

} // namespace tablesim
