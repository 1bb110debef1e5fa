#pragma once
// Command 44: a pause or resumption of the betting time; read and dropped.

#include "BaseCommandHandler.h"

class PauseOrGoonHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 3; // signed byte, signed 16-bit

    bool handleCommand(BaseSocketTool& skt) override;
};
