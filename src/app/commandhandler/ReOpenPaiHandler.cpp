/*
 * Sends an event without data; no bytes are read or awaited.
 */
#include "ReOpenPaiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"

bool ReOpenPaiHandler::handleCommand(BaseSocketTool& skt)
{
    SocketEvent event(SocketEvent::REFAPAI);
    skt.dispatchEvent(event);
    return true;
}
