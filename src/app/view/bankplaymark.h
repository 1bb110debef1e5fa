#pragma once
// The marking strip on the table background. A language clip.

#include "Langnage.h"

class bankplaymark : public Langnage
{
    Q_OBJECT
public:
    explicit bankplaymark(QGraphicsItem* parent = nullptr);
    ~bankplaymark() override;
};
