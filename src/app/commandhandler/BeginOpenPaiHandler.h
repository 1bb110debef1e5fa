#pragma once
// Command 37: betting stops and the card reveal begins. Announces "BeginOpenPai"
// with the server's time minus the local wall-clock time, in milliseconds.

#include "FixedSizeCommandHandler.h"

class BeginOpenPaiHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 8; // 64-bit server time in ms

    BeginOpenPaiHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
