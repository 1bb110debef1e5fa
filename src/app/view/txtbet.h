#pragma once
// The betting tab's label. A language clip.

#include "Langnage.h"

class txtbet : public Langnage
{
    Q_OBJECT
public:
    explicit txtbet(QGraphicsItem* parent = nullptr);
    ~txtbet() override;
};
