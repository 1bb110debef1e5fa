#pragma once
// The shell's background picture, 480 x 720: navy with a felt rail along its
// bottom edge. The logo art shows it at two thirds, the table list at half size
// stretched over the screen. Art: logo.svg.

#include "runtime/display/MovieClip.h"

class BgBmd : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/logo.svg");
    static constexpr QSizeF kSize{480, 720};

    explicit BgBmd(QGraphicsItem* parent = nullptr);
    ~BgBmd() override;
};
