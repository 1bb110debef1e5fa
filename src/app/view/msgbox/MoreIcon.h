#pragma once
// Message-box icon, 45 x 45: a downward triangle in a circle.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class MoreIcon : public rt::MovieClip
{
public:
    explicit MoreIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("MoreIcon"), parent)
    {}
};
