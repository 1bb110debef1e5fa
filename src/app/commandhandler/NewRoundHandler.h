#pragma once
// Command 7: a new hand starts. Clears Param::hasBet and announces "newRound" with RoundData.

#include "FixedSizeCommandHandler.h"

struct RoundData;

class NewRoundHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 6; // shoe, hand, betting time: signed 16-bit each

    NewRoundHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

    // The payload shared with the new-shoe command.
    static RoundData readRound(GameSocket& socket);

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
