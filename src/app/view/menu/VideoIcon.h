#pragma once
// The options-menu icon of the video-settings item.

#include "MenuIcon.h"

namespace menu {

class VideoIcon : public MenuIcon
{
    Q_OBJECT
public:
    explicit VideoIcon(QGraphicsItem* parent = nullptr);
    ~VideoIcon() override;
};

} // namespace menu
