#pragma once
// The betting bar's stake limits for the panel.

#include "runtime/core/Event.h"

class BetStakeEvent : public rt::Event
{
public:
    static inline const QString BETSTAKE = QStringLiteral("betStake");

    explicit BetStakeEvent(const QVariant& result = {}) : rt::Event(BETSTAKE), result(result) {}

    QVariant result; // a StakeLimitData record, or null
};
