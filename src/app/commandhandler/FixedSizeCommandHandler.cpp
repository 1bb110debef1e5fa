/*
 * Holds back a command until its whole payload is waiting. A false return happens before any read,
 * so the next try starts at the payload's first byte.
 */
#include "FixedSizeCommandHandler.h"

#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

bool FixedSizeCommandHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < m_payloadBytes)
        return false;
    handlePayload(*socket, skt);
    return true;
}
