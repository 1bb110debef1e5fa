#pragma once
// The cards tab of the tab bar.

#include "BtnBarBtn.h"

class KaipaiMC : public BtnBarBtn
{
    Q_OBJECT
public:
    explicit KaipaiMC(QGraphicsItem* parent = nullptr);
    ~KaipaiMC() override;
};
