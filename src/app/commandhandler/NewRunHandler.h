#pragma once
// Command 13: a new shoe starts. Clears Param::hasBet and announces "newRun" with RoundData.

#include "BaseCommandHandler.h"

class NewRunHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
};
