#pragma once
// Message-box icon, 45 x 45: a letter i in a circle.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class InfoIcon : public rt::MovieClip
{
public:
    explicit InfoIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("InfoIcon"), parent)
    {}
};
