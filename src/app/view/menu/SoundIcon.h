#pragma once
// The options-menu icon of the sound item while sound is on.

#include "MenuIcon.h"

namespace menu {

class SoundIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit SoundIcon(QGraphicsItem* parent = nullptr);
    ~SoundIcon() override;
};

} // namespace menu
