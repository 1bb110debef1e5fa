/*
 * Supplies the two menu item faces as factories and sets the alignment again before each base
 * layout, so a changed iconPlacement takes effect then.
 */
#include "ViewMenuItemSkin.h"

#include "ViewMenuItem_down.h"
#include "ViewMenuItem_up.h"

ViewMenuItemSkin::ViewMenuItemSkin(QGraphicsItem* parent) : ButtonSkin(parent)
{
    upBorderSkin = [] { return new ViewMenuItem_up; };
    downBorderSkin = [] { return new ViewMenuItem_down; };
}

ViewMenuItemSkin::~ViewMenuItemSkin() = default;

void ViewMenuItemSkin::layoutContents(qreal w, qreal h)
{
    useCenterAlignment = ButtonSkinLayout::isHorizontal(computedStyle().iconPlacement);
    ButtonSkin::layoutContents(w, h);
}
