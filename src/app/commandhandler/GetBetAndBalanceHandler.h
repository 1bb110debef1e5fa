#pragma once
// Command 27: the player's stakes and balance; read and dropped.

#include "BaseCommandHandler.h"

class GetBetAndBalanceHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 24; // six signed 32-bit values

    bool handleCommand(BaseSocketTool& skt) override;
};
