#pragma once
// Command 33: the answer to a bet. Announces "BET_RESULT" with BetResultData.
// An accepted bet (ret 1) marks Param::hasBet; a refused one leaves it as it was,
// since an earlier accepted bet of the same hand is still on the table.

#include "FixedSizeCommandHandler.h"

class BetResultHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 10; // ret, balance, bet, area code

    BetResultHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
