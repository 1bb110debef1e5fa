#pragma once
// Command 27: the player's stakes and balance; read and dropped.

#include "FixedSizeCommandHandler.h"

class GetBetAndBalanceHandler : public FixedSizeCommandHandler
{
public:
    static constexpr int kValues = 6; // signed 32-bit each
    static constexpr qsizetype kPayloadBytes = kValues * qsizetype(sizeof(qint32));

    GetBetAndBalanceHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
