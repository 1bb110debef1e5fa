/*
 * Turns the frame the hands are parked on into one visible gesture clip. Six child clips are built
 * hidden, and each frame change looks up which gesture owns the new frame, hides the old clip and
 * shows the new one from its start. m_active is the shared result: painting draws resting hands
 * only while it is null.
 */
#include "DealerHands.h"

#include "DealerArt.h"
#include "DealerGesture.h"

DealerHands::DealerHands(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setObjectName(QStringLiteral("hand_mc"));
    setNaturalSize(DealerArt::kSize);
    setTotalFrames(DealerTimeline::kHandFrames);
    setMouseEnabled(false);
    // Arms at rest are drawn again only when they move, not whenever the band repaints.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    using Gesture = DealerTimeline::Gesture;
    const Gesture all[] = {Gesture::Prepare,   Gesture::Send,      Gesture::Recover,
                           Gesture::PlayerWin, Gesture::BankerWin, Gesture::Tie};
    // The list above must name at least as many gestures as m_gestures has places.
    for (size_t i = 0; i < m_gestures.size(); ++i) {
        m_gestures[i] = new DealerGesture(all[i], this);
        m_gestures[i]->setVisible(false);
    }
    frameChanged(currentFrame());
}

DealerHands::~DealerHands() = default;

DealerGesture* DealerHands::gestureClip(const QString& name) const
{
    return m_active && m_active->objectName() == name ? m_active : nullptr;
}

void DealerHands::frameChanged(int frame)
{
    const auto gesture = DealerTimeline::gestureOnHandFrame(frame);
    DealerGesture* next = nullptr;
    for (DealerGesture* g : m_gestures)
        if (gesture && g->gesture() == *gesture)
            next = g;
    // A move within one gesture's span leaves its clip where it is instead of starting it again.
    if (next == m_active)
        return;
    if (m_active) {
        m_active->stop();
        m_active->setVisible(false);
    }
    m_active = next;
    if (m_active) {
        m_active->gotoAndStop(1);
        m_active->setVisible(true);
    }
    redraw();
}

void DealerHands::paintFrame(QPainter* painter, int)
{
    if (!m_active)
        DealerArt::paintHands(*painter, DealerArt::restPose());
}
