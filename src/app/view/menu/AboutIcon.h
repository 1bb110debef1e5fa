#pragma once
// The options-menu icon of the About item.

#include "MenuIcon.h"

namespace menu {

class AboutIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit AboutIcon(QGraphicsItem* parent = nullptr);
    ~AboutIcon() override;
};

} // namespace menu
