/*
 * Decodes a table snapshot: 12 bytes of round, time and point fields, then one byte for each of
 * the 6 card slots, 18 in all. Empty slots are left out of the card list.
 */
#include "GameInfoReturnHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "vos/GameInfoData.h"
#include "vos/PaiValue.h"

void GameInfoReturnHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    GameInfoData result;
    result.noRun = socket.readShort();
    result.noRound = socket.readShort();
    result.active = socket.readByte();
    result.leaveTime = socket.readShort();
    result.totalTime = socket.readShort();
    result.playerPoint = socket.readByte();
    result.bankerPoint = socket.readByte();
    result.winFlag = socket.readByte();
    for (int slot = 0; slot < kCardSlots; ++slot) {
        const int id = socket.readByte();
        // The byte is read as signed, so 0xFF arrives as -1 and counts as an empty slot.
        if (id < 0)
            continue; // no card dealt at this position
        PaiValue pai;
        pai.id = id;
        // Position comes from the slot, not from the list index, so a gap shifts nothing: with
        // slot 4 empty, a card in slot 5 still gets position 6 and the banker side.
        pai.position = slot + 1;
        pai.isBanker = slot % 2 == 1;
        result.pais.append(QVariant::fromValue(pai));
    }
    Logger::debug([&] {
        return QStringLiteral("获取游戏信息：") + QString::number(result.noRound) + QLatin1Char(':') +
               QString::number(result.noRun) + QLatin1Char(':') + QString::number(result.active);
    });
    SocketEvent event(SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}

QString GameInfoReturnHandler::getBytePaiToString(double n)
{
    if (n == -1)
        return QStringLiteral("no");
    return VrellCommandSet::getPai(n);
}
