#pragma once
// The options-menu icon of the language item.

#include "MenuIcon.h"

namespace menu {

class LanIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit LanIcon(QGraphicsItem* parent = nullptr);
    ~LanIcon() override;
};

} // namespace menu
