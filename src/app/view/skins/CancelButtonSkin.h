#pragma once
// The face skin with the grey cancel faces. Style name "button2": cancel and no buttons.

#include "ButtonSkin.h"

class CancelButtonSkin : public ButtonSkin
{
    Q_OBJECT
public:
    explicit CancelButtonSkin(QGraphicsItem* parent = nullptr);
    ~CancelButtonSkin() override;
};
