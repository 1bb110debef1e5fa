#pragma once
// The band at the top of the game screen that shows the dealer's table: the
// live video of the chosen line, quality and camera, or the animated dealer
// while the video is off; it also carries the countdown, the notice line and
// the video-settings button. One per visit to a table, reached through
// instance() while it lives. Main thread only.

#include "runtime/ui/UIComponent.h"

namespace rt {
class Event;
}

class VideoMC : public rt::UIComponent
{
    Q_OBJECT
public:
    explicit VideoMC(QGraphicsItem* parent = nullptr);
    ~VideoMC() override;

    // The live view, or null once it has been disposed.
    static VideoMC* instance() { return s_instance; }

    // Whether the live video is switched off (the dealer is shown instead).
    bool close() const { return _close; }
    void setClose(bool off);
    // Switches the video on with this choice; nothing when it is on with the same choice.
    void selectVideo(qreal lineIndex, bool highQuality, qreal cameraIndex);

    // Hand events routed by the game screen.
    void countDown(int seconds);
    void onNewRun(rt::Event& event);
    void onGameInfoReturn(rt::Event& event);
    void onFapai(rt::Event& event);
    void onTongJi(rt::Event& event);
    void onMarquee(rt::Event& event);

    // Releases the video, the dealer and the timers; the game screen calls it when it leaves.
    void dispose();

    // The current choice, written only by selectVideo; NaN until the first choice.
    qreal lineIndex = NaN;
    bool highQuality = false;
    qreal cameraIndex = NaN;

private:
    static inline VideoMC* s_instance = nullptr;
    bool _close = false;
};
