#pragma once
// One betting area's stake limits and odds.

#include <QMetaType>
#include <QString>

#include <limits>

struct Stake
{
    Q_GADGET
    Q_PROPERTY(QString maHao MEMBER maHao)
    Q_PROPERTY(double max_stake MEMBER max_stake)
    Q_PROPERTY(double min_stake MEMBER min_stake)
    Q_PROPERTY(double peiLv MEMBER peiLv)
public:
    QString maHao; // one of VrellCommandSet::MAHAO; null until set
    double max_stake = std::numeric_limits<double>::quiet_NaN();
    double min_stake = std::numeric_limits<double>::quiet_NaN();
    double peiLv = std::numeric_limits<double>::quiet_NaN();

    QString toString() const;
};
Q_DECLARE_METATYPE(Stake)
