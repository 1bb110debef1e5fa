#pragma once
// Command 13: a new shoe starts. Clears Param::hasBet and announces "newRun" with RoundData.

#include "BaseCommandHandler.h"

class NewRunHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 6; // shoe, hand, betting time: signed 16-bit each

    bool handleCommand(BaseSocketTool& skt) override;
};
