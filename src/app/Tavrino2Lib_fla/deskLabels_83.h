#pragma once
// The table letter: ten frames labelled "A" to "J", each the letter in white
// (glyphs within x 46-96, y 13-60 of the clip). A new clip shows "A" and stays
// there until it is moved to another frame. The cards panel places one.

#include "runtime/display/MovieClip.h"

class deskLabels_83 : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/desklabels.svg");

    explicit deskLabels_83(QGraphicsItem* parent = nullptr);
    ~deskLabels_83() override;

    // The first frame's script: stops the timeline.
    void frame1();
};
