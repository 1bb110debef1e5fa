#pragma once
// Command 7: a new hand starts. Clears Param::hasBet and announces "newRound" with RoundData.

#include "BaseCommandHandler.h"

#include <optional>

class GameSocket;
struct RoundData;

class NewRoundHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 6; // shoe, hand, betting time: signed 16-bit each

    bool handleCommand(BaseSocketTool& skt) override;

    // The payload shared with the new-shoe command; nothing is read until all of it is there.
    static std::optional<RoundData> readRound(GameSocket* socket);
};
