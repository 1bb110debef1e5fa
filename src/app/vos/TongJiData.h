#pragma once
// The settlement of a finished hand. lock 0 means the server ends the room.

#include "vos/Winner.h"

#include <QMetaType>

struct TongJiData
{
    Q_GADGET
    Q_PROPERTY(Winner winner MEMBER winner CONSTANT)
    Q_PROPERTY(double winScore MEMBER winScore)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(double shengDian MEMBER shengDian)
    Q_PROPERTY(double lock MEMBER lock)
public:
    Winner winner;
    double winScore = 0; // the player's win on the hand
    double balance = 0;  // after the settlement
    double shengDian = 0;
    double lock = 0;
};
Q_DECLARE_METATYPE(TongJiData)
