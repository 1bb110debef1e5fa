#pragma once
// The login screen's background, one frame of 320 x 480: the emblem above the
// form and the felt rail below it, shown zoomed so it covers any screen.
// Art: login.svg.

#include "runtime/display/MovieClip.h"

class LoginBgMC : public rt::MovieClip
{
    Q_OBJECT
public:
    explicit LoginBgMC(QGraphicsItem* parent = nullptr);
    ~LoginBgMC() override;
};
