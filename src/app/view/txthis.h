#pragma once
// The history tab's label. A language clip.

#include "Langnage.h"

class txthis : public Langnage
{
    Q_OBJECT
public:
    explicit txthis(QGraphicsItem* parent = nullptr);
    ~txthis() override;
};
