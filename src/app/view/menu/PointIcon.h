#pragma once
// The options-menu icon of the account item.

#include "MenuIcon.h"

namespace menu {

class PointIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit PointIcon(QGraphicsItem* parent = nullptr);
    ~PointIcon() override;
};

} // namespace menu
