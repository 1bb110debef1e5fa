/*
 * Sets ButtonSkin's two face factories to the okButton faces, a new object on each call.
 */
#include "OKButtonSkin.h"

#include "assets/okButton/Down.h"
#include "assets/okButton/Up.h"

OKButtonSkin::OKButtonSkin(QGraphicsItem* parent) : ButtonSkin(parent)
{
    upBorderSkin = [] { return new assets::okButton::Up; };
    downBorderSkin = [] { return new assets::okButton::Down; };
}

OKButtonSkin::~OKButtonSkin() = default;
