#pragma once
// The player's own stake limits: overall minimum and maximum, the tie maximum and
// the maximum on each pair area.

#include <QMetaType>

struct StakeLimitData
{
    Q_GADGET
    Q_PROPERTY(double minStake MEMBER minStake)
    Q_PROPERTY(double maxStake MEMBER maxStake)
    Q_PROPERTY(double maxHeStake MEMBER maxHeStake)
    Q_PROPERTY(double maxDDStake MEMBER maxDDStake)
public:
    double minStake = 0;
    double maxStake = 0;
    double maxHeStake = 0;
    double maxDDStake = 0;
};
Q_DECLARE_METATYPE(StakeLimitData)
