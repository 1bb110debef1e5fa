/*
 * Reads three 16-bit values in the order run, round, betting time, and starts the hand with no bet
 * marked. readRound does not check for waiting bytes, so its callers must have made sure that all
 * 6 are there.
 */
#include "NewRoundHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "vos/RoundData.h"

RoundData NewRoundHandler::readRound(GameSocket& socket)
{
    RoundData result;
    result.noRun = socket.readShort();
    result.noRound = socket.readShort();
    result.betTime = socket.readShort();
    return result;
}

void NewRoundHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    const RoundData result = readRound(socket);
    Param::hasBet = false;
    Logger::debug([&] { return QStringLiteral("新局开始:Round=") + QString::number(result.noRound); });
    SocketEvent event(SocketEvent::NEW_ROUND, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
