#pragma once
// Command 9: the settlement of a finished hand. Announces "TongJi" with TongJiData.
// lock 0 means the server ends the room: the socket is closed before the event goes
// out, and the pump then ends the room connection.

#include "FixedSizeCommandHandler.h"

class TongJiHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 14; // result byte, winScore, balance, shengDian, lock

    TongJiHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
