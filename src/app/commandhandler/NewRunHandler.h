#pragma once
// Command 13: a new shoe starts. Clears Param::hasBet and announces "newRun" with RoundData.

#include "NewRoundHandler.h"

class NewRunHandler : public FixedSizeCommandHandler
{
public:
    NewRunHandler() : FixedSizeCommandHandler(NewRoundHandler::kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
