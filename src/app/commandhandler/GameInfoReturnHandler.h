#pragma once
// Command 26: the whole state of the table. Announces "gameInfoReturn" with
// GameInfoData; the dealt cards travel as PaiValues in deal order.

#include "FixedSizeCommandHandler.h"
#include "net/VrellCommandSet.h"

#include <QString>

class GameInfoReturnHandler : public FixedSizeCommandHandler
{
public:
    static constexpr qsizetype kPayloadBytes = 18;
    static constexpr int kCardSlots = 6;
    // The card-name characters: face by rank index, suit by suit index.
    static inline const QString& PAI_MIAN = VrellCommandSet::PAI_MIAN;
    static inline const QString& PAI_HUA = VrellCommandSet::PAI_HUA;

    GameInfoReturnHandler() : FixedSizeCommandHandler(kPayloadBytes) {}

    // "no" for -1, else suit character + face character; an index outside either
    // table adds nothing.
    static QString getBytePaiToString(double n);

protected:
    void handlePayload(GameSocket& socket, BaseSocketTool& skt) override;
};
