#pragma once
// Message-box icon, 45 x 45: a question mark in a circle.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class HelpIcon : public rt::MovieClip
{
public:
    explicit HelpIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("HelpIcon"), parent)
    {}
};
