/*
 * Works out the dealer's hand poses, the glow on the felt and the face for a given frame. pose()
 * clamps the frame to the gesture's length and passes it to that gesture's function, which builds
 * a list of key poses for each moving hand and lets at() ease between them. A hand without keys
 * stays in the resting pose. gestureOnHandFrame() maps the long hand clip to a gesture. Nothing is
 * remembered between calls, so frames can be asked for in any order.
 */
#include "DealerTimeline.h"

#include "DealerArt.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Gesture = DealerTimeline::Gesture;
using Shape = DealerHandPose::Shape;
using Holds = DealerHandPose::Holds;

// One hand's key poses; frames between two keys ease from one to the other. What a
// hand holds and how it is turned change on the key, not in between.
struct Key
{
    int frame;
    DealerHandPose hand;
};

// Eases in and out for t from 0 to 1: 0.25 gives about 0.16 and 0.5 gives 0.5. The slope is zero
// at both ends, so a hand slows down into each key.
qreal smooth(qreal t)
{
    return t * t * (3 - 2 * t);
}

// The angle from a to b the short way round.
qreal angleBetween(qreal a, qreal b, qreal t)
{
    // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360 and not 180.
    // The result is not brought back into 0 to 360.
    qreal d = std::fmod(b - a, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return a + d * t;
}

// Keys must be non-empty and in rising frame order. Frames before the first key or after the last
// take that key's pose.
DealerHandPose at(const std::vector<Key>& keys, int frame)
{
    if (frame <= keys.front().frame)
        return keys.front().hand;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (frame > b.frame)
            continue;
        const qreal t = smooth(qreal(frame - a.frame) / qreal(b.frame - a.frame));
        DealerHandPose h = a.hand;
        h.wrist = a.hand.wrist + (b.hand.wrist - a.hand.wrist) * t;
        h.angle = angleBetween(a.hand.angle, b.hand.angle, t);
        // On the key itself the whole pose is taken over, so a card is let go or a palm turned
        // exactly on that frame.
        if (frame == b.frame)
            h = b.hand;
        return h;
    }
    return keys.back().hand;
}

QPointF direction(qreal degrees)
{
    const qreal r = qDegreesToRadians(degrees);
    return QPointF(std::cos(r), std::sin(r));
}

// A hand whose held card (or fingertips) is at point, the fingers pointing at angle.
DealerHandPose reaching(QPointF point, qreal angle, Holds holds = Holds::Nothing, Shape shape = Shape::Flat)
{
    // The card sits this far along the fingers from the wrist.
    constexpr qreal kReachPx = 27;
    // The wrist is set back from the point, against the finger direction: for a point at (100,
    // 200) and angle 90, which is downwards, the wrist is at (100, 173).
    return DealerHandPose{point - direction(angle) * kReachPx, angle, shape, holds};
}

DealerHandPose moved(DealerHandPose h, QPointF by)
{
    h.wrist += by;
    return h;
}

DealerHandPose holding(DealerHandPose h, Holds holds)
{
    h.holds = holds;
    return h;
}

// Right-hand angles; the left hand mirrors them (180 - angle).
qreal mirrorAngle(qreal a)
{
    return 180 - a;
}

DealerPose prepare(int frame)
{
    const DealerPose rest = DealerArt::restPose();
    // Both hands come forward, sweep out over the felt and come back: bets are closing.
    const std::vector<Key> right = {
        {1, rest.right},
        {5, DealerHandPose{QPointF(168, 222), 75}},
        {10, DealerHandPose{QPointF(104, 226), 120}},
        {DealerTimeline::kPrepareFrames, rest.right},
    };
    // The right hand's keys mirrored about x = 200: 168 becomes 232 and 104 becomes 296.
    const std::vector<Key> left = {
        {1, rest.left},
        {5, DealerHandPose{QPointF(232, 222), mirrorAngle(75)}},
        {10, DealerHandPose{QPointF(296, 226), mirrorAngle(120)}},
        {DealerTimeline::kPrepareFrames, rest.left},
    };
    DealerPose pose = rest;
    pose.right = at(right, frame);
    pose.left = at(left, frame);
    return pose;
}

DealerPose send(int frame, const DealerTimeline::Params& params)
{
    const DealerPose rest = DealerArt::restPose();
    const bool banker = params.banker;
    const DealerHandPose restHand = banker ? rest.left : rest.right;
    // Into the shoe from the side, out over the place, and back.
    const qreal takeAngle = banker ? mirrorAngle(35) : 35;
    const qreal layAngle = banker ? mirrorAngle(100) : 100;
    const DealerHandPose shoe = reaching(DealerArt::shoePoint(), takeAngle, Holds::Card);
    const DealerHandPose over = reaching(params.target, layAngle, Holds::Card);
    const DealerHandPose laid = holding(over, Holds::Nothing);
    // Seventy percent of the way home with the angle unchanged; the hand turns back only on the
    // final stretch to restHand.
    const DealerHandPose back = moved(laid, (restHand.wrist - laid.wrist) * 0.7);
    std::vector<Key> keys;
    if (!banker) {
        // The pose back stands on both kSendPlayerLast and kSendSettle, so skipping from frame 14
        // to 23 shows no jump. The poses over and laid differ only in the card, which leaves the
        // hand on frame 9.
        keys = {{1, restHand},
                {DealerTimeline::kSendBankerJump, shoe},
                {DealerTimeline::kSendPlayerShow - 1, over},
                {DealerTimeline::kSendPlayerShow, laid},
                {DealerTimeline::kSendPlayerLast, back},
                {DealerTimeline::kSendSettle, back},
                {DealerTimeline::kSendFrames, restHand}};
    } else {
        // The pose shoe stands on frames 3 and 15 for the same reason: the hand keeps its place
        // when the frames between are skipped.
        keys = {{1, restHand},
                {DealerTimeline::kSendBankerJump, shoe},
                {DealerTimeline::kSendBankerFirst, shoe},
                {DealerTimeline::kSendBankerShow - 1, over},
                {DealerTimeline::kSendBankerShow, laid},
                {DealerTimeline::kSendSettle - 1, back},
                {DealerTimeline::kSendFrames, restHand}};
    }
    DealerPose pose = rest;
    (banker ? pose.left : pose.right) = at(keys, frame);
    return pose;
}

DealerPose recover(int frame, const DealerTimeline::Params& params)
{
    const DealerPose rest = DealerArt::restPose();
    const QPointF discard = DealerArt::discardPoint();
    const Holds rightHolds = params.playerCards ? Holds::Stack : Holds::Nothing;
    const Holds leftHolds = params.bankerCards ? Holds::Stack : Holds::Nothing;
    // Each hand gathers its side's cards and brings them to the tray.
    const DealerHandPose rightSweep = reaching(DealerArt::sideCentre(false), 100, rightHolds);
    const DealerHandPose leftSweep = reaching(DealerArt::sideCentre(true), mirrorAngle(100), leftHolds);
    // Both hands reach the tray on the same frame, so they are set 7 units to either side of the
    // discard point.
    const DealerHandPose rightDrop = reaching(discard + QPointF(-7, 0), 60, rightHolds);
    const DealerHandPose leftDrop = reaching(discard + QPointF(7, 0), mirrorAngle(60), leftHolds);
    constexpr int kAtTray = 10;
    constexpr int kDropped = 11;
    // The hand arrives empty one frame early and holds the stack from the frame on which the
    // places are emptied. A side without cards makes the same movement with nothing held.
    const std::vector<Key> right = {
        {1, rest.right},
        {DealerTimeline::kRecoverPlayer - 1, holding(rightSweep, Holds::Nothing)},
        {DealerTimeline::kRecoverPlayer, rightSweep},
        {kAtTray, rightDrop},
        {kDropped, holding(rightDrop, Holds::Nothing)},
        {DealerTimeline::kRecoverFrames, rest.right},
    };
    const std::vector<Key> left = {
        {1, rest.left},
        {DealerTimeline::kRecoverBanker - 1, holding(leftSweep, Holds::Nothing)},
        {DealerTimeline::kRecoverBanker, leftSweep},
        {kAtTray, leftDrop},
        {kDropped, holding(leftDrop, Holds::Nothing)},
        {DealerTimeline::kRecoverFrames, rest.left},
    };
    DealerPose pose = rest;
    pose.right = at(right, frame);
    pose.left = at(left, frame);
    return pose;
}

DealerPose win(Gesture gesture, int frame)
{
    const DealerPose rest = DealerArt::restPose();
    constexpr int kOpen = 5;
    constexpr int kHold = 15;
    const int last = DealerTimeline::kWinFrames;
    // An open palm towards the winning side (both, towards the middle, for a tie).
    const DealerHandPose rightShow{QPointF(104, 214), 168, Shape::Open};
    const DealerHandPose leftShow{QPointF(296, 214), mirrorAngle(168), Shape::Open};
    const DealerHandPose rightTie{QPointF(134, 206), 160, Shape::Open};
    const DealerHandPose leftTie{QPointF(266, 206), mirrorAngle(160), Shape::Open};
    const bool right = gesture != Gesture::BankerWin;
    const bool left = gesture != Gesture::PlayerWin;
    const bool tie = gesture == Gesture::Tie;
    DealerPose pose = rest;
    if (right)
        pose.right = at({{1, rest.right},
                         {kOpen, tie ? rightTie : rightShow},
                         {kHold, tie ? rightTie : rightShow},
                         {last, rest.right}},
                        frame);
    if (left)
        pose.left = at({{1, rest.left},
                        {kOpen, tie ? leftTie : leftShow},
                        {kHold, tie ? leftTie : leftShow},
                        {last, rest.left}},
                       frame);
    pose.glowArea = tie                             ? DealerPose::Area::Tie
                    : gesture == Gesture::PlayerWin ? DealerPose::Area::Player
                                                    : DealerPose::Area::Banker;
    // Fades in, pulses twice, fades out.
    const qreal t = qreal(frame - 1) / qreal(last - 1);
    // Over 20 frames the envelope is 0 on frame 1, full from frame 4 to 16 and 0 again on frame
    // 20. The cosine factor stays between 0.5 and 1, lowest at t 0.25 and 0.75.
    const qreal envelope = std::clamp(std::min(t / 0.15, (1 - t) / 0.2), 0.0, 1.0);
    pose.glow = envelope * (0.75 + 0.25 * std::cos(t * 4 * M_PI));
    return pose;
}

} // namespace

int DealerTimeline::frameCount(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Prepare:
        return kPrepareFrames;
    case Gesture::Send:
        return kSendFrames;
    case Gesture::Recover:
        return kRecoverFrames;
    case Gesture::PlayerWin:
    case Gesture::BankerWin:
    case Gesture::Tie:
        return kWinFrames;
    }
    return 1;
}

std::optional<DealerTimeline::Gesture> DealerTimeline::gestureOnHandFrame(int frame)
{
    // Tested from the highest start downwards, so each test needs only a lower bound: 128 is still
    // Recover and 129 is PlayerWin. A frame below kHandRest, even 0, counts as Prepare.
    if (frame >= kHandTie)
        return Gesture::Tie;
    if (frame >= kHandBankerWin)
        return Gesture::BankerWin;
    if (frame >= kHandPlayerWin)
        return Gesture::PlayerWin;
    if (frame >= kHandRecover)
        return Gesture::Recover;
    if (frame >= kHandSend)
        return Gesture::Send;
    if (frame >= kHandRest)
        return std::nullopt;
    return Gesture::Prepare;
}

DealerPose DealerTimeline::pose(Gesture gesture, int frame, const Params& params)
{
    // Frame 0 becomes 1, and frame 30 of Prepare becomes 14, so the glow and the keys get only
    // frames inside the clip.
    frame = std::clamp(frame, 1, frameCount(gesture));
    switch (gesture) {
    case Gesture::Prepare:
        return prepare(frame);
    case Gesture::Send:
        return send(frame, params);
    case Gesture::Recover:
        return recover(frame, params);
    case Gesture::PlayerWin:
    case Gesture::BankerWin:
    case Gesture::Tie:
        return win(gesture, frame);
    }
    return DealerArt::restPose();
}

DealerFaceState DealerTimeline::face(int frame)
{
    // kBlink has one value for each frame from kBlinkFirst to kBlinkLast, so the table and those
    // two constants must change together.
    DealerFaceState state;
    // The blink: the lids close over three frames, stay shut for two, open over three.
    static constexpr qreal kBlink[] = {0.35, 0.75, 1, 1, 0.7, 0.4, 0.15, 0};
    if (frame >= kBlinkFirst && frame <= kBlinkLast)
        state.blink = kBlink[frame - kBlinkFirst];
    // The laugh: comes on over four frames, holds, and fades over the last five.
    if (frame >= kJoyFirst) {
        const int in = frame - kJoyFirst + 1;
        const int out = kFaceFrames - frame;
        // The smaller ramp wins: frame 18 gives 0.25, frames 21 to 39 give 1, frame 40 gives 0.8
        // and frame 44 gives 0, so going round to the neutral frame 1 makes no jump.
        state.joy = std::clamp(std::min(in / 4.0, out / 5.0), 0.0, 1.0);
    }
    return state;
}
