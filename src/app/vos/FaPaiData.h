#pragma once
// One dealt card with both sides' points after it.

#include "vos/PaiValue.h"

#include <QMetaType>

struct FaPaiData
{
    Q_GADGET
    Q_PROPERTY(PaiValue pai MEMBER pai CONSTANT)
    Q_PROPERTY(int pp MEMBER pp)
    Q_PROPERTY(int bp MEMBER bp)
public:
    PaiValue pai;
    int pp = 0; // player side's points
    int bp = 0; // banker side's points
};
Q_DECLARE_METATYPE(FaPaiData)
