/*
 * Announces the intermission by dispatching TIME_OUT with a default-built TimeOutData; it reads
 * nothing from the socket and finishes in one call.
 */
#include "ZhongChangXiuXiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "utils/Logger.h"
#include "vos/TimeOutData.h"

bool ZhongChangXiuXiHandler::handleCommand(BaseSocketTool& skt)
{
    Logger::debug(QStringLiteral("中场休息"), CLASS_NAME);
    SocketEvent event(SocketEvent::TIME_OUT, QVariant::fromValue(TimeOutData{}));
    skt.dispatchEvent(event);
    return true;
}
