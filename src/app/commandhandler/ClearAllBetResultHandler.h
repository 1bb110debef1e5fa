#pragma once
// Command 48: the answer to clearing all bets. Announces "ClearAllBetResult" with
// ClearBetResultData. A successful clear (ret 1) clears Param::hasBet; a refused one
// leaves it as it was.

#include "ClearBetResultHandler.h"

class ClearAllBetResultHandler : public ClearBetResultHandler
{
protected:
    void onResult(const ClearBetResultData& result) override;
};
