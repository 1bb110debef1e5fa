#pragma once
// The dealer's hands (hand_mc): a clip of 199 frames that is parked, never
// played. Its rest frames draw the hands at rest; each gesture's frames show
// that gesture's clip, which starts on its frame 1 whenever the hands move to
// it from elsewhere, as a timeline's child does when the playhead enters its
// span. Owned by the dealer symbol.

#include "DealerTimeline.h"

#include "runtime/display/MovieClip.h"

#include <array>

class DealerGesture;

class DealerHands : public rt::MovieClip
{
    Q_OBJECT
public:
    explicit DealerHands(QGraphicsItem* parent = nullptr);
    ~DealerHands() override;

    // The gesture clip of that name if it is on the current frame, else null.
    DealerGesture* gestureClip(const QString& name) const;
    // The gesture clip on the current frame, null on the rest frames.
    DealerGesture* activeGesture() const { return m_active; }

protected:
    void frameChanged(int frame) override;
    void paintFrame(QPainter* painter, int frame) override;

private:
    std::array<DealerGesture*, 6> m_gestures{};
    DealerGesture* m_active = nullptr;
};
