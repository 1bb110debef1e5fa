#include "NewRoundHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "vos/RoundData.h"

std::optional<RoundData> NewRoundHandler::readRound(GameSocket* socket)
{
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return std::nullopt;
    RoundData result;
    result.noRun = socket->readShort();
    result.noRound = socket->readShort();
    result.betTime = socket->readShort();
    return result;
}

bool NewRoundHandler::handleCommand(BaseSocketTool& skt)
{
    const std::optional<RoundData> result = readRound(skt.socket());
    if (!result)
        return false;
    Param::hasBet = false;
    Logger::debug(QStringLiteral("新局开始:Round=") + QString::number(result->noRound));
    SocketEvent event(SocketEvent::NEW_ROUND, QVariant::fromValue(*result));
    skt.dispatchEvent(event);
    return true;
}
