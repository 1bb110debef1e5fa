#include "BeginOpenPaiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"

#include <QDateTime>

void BeginOpenPaiHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    const double serverTime = socket.readLong();
    // Wall-clock time, not the runtime clock: the server's value is a date.
    const double localTime = double(QDateTime::currentMSecsSinceEpoch());
    Logger::debug(QStringLiteral("等待開牌--停止押分"));
    SocketEvent event(SocketEvent::BEGIN_OPEN_PAI, serverTime - localTime);
    skt.dispatchEvent(event);
}
