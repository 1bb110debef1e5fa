#pragma once
// The animated dealer's drawings, in code: the room and the table with the
// dealer's body (static), the head with its expressions, and the arms and hands
// in any pose. Everything is drawn with vector paths in the symbol's own units
// (kSize, 4:3), so it is sharp at whatever size the band shows it. The table's
// card places are here too, since they are part of the picture.
// Pure drawing: no state, main thread only (QPainter).

#include "DealerPose.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace DealerArt {

inline constexpr QSizeF kSize{400, 300};

// The three card places of a side: slot n (1..3) is the rectangle a card covers
// on the felt; the third card lies across.
QRectF slotRect(bool banker, int n);
// A card laid in a slot is drawn at this scale of its own size.
inline constexpr qreal kCardScale = 0.5;
// Where the dealer takes cards from (the shoe's mouth) and puts collected ones (the discard).
QPointF shoePoint();
QPointF discardPoint();
// The middle of the cards of one side, where the dealer's hand sweeps.
QPointF sideCentre(bool banker);
// Where the hands rest between gestures.
DealerPose restPose();

// The room, the dealer's body and the table, card places included.
void paintScene(QPainter& painter);
void paintHead(QPainter& painter, const DealerFaceState& face);
void paintHands(QPainter& painter, const DealerPose& pose);

} // namespace DealerArt
