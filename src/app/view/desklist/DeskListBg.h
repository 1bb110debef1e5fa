#pragma once
// The table list's background: the shared background picture at half size
// (240 x 360), stretched over the screen by its loader.

#include "runtime/display/Sprite.h"

class BgBmd;

class DeskListBg : public rt::Sprite
{
    Q_OBJECT
public:
    explicit DeskListBg(QGraphicsItem* parent = nullptr);
    ~DeskListBg() override;

    BgBmd* bg;
};
