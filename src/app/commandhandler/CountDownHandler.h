#pragma once
// Command 41: one tick of the betting countdown; announces "COUNT_DOWN" with the
// seconds left (a number).

#include "BaseCommandHandler.h"

class CountDownHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 2;

    bool handleCommand(BaseSocketTool& skt) override;
};
