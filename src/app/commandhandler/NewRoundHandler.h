#pragma once
// Command 7: a new hand starts. Clears Param::hasBet and announces "newRound" with RoundData.

#include "BaseCommandHandler.h"

class NewRoundHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 6; // shoe, hand, betting time: signed 16-bit each

    bool handleCommand(BaseSocketTool& skt) override;
};
