#pragma once
// Command 12: one dealt card with both sides' points. Announces "FAPAI" with
// FaPaiData; the card travels as a PaiValue with its deal position and side.

#include "FixedSizeCommandHandler.h"

class FaPaiHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 4; // position, card id, pp, bp: unsigned bytes

    FaPaiHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
