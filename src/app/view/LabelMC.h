#pragma once
// The history board's upright label strip. A language clip.

#include "Langnage.h"

class LabelMC : public Langnage
{
    Q_OBJECT
public:
    explicit LabelMC(QGraphicsItem* parent = nullptr);
    ~LabelMC() override;
};
