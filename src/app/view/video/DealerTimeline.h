#pragma once
// The dealer's timelines: how many frames each clip has, the frames on which
// something happens (a dealt card shows, the cards are taken in, a gesture
// ends), and the pose or face for every frame. DealerAction acts on these
// frames and the clips draw these poses, so the hand is over the place at the
// frame its card appears. Frames count from 1 and advance on the 24 fps frame
// clock. Pure functions; no state.

#include "DealerPose.h"

#include <optional>

class DealerTimeline
{
public:
    // hand_mc: rest on kHandRest; each gesture's clip sits on the frame where it starts.
    static constexpr int kHandFrames = 199;
    static constexpr int kHandPrepare = 1;
    static constexpr int kHandRest = 15;
    static constexpr int kHandSend = 20;
    static constexpr int kHandRecover = 100;
    static constexpr int kHandPlayerWin = 129;
    static constexpr int kHandBankerWin = 155;
    static constexpr int kHandTie = 180;

    // face_mc: 1 neutral, kBlinkFirst..kBlinkLast a blink, kJoyFirst..kFaceFrames a laugh.
    static constexpr int kFaceFrames = 44;
    static constexpr int kBlinkFirst = 6;
    static constexpr int kBlinkLast = 13;
    static constexpr int kJoyFirst = 18;

    // prepare_mc.
    static constexpr int kPrepareFrames = 14;
    // send_mc: a player card plays 1..kSendPlayerLast, then kSendSettle..kSendFrames;
    // a banker card plays 1..kSendBankerJump, then kSendBankerFirst..kSendFrames.
    static constexpr int kSendFrames = 25;
    static constexpr int kSendPlayerShow = 9;
    static constexpr int kSendPlayerLast = 14;
    static constexpr int kSendSettle = 23;
    static constexpr int kSendBankerJump = 3;
    static constexpr int kSendBankerFirst = 15;
    static constexpr int kSendBankerShow = 19;
    // recover_mc: the player's places empty on kRecoverPlayer, the banker's on kRecoverBanker.
    static constexpr int kRecoverFrames = 20;
    static constexpr int kRecoverPlayer = 3;
    static constexpr int kRecoverBanker = 6;
    // xWin_mc, zWin_mc, hWin_mc.
    static constexpr int kWinFrames = 20;

    enum class Gesture { Prepare, Send, Recover, PlayerWin, BankerWin, Tie };

    using Params = DealerGestureParams;

    static int frameCount(Gesture gesture);
    // The gesture whose clip is on frame of hand_mc; none on the rest frames (15 to 19).
    static std::optional<Gesture> gestureOnHandFrame(int frame);
    static DealerPose pose(Gesture gesture, int frame, const Params& params = {});
    static DealerFaceState face(int frame);

    DealerTimeline() = delete;
};
