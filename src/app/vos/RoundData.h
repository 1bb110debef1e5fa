#pragma once
// The start of a hand or of a shoe: shoe number, hand number within the shoe and
// the betting time the server announced with it.

#include <QMetaType>

struct RoundData
{
    Q_GADGET
    Q_PROPERTY(int noRun MEMBER noRun)
    Q_PROPERTY(int noRound MEMBER noRound)
    Q_PROPERTY(int betTime MEMBER betTime)
public:
    int noRun = 0;
    int noRound = 0;
    int betTime = 0;
};
Q_DECLARE_METATYPE(RoundData)
