#pragma once
// The face skin with the green register faces. Style name "button3": the login screen's register and demo
// buttons.

#include "ButtonSkin.h"

class RegeditButtonSkin : public ButtonSkin
{
    Q_OBJECT
public:
    explicit RegeditButtonSkin(QGraphicsItem* parent = nullptr);
    ~RegeditButtonSkin() override;
};
