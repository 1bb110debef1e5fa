#pragma once
// The face skin with the blue OK faces. Every push button without a style name, and "button1".

#include "ButtonSkin.h"

class OKButtonSkin : public ButtonSkin
{
    Q_OBJECT
public:
    explicit OKButtonSkin(QGraphicsItem* parent = nullptr);
    ~OKButtonSkin() override;
};
