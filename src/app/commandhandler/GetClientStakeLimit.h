#pragma once
// Command 54: the player's own stake limits. Writes them to Param and announces
// "getClientStakeLimit" with StakeLimitData.

#include "BaseCommandHandler.h"

class GetClientStakeLimit : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 16; // four signed 32-bit limits

    bool handleCommand(BaseSocketTool& skt) override;
};
