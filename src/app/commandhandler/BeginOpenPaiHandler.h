#pragma once
// Command 37: betting stops and the card reveal begins. Announces "BeginOpenPai"
// with the server's time minus the local wall-clock time, in milliseconds.

#include "BaseCommandHandler.h"

class BeginOpenPaiHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 8; // 64-bit server time in ms

    bool handleCommand(BaseSocketTool& skt) override;
};
