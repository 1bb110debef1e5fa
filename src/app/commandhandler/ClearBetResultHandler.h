#pragma once
// Command 35: the answer to clearing one bet. Announces "ClearAllBetResult" with
// ClearBetResultData; Param is left alone. The clear-all answer (command 48) has the
// same payload and adds its own rule in onResult.

#include "FixedSizeCommandHandler.h"

struct ClearBetResultData;

class ClearBetResultHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 5; // ret, balance

    ClearBetResultHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) final;
    // Runs after decoding, before the event goes out.
    virtual void onResult(const ClearBetResultData&) {}
};
