/*
 * Decodes the 5-byte clear answer for both clear commands, which therefore announce the same event
 * type. onResult must stay ahead of the dispatch, because a subclass updates shared state there.
 */
#include "ClearBetResultHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "vos/ClearBetResultData.h"

void ClearBetResultHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    ClearBetResultData result;
    result.ret = socket.readByte();
    result.balance = socket.readInt();
    onResult(result);
    SocketEvent event(SocketEvent::CLEAR_ALL_BET_RESULT, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
