#pragma once
// The server's answer to one bet. ret > 0 means accepted; the betting bar adds the
// amount to the area only for ret 1. id is the area's wire code, 1..5.

#include <QMetaType>

struct BetResultData
{
    Q_GADGET
    Q_PROPERTY(double ret MEMBER ret)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(double bet MEMBER bet)
    Q_PROPERTY(double id MEMBER id)
public:
    double ret = 0;
    double balance = 0;
    double bet = 0;
    double id = 0;
};
Q_DECLARE_METATYPE(BetResultData)
