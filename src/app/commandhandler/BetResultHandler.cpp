#include "BetResultHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "vos/BetResultData.h"

bool BetResultHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    rt::ByteArray payload;
    socket->readBytes(payload, 0, kPayloadBytes);
    BetResultData result;
    result.ret = payload.readByte();
    result.balance = payload.readInt();
    result.bet = payload.readInt();
    result.id = payload.readByte();
    if (result.accepted())
        Param::hasBet = true;
    // The area code comes from the server: an unknown one shows as "undefined".
    const QString area = VrellCommandSet::mahaoName(int(result.id));
    Logger::debug(QStringLiteral("下注返回代号：") + numberText(result.ret));
    Logger::debug(QStringLiteral("余额:") + numberText(result.balance));
    Logger::debug(QStringLiteral("下押分數:") + numberText(result.bet));
    Logger::debug(QStringLiteral("下注類型：") + (area.isNull() ? QStringLiteral("undefined") : area));
    SocketEvent event(SocketEvent::BET_RESULT, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}
