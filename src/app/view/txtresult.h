#pragma once
// The card tab's label. A language clip.

#include "Langnage.h"

class txtresult : public Langnage
{
    Q_OBJECT
public:
    explicit txtresult(QGraphicsItem* parent = nullptr);
    ~txtresult() override;
};
