#pragma once
// The countdown's number clip (_mc of CountDownMC): frame k shows the number
// k - 1, for 0 to 999, in digits drawn as strokes (no font), yellow and red
// below 10. Natural size kSizePx square; the number is centred and shrinks to
// fit three digits. Main thread only.

#include "runtime/display/MovieClip.h"

class CountDownDigits : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr int kFrames = 1000;
    static constexpr qreal kSizePx = 60;
    // Below this the number turns red: the last seconds.
    static constexpr int kUrgentBelow = 10;

    explicit CountDownDigits(QGraphicsItem* parent = nullptr);
    ~CountDownDigits() override;

    // The number the frame shows.
    int number() const { return currentFrame() - 1; }

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
