#pragma once
// What the video-settings dialog reads and changes of the live-video view: the
// video switch and the chosen line, quality and camera. The view installs itself
// while it lives (the base destructor uninstalls it), so a dialog that outlives
// the view finds none. Main thread only.

#include <QtGlobal>

class VideoSettingsTarget
{
public:
    virtual ~VideoSettingsTarget();

    // Whether the live video is switched off.
    virtual bool close() const = 0;
    // true switches the video off (the view shows its dealer instead).
    virtual void setClose(bool off) = 0;
    // The current choice: line 0 or 1, the high-quality stream or not, camera 0 or 1.
    virtual qreal videoLineIndex() const = 0;
    virtual bool videoHighQuality() const = 0;
    virtual qreal videoCameraIndex() const = 0;
    // Switches the video on with this choice.
    virtual void selectVideo(qreal lineIndex, bool highQuality, qreal cameraIndex) = 0;

    // The installed view, or null.
    static VideoSettingsTarget* current() { return s_current; }
    static void install(VideoSettingsTarget* target) { s_current = target; }
    // Uninstalls target if it is the installed one.
    static void uninstall(const VideoSettingsTarget* target);

private:
    static inline VideoSettingsTarget* s_current = nullptr;
};
