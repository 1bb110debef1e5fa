#pragma once
// The skin of an options-menu item: invisible at rest, so only the item's icon
// and label show on the menu's panel, and a faint blue rounded highlight behind
// them while pressed. Icon and label are centred as one block when the icon is
// beside the label ("left", "right"), and laid out from the edge otherwise
// (the game table's items put the icon on top).

#include "ButtonSkin.h"

class ViewMenuItemSkin : public ButtonSkin
{
    Q_OBJECT
public:
    explicit ViewMenuItemSkin(QGraphicsItem* parent = nullptr);
    ~ViewMenuItemSkin() override;

protected:
    void layoutContents(qreal w, qreal h) override;
};
