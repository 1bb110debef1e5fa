#pragma once
// Command 54: the player's own stake limits. Writes them to Param and announces
// "getClientStakeLimit" with StakeLimitData.

#include "FixedSizeCommandHandler.h"

class GetClientStakeLimit : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 16; // four signed 32-bit limits

    GetClientStakeLimit() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
