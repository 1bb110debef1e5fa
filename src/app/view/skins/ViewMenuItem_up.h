#pragma once
// The options-menu item face at rest, 159 x 100: fully transparent, so only the
// item's icon and label show on the menu's panel.

#include "ScaledSymbol.h"

class ViewMenuItem_up : public ScaledSymbol
{
public:
    static inline const QString ART = QStringLiteral(":/art/menuitem.svg");

    explicit ViewMenuItem_up(QGraphicsItem* parent = nullptr)
        : ScaledSymbol(ART, QStringLiteral("ViewMenuItem_up"), QRectF(1, 1, 157, 98), parent)
    {}
};
