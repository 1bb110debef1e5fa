#pragma once
// One side's row of cards on the cards panel. A card's deal position picks its
// place: the player's positions 1, 3, 5 and the banker's 2, 4, 6 go to the first,
// second and third place; the third card lies over the first two, lower down. A
// row holds at most one card per position: a card dealt again to a position
// replaces the one shown there, and the row is restacked so that the cards lie
// in deal order. Cards are shown at about 45 x 63. The row owns its cards.
// Main thread only.

#include "runtime/display/Sprite.h"

#include <QList>
#include <QPointF>

#include <array>
#include <memory>

class PaiMC;

class PaiContainer : public rt::Sprite
{
    Q_OBJECT
public:
    static constexpr std::array<QPointF, 3> points = {QPointF(0, 0), QPointF(47, 0), QPointF(25, 18)};
    static constexpr std::array<int, 3> playerPositionArr = {1, 3, 5};
    static constexpr std::array<int, 3> bankerPositionArr = {2, 4, 6};
    static constexpr qreal kCardScale = 0.75;
    static constexpr qreal kFadeAlpha = 0.8;

    explicit PaiContainer(QGraphicsItem* parent = nullptr);
    ~PaiContainer() override;

    // A deal position that has a place: 1..6.
    static bool isDealPosition(int position) { return position >= 1 && position <= 6; }

    // Shows the card at its place, named "pai" + its deal position; false (and the
    // card is dropped) for a position outside 1..6.
    bool addPai(std::unique_ptr<PaiMC> pai);
    // Moves the card at that deal position, if any, to the top of the row.
    void updataPaiLayer(int position);
    // Removes the card shown at the new card's position; true when there was one.
    bool findKeyErrorPoker(const PaiMC& pai);
    // Empties the row and takes the fade off.
    void reset();
    // Greys the row out (no colour, alpha 0.8) until the next reset.
    void setFade();
    bool faded() const { return graphicsEffect() != nullptr; }

    // The cards from the bottom of the row to the top.
    QList<PaiMC*> cards() const;
};
