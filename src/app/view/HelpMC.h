#pragma once
// A help page, 320 by 480: one page per language. A language clip.

#include "Langnage.h"

class HelpMC : public Langnage
{
    Q_OBJECT
public:
    explicit HelpMC(QGraphicsItem* parent = nullptr);
    ~HelpMC() override;
};
