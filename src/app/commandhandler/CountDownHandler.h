#pragma once
// Command 41: one tick of the betting countdown; announces "COUNT_DOWN" with the
// seconds left (a number).

#include "FixedSizeCommandHandler.h"

class CountDownHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 2;

    CountDownHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
