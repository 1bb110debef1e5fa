#pragma once
// Command 48: the answer to clearing all bets. Announces "ClearAllBetResult" with
// ClearBetResultData. A successful clear (ret 1) clears Param::hasBet; a refused one
// leaves it as it was.

#include "BaseCommandHandler.h"

class ClearAllBetResultHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 5; // ret, balance

    bool handleCommand(BaseSocketTool& skt) override;
};
