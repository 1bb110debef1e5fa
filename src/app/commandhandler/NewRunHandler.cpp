/*
 * Handles the new shoe like a new hand, with the decoder borrowed from NewRoundHandler but its own
 * event type. The bet flag is cleared before listeners hear of it.
 */
#include "NewRunHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "utils/Logger.h"
#include "vos/RoundData.h"

void NewRunHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    const RoundData result = NewRoundHandler::readRound(socket);
    Param::hasBet = false;
    Logger::debug([&] {
        return QStringLiteral("新轮开始:RunID=") + QString::number(result.noRun) +
               QStringLiteral(" RoundID=") + QString::number(result.noRound);
    });
    SocketEvent event(SocketEvent::NEW_RUN, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
