#pragma once
// The betting countdown in the corner of the video band: a round badge with the
// seconds left, 0 to 999, and the sounds of the last seconds ("dindin" below 10,
// "yf_over" at 0). A value it cannot show (negative, above 999, not whole)
// hides the badge and plays nothing, so no stale number stays up; the next
// value it can show brings it back. Main thread only.

#include "runtime/display/MovieClip.h"

class CountDownDigits;

class CountDownMC : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.view::CountDownMC";
    static constexpr int kMaxShown = 999;
    // The last seconds that tick.
    static constexpr int kTickBelow = 10;

    explicit CountDownMC(QGraphicsItem* parent = nullptr);
    ~CountDownMC() override;

    void onCountDown(double n);

    // The number clip: frame n + 1 shows n.
    CountDownDigits* _mc;

protected:
    void paintFrame(QPainter* painter, int frame) override;
};
