#pragma once
// Where the dealer's hands are in one frame of a gesture, and what they hold:
// the pose DealerArt draws. Positions are in the dealer symbol's units
// (DealerArt::kSize); an angle is the direction the fingers point, in degrees,
// clockwise from +x (screen coordinates).

#include <QPointF>

struct DealerHandPose
{
    enum class Shape { Flat, Open }; // palm down on the felt; palm up, presenting
    enum class Holds { Nothing, Card, Stack };

    QPointF wrist;
    qreal angle = 0;
    Shape shape = Shape::Flat;
    Holds holds = Holds::Nothing;
};

struct DealerPose
{
    // The dealer's own right hand is on the viewer's left (the player's side).
    DealerHandPose right;
    DealerHandPose left;
    // A glow around one area of the felt, 0 (none) to 1.
    enum class Area { None, Player, Banker, Tie };
    Area glowArea = Area::None;
    qreal glow = 0;
};

// The face in one frame: how far the eyes are closed by a blink, and how far
// the second expression (a broad laugh) has come, each 0 to 1.
struct DealerFaceState
{
    qreal blink = 0;
    qreal joy = 0;
};

// What a gesture's drawing depends on besides the frame.
struct DealerGestureParams
{
    bool banker = false;      // dealing: the side dealt to
    QPointF target;           // dealing: the middle of the place the card goes to
    bool playerCards = false; // taking in: whether each side had cards
    bool bankerCards = false;
};
