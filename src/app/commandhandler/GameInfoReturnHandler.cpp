#include "GameInfoReturnHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "vos/GameInfoData.h"
#include "vos/PaiValue.h"


bool GameInfoReturnHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    rt::ByteArray payload;
    socket->readBytes(payload, 0, kPayloadBytes);
    GameInfoData result;
    result.noRun = payload.readShort();
    result.noRound = payload.readShort();
    result.active = payload.readByte();
    result.leaveTime = payload.readShort();
    result.totalTime = payload.readShort();
    result.playerPoint = payload.readByte();
    result.bankerPoint = payload.readByte();
    result.winFlag = payload.readByte();
    for (int slot = 0; slot < kCardSlots; ++slot) {
        const int id = payload.readByte();
        if (id < 0)
            continue; // no card dealt at this position
        PaiValue pai;
        pai.id = id;
        pai.position = slot + 1;
        pai.isBanker = slot % 2 == 1;
        result.pais.append(QVariant::fromValue(pai));
    }
    Logger::debug(QStringLiteral("获取游戏信息：") + QString::number(result.noRound) + QLatin1Char(':') +
                  QString::number(result.noRun) + QLatin1Char(':') + QString::number(result.active));
    SocketEvent event(SocketEvent::GAME_INFO_RETURN, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}

QString GameInfoReturnHandler::getBytePaiToString(double n)
{
    if (n == -1)
        return QStringLiteral("no");
    return VrellCommandSet::getPai(n);
}
