/*
 * Draws the dealer's arms and hands for one gesture: DealerTimeline works out the pose from the
 * gesture, the frame and the stored parameters, and DealerArt paints it, so no pose is kept
 * between frames.
 */
#include "DealerGesture.h"

#include "DealerArt.h"

DealerGesture::DealerGesture(Gesture gesture, QGraphicsItem* parent)
    : rt::MovieClip(parent), m_gesture(gesture)
{
    setObjectName(childName(gesture));
    setNaturalSize(DealerArt::kSize);
    setTotalFrames(DealerTimeline::frameCount(gesture));
    setMouseEnabled(false);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

DealerGesture::~DealerGesture() = default;

void DealerGesture::setParams(const DealerGestureParams& params)
{
    m_params = params;
    // The parameters change the pose even while the frame stays the same, so the cached picture
    // must be drawn anew.
    redraw();
}

DealerPose DealerGesture::currentPose() const
{
    // Uses the same inputs as paintFrame, so it matches the picture of the current frame.
    return DealerTimeline::pose(m_gesture, currentFrame(), m_params);
}

QString DealerGesture::childName(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Prepare:
        return QStringLiteral("prepare_mc");
    case Gesture::Send:
        return QStringLiteral("send_mc");
    case Gesture::Recover:
        return QStringLiteral("recover_mc");
    case Gesture::PlayerWin:
        return QStringLiteral("xWin_mc");
    case Gesture::BankerWin:
        return QStringLiteral("zWin_mc");
    case Gesture::Tie:
        return QStringLiteral("hWin_mc");
    }
    // With no default above, compilers can warn about a gesture left without a name; a value
    // outside the enumerators gives a null string.
    return {};
}

void DealerGesture::paintFrame(QPainter* painter, int frame)
{
    DealerArt::paintHands(*painter, DealerTimeline::pose(m_gesture, frame, m_params));
}
