#pragma once
// The intermission notice; the server has only the one kind, type 1.

#include <QMetaType>

struct TimeOutData
{
    Q_GADGET
    Q_PROPERTY(int type MEMBER type)
public:
    int type = 1;
};
Q_DECLARE_METATYPE(TimeOutData)
