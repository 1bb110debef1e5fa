#pragma once
// The betting bar's area labels (player, player pair, tie, banker pair, banker, clear bets). A language clip.

#include "Langnage.h"

class labelsMC : public Langnage
{
    Q_OBJECT
public:
    explicit labelsMC(QGraphicsItem* parent = nullptr);
    ~labelsMC() override;
};
