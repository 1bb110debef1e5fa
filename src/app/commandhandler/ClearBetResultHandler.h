#pragma once
// Command 35: the answer to clearing one bet. Announces "ClearAllBetResult" with
// ClearBetResultData; Param is left alone.

#include "BaseCommandHandler.h"

class ClearBetResultHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 5; // ret, balance

    bool handleCommand(BaseSocketTool& skt) override;
};
