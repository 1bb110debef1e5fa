#pragma once
// The betting tab of the tab bar.

#include "BtnBarBtn.h"

class XiazhuMC : public BtnBarBtn
{
    Q_OBJECT
public:
    explicit XiazhuMC(QGraphicsItem* parent = nullptr);
    ~XiazhuMC() override;
};
