#pragma once
// Command 26: the whole state of the table. Announces "gameInfoReturn" with
// GameInfoData; the dealt cards travel as PaiValues in deal order.

#include "BaseCommandHandler.h"

#include <QString>

class GameInfoReturnHandler : public BaseCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 18;
    static constexpr int kCardSlots = 6;

    bool handleCommand(BaseSocketTool& skt) override;

    // "no" for -1, else suit character + face character; an index outside either
    // table adds nothing.
    static QString getBytePaiToString(double n);
};
