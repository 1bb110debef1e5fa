#pragma once
// The logo art, 320 x 480: the background picture at two thirds, the logo
// above the middle, the animated caption `_txt` (a chip followed by one, two and
// three dots, looping over 19 frames) and the version line `v_txt`, a centred
// white text field that stays empty until the loading screen fills it.
// Art: logo.svg.

#include "runtime/display/Sprite.h"

class BgBmd;
namespace rt {
class MovieClip;
class TextField;
} // namespace rt

class LogoMC : public rt::Sprite
{
    Q_OBJECT
public:
    static constexpr QSizeF kSize{320, 480};
    static constexpr int kCaptionFrames = 19;

    explicit LogoMC(QGraphicsItem* parent = nullptr);
    ~LogoMC() override;

    BgBmd* bg;
    rt::MovieClip* logo;
    rt::MovieClip* _txt;
    rt::TextField* v_txt;
};
