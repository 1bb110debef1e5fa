#include "ClearAllBetResultHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "vos/ClearBetResultData.h"

bool ClearAllBetResultHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    ClearBetResultData result;
    result.ret = socket->readByte();
    result.balance = socket->readInt();
    if (result.ret == 1)
        Param::hasBet = false;
    Logger::debug(QStringLiteral("清分结果：") + numberText(result.ret));
    Logger::debug(QStringLiteral("余额:") + numberText(result.balance));
    SocketEvent event(SocketEvent::CLEAR_ALL_BET_RESULT, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}
