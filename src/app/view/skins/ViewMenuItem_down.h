#pragma once
// The options-menu item face while pressed, 159 x 101: a faint blue rounded
// highlight (#6D88C7 at 20 %, corner radius 10) behind the icon and label.

#include "ViewMenuItem_up.h"

class ViewMenuItem_down : public ScaledSymbol
{
public:
    explicit ViewMenuItem_down(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(ViewMenuItem_up::ART, QStringLiteral("ViewMenuItem_down"), QRectF(8, 8, 146, 88),
                       parent)
    {}
};
