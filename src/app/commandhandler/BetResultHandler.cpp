/*
 * Decodes a bet answer field by field in wire order and sends it on as one event. The reads of 1,
 * 4, 4 and 1 bytes use up exactly the 10 the base class waited for, so the stream stands at the
 * next command afterwards.
 */
#include "BetResultHandler.h"

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "vos/BetResultData.h"

void BetResultHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    BetResultData result;
    result.ret = socket.readByte();
    result.balance = socket.readInt();
    result.bet = socket.readInt();
    result.id = socket.readByte();
    // Set before the dispatch, so a listener that looks at Param::hasBet already sees this answer.
    if (result.accepted())
        Param::hasBet = true;
    Logger::debug([&] { return QStringLiteral("下注返回代号：") + numberText(result.ret); });
    Logger::debug([&] { return QStringLiteral("余额:") + numberText(result.balance); });
    Logger::debug([&] { return QStringLiteral("下押分數:") + numberText(result.bet); });
    Logger::debug([&] {
        // The area code comes from the server: an unknown one shows as "undefined".
        const QString area = VrellCommandSet::mahaoName(int(result.id));
        return QStringLiteral("下注類型：") + (area.isNull() ? QStringLiteral("undefined") : area);
    });
    SocketEvent event(SocketEvent::BET_RESULT, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
