#pragma once
// The server's answer to clearing bets; ret 1 means cleared.

#include <QMetaType>

struct ClearBetResultData
{
    Q_GADGET
    Q_PROPERTY(double ret MEMBER ret)
    Q_PROPERTY(double balance MEMBER balance)
public:
    double ret = 0;
    double balance = 0;

    static constexpr double kCleared = 1;
    bool accepted() const { return ret == kCleared; }
};
Q_DECLARE_METATYPE(ClearBetResultData)
