#pragma once
// Command 9999: the server's answer to the heartbeat; no payload.

#include "BaseCommandHandler.h"

class PingHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
};
