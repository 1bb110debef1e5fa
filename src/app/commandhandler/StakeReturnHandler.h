#pragma once
// Command 25: the table's stake limits and odds, one 13-byte record per betting
// area in VrellCommandSet::MAHAO order. Announces "StakeReturn" with a QVariantList
// of five Stake.

#include "FixedSizeCommandHandler.h"

class StakeReturnHandler : public FixedSizeCommandHandler
{
public:
    static constexpr int kAreas = 5;
    static constexpr qsizetype kRecordBytes = 13; // unused byte, min, max: signed 32-bit; odds: float
    static constexpr qsizetype kPayloadBytes = kAreas * kRecordBytes;

    StakeReturnHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
