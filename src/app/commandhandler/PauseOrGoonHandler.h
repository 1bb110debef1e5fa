#pragma once
// Command 44: a pause or resumption of the betting time; read and dropped.

#include "FixedSizeCommandHandler.h"

class PauseOrGoonHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 3; // signed byte, signed 16-bit

    PauseOrGoonHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
