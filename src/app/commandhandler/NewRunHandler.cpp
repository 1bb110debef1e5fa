#include "NewRunHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "vos/RoundData.h"

bool NewRunHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    RoundData result;
    result.noRun = socket->readShort();
    result.noRound = socket->readShort();
    result.betTime = socket->readShort();
    Param::hasBet = false;
    Logger::debug(QStringLiteral("新轮开始:RunID=") + QString::number(result.noRun) +
                  QStringLiteral(" RoundID=") + QString::number(result.noRound));
    SocketEvent event(SocketEvent::NEW_RUN, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}
