#pragma once
// One of the dealer's gestures as a timeline clip (prepare_mc, send_mc,
// recover_mc, xWin_mc, zWin_mc, hWin_mc): its frames are the poses of
// DealerTimeline, drawn over the whole dealer symbol. A clip starts stopped on
// frame 1; DealerAction plays it. Owned by the dealer's hand clip.

#include "DealerPose.h"
#include "DealerTimeline.h"

#include "runtime/display/MovieClip.h"

class DealerGesture : public rt::MovieClip
{
    Q_OBJECT
public:
    using Gesture = DealerTimeline::Gesture;

    DealerGesture(Gesture gesture, QGraphicsItem* parent = nullptr);
    ~DealerGesture() override;

    Gesture gesture() const { return m_gesture; }
    // What the drawing follows besides the frame: the place a card goes to, the cards taken in.
    void setParams(const DealerGestureParams& params);
    const DealerGestureParams& params() const { return m_params; }
    DealerPose currentPose() const;

    // The child name the dealer's hand clip gives each gesture.
    static QString childName(Gesture gesture);

protected:
    void paintFrame(QPainter* painter, int frame) override;

private:
    Gesture m_gesture;
    DealerGestureParams m_params;
};
