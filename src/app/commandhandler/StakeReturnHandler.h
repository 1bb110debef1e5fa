#pragma once
// Command 25: the table's stake limits and odds, one 13-byte record per betting
// area in VrellCommandSet::MAHAO order. Announces "StakeReturn" with a QVariantList
// of five Stake.

#include "BaseCommandHandler.h"

class StakeReturnHandler : public BaseCommandHandler
{
public:
    static constexpr int kAreas = 5;
    static constexpr qsizetype kRecordBytes = 13; // unused byte, min, max: signed 32-bit; odds: float
    static constexpr qsizetype kPayloadBytes = kAreas * kRecordBytes;

    bool handleCommand(BaseSocketTool& skt) override;
};
