#pragma once
// The table behind the game screen: one of three table pictures chosen by the
// stage width (320x300 up to 320, 480x450 up to 480, else 640x600), stretched to
// the stage width when narrower, centred, its bottom edge on the stage's bottom
// edge, with the banker-tie-player marking (a language clip) centred on it at
// 80 % of the stage width. All placed once, from Param's stage size when built.
// The picture is vector art drawn at the size shown. Main thread only.

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
}

class DeskBg : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/deskbg.svg");
    static constexpr qreal kMarkWidthRatio = 0.8;

    struct Picture
    {
        const char* symbol;
        qreal width;
        qreal height;
    };
    // The picture for a stage width (both bounds inclusive; not a number takes the largest).
    static Picture pictureFor(qreal stageWidth);

    explicit DeskBg(QGraphicsItem* parent = nullptr);
    ~DeskBg() override;

    rt::MovieClip* bm;
    rt::MovieClip* zx_mc;
    double ratio;
};
