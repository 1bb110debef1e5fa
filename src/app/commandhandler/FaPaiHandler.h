#pragma once
// Command 12: one dealt card with both sides' points. Announces "FAPAI" with
// FaPaiData; the card travels as a PaiValue with its deal position and side.

#include "BaseCommandHandler.h"

class FaPaiHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 4; // position, card id, pp, bp: unsigned bytes

    bool handleCommand(BaseSocketTool& skt) override;
};
