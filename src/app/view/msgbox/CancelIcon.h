#pragma once
// Message-box icon, 45 x 45: a cross in a circle.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class CancelIcon : public rt::MovieClip
{
public:
    explicit CancelIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("CancelIcon"), parent)
    {}
};
