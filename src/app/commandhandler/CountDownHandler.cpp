/*
 * Reads the 16-bit seconds and passes them on unchanged as a double, so the event's data is a
 * floating-point value.
 */
#include "CountDownHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"

void CountDownHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    const double seconds = socket.readShort();
    Logger::debug([&] { return QStringLiteral("倒计时:") + QString::number(seconds); });
    SocketEvent event(SocketEvent::COUNT_DOWN, seconds);
    skt.dispatchEvent(event);
}
