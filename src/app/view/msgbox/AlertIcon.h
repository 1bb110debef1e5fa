#pragma once
// Message-box icon, 45 x 45: a warning triangle with an exclamation mark.

#include "MsgBoxArt.h"

#include "runtime/display/MovieClip.h"

class AlertIcon : public rt::MovieClip
{
public:
    explicit AlertIcon(QGraphicsItem* parent = nullptr)
        : rt::MovieClip(MSGBOX_ART, QStringLiteral("AlertIcon"), parent)
    {}
};
