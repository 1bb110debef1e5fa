#pragma once
// The video-settings dialog: video on or off, line 1 or 2, high or low quality,
// camera 1 or 2, and OK. It opens on the live-video view's current choice and
// OK hands the new one back: "Close" switches the video off (once), otherwise
// selectVideo gets the line, the quality flag (true for "High", the
// high-quality stream) and the camera. While "Close" is chosen the other six
// buttons are disabled. With no video view (the game screen has gone) it shows
// the game screen's first choice and OK only closes. OK is the only way out:
// BACK is swallowed. Every show opens a new one; the game screen closes them
// all with closeAll when it leaves.

#include "PopWin.h"

namespace rt {
class Button;
class RadioButton;
class RadioButtonGroup;
} // namespace rt

class VideoSettingWin : public PopWin
{
    Q_OBJECT
public:
    VideoSettingWin();
    ~VideoSettingWin() override;

    static VideoSettingWin* show();
    static void closeAll();

    rt::RadioButtonGroup* radiogroup1;
    rt::RadioButtonGroup* radiogroup2;
    rt::RadioButtonGroup* radiogroup3;
    rt::RadioButtonGroup* radiogroup4;
    rt::RadioButton* close1;
    rt::RadioButton* close2;
    rt::RadioButton* line1;
    rt::RadioButton* line2;
    rt::RadioButton* quality1;
    rt::RadioButton* quality2;
    rt::RadioButton* camera1;
    rt::RadioButton* camera2;
    rt::Button* okButton;

protected:
    void onComplete() override;
    void onClosed() override;
    // index: 0 for "Open", 1 for "Close".
    void onHideVideo(int index);
    void onSubmit();

private:
    void setChoicesEnabled(bool on);

    static inline QList<QPointer<VideoSettingWin>> s_open;
};
