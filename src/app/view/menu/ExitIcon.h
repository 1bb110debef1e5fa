#pragma once
// The options-menu icon of the exit item.

#include "MenuIcon.h"

namespace menu {

class ExitIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit ExitIcon(QGraphicsItem* parent = nullptr);
    ~ExitIcon() override;
};

} // namespace menu
