#pragma once
// The options-menu icon of the sound item while sound is off.

#include "MenuIcon.h"

namespace menu {

class Sound2Icon : public MenuIcon
{
    Q_OBJECT
public:
    explicit Sound2Icon(QGraphicsItem* parent = nullptr);
    ~Sound2Icon() override;
};

} // namespace menu
