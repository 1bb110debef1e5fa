#pragma once
// Command 38: every area's total stake; read and dropped.

#include "BaseCommandHandler.h"

class GetAllBetRetrunHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 20; // five signed 32-bit values

    bool handleCommand(BaseSocketTool& skt) override;
};
