#pragma once
// The server's answer to one bet. Only ret 1 is an accepted bet, for every reader
// (totals, balance, title, the standing-bet flag); any other ret is a refusal
// code. id is the area's wire code, 1..5.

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

    static constexpr double kAccepted = 1;
    bool accepted() const { return ret == kAccepted; }
};
Q_DECLARE_METATYPE(BetResultData)
