#pragma once
// Command 38: every area's total stake; read and dropped.

#include "FixedSizeCommandHandler.h"

class GetAllBetRetrunHandler : public FixedSizeCommandHandler
{
public:
    static constexpr int kValues = 5; // signed 32-bit each
    static constexpr qsizetype kPayloadBytes = kValues * qsizetype(sizeof(qint32));

    GetAllBetRetrunHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
