#pragma once
// The history tab of the tab bar.

#include "BtnBarBtn.h"

class LishiMC : public BtnBarBtn
{
    Q_OBJECT
public:
    explicit LishiMC(QGraphicsItem* parent = nullptr);
    ~LishiMC() override;
};
