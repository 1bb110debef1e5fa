#pragma once
// A bet the server refused, with the server's failure code.

#include "runtime/core/Event.h"

class AddBetFailEvent : public rt::Event
{
public:
    static inline const QString FAIL = QStringLiteral("fail");

    explicit AddBetFailEvent(qint32 failID) : rt::Event(FAIL), failID(failID) {}

    qint32 failID;
};
