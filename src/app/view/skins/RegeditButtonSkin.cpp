/*
 * Hands ButtonSkin the btn3 faces through two factories, each call returning a newly allocated up
 * or down face.
 */
#include "RegeditButtonSkin.h"

#include "assets/btn3/Down.h"
#include "assets/btn3/Up.h"

RegeditButtonSkin::RegeditButtonSkin(QGraphicsItem* parent) : ButtonSkin(parent)
{
    upBorderSkin = [] { return new assets::btn3::Up; };
    downBorderSkin = [] { return new assets::btn3::Down; };
}

RegeditButtonSkin::~RegeditButtonSkin() = default;
