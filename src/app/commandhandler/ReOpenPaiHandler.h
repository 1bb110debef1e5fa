#pragma once
// Command 56: the hand is dealt again; announces "reFaPai" so the dealt cards are cleared.

#include "BaseCommandHandler.h"

class ReOpenPaiHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
};
