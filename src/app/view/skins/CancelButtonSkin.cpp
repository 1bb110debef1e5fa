/*
 * Plugs the two cancelButton faces into ButtonSkin as factories, so that each call allocates a
 * fresh face.
 */
#include "CancelButtonSkin.h"

#include "assets/cancelButton/Down.h"
#include "assets/cancelButton/Up.h"

CancelButtonSkin::CancelButtonSkin(QGraphicsItem* parent) : ButtonSkin(parent)
{
    upBorderSkin = [] { return new assets::cancelButton::Up; };
    downBorderSkin = [] { return new assets::cancelButton::Down; };
}

CancelButtonSkin::~CancelButtonSkin() = default;
