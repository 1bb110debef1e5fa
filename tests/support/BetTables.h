#pragma once
// The table the betting tests sit at: the five stake records in stake-list order
// and the stake limits 100 / 5000 / tie 1000 / pairs 500.

#include "net/VrellCommandSet.h"
#include "vos/Stake.h"
#include "vos/StakeLimitData.h"

#include <QList>
#include <QVariantList>

namespace bettables {

inline QList<Stake> stakes()
{
    QList<Stake> list;
    for (const QString& name : VrellCommandSet::MAHAO) {
        Stake s;
        s.maHao = name;
        list << s;
    }
    return list;
}

// The stake list as the room connection's event carries it.
inline QVariantList stakeList()
{
    QVariantList list;
    for (const Stake& s : stakes())
        list << QVariant::fromValue(s);
    return list;
}

inline StakeLimitData limits(double min, double max, double tie, double pair)
{
    StakeLimitData l;
    l.minStake = min;
    l.maxStake = max;
    l.maxHeStake = tie;
    l.maxDDStake = pair;
    return l;
}

inline StakeLimitData tableLimits()
{
    return limits(100, 5000, 1000, 500);
}

} // namespace bettables
