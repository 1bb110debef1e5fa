#pragma once
// The message box's button-row bar, 412 x 70: glossy grey above, near black below, rounded
// lower corners. The box stretches it to the whole row.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class MsgBoxBg : public rt::MovieClip
{
public:
    explicit MsgBoxBg(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("MsgBoxBg"), parent)
    {}
};
