#pragma once
// The dealer's head (face_mc), a clip of 44 frames: frame 1 the friendly
// resting face, frames 6 to 13 a blink, frames 18 to 44 a laugh; the other
// frames show the resting face. Drawn in code from DealerTimeline's face
// states. Owned by the dealer symbol.

#include "runtime/display/MovieClip.h"

class DealerFace : public rt::MovieClip
{
    Q_OBJECT
public:
    explicit DealerFace(QGraphicsItem* parent = nullptr);
    ~DealerFace() override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
