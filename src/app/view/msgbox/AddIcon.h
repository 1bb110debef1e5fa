#pragma once
// Message-box icon, 45 x 45: a plus sign in a circle.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class AddIcon : public rt::MovieClip
{
public:
    explicit AddIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("AddIcon"), parent)
    {}
};
