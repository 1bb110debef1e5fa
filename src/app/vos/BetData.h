#pragma once
// One bet as the betting bar asks for it: the tapped area's stake record (its
// maHao decides the wire code) and the whole amount to send.

#include "vos/Stake.h"

#include <QMetaType>

struct BetData
{
    Q_GADGET
    Q_PROPERTY(Stake stake MEMBER stake CONSTANT)
    Q_PROPERTY(double bet MEMBER bet)
public:
    Stake stake;
    double bet = 0;
};
Q_DECLARE_METATYPE(BetData)
