#pragma once
// The options-menu icon of the help item (not the message box's help icon).

#include "MenuIcon.h"

namespace menu {

class HelpIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit HelpIcon(QGraphicsItem* parent = nullptr);
    ~HelpIcon() override;
};

} // namespace menu
