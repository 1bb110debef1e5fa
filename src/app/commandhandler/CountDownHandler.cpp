#include "CountDownHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"

bool CountDownHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    const double seconds = socket->readShort();
    Logger::debug(QStringLiteral("倒计时:") + QString::number(seconds));
    SocketEvent event(SocketEvent::COUNT_DOWN, seconds);
    skt.dispatchEvent(event);
    return true;
}
