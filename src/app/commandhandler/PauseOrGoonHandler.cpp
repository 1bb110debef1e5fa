#include "PauseOrGoonHandler.h"

#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

bool PauseOrGoonHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    socket->readByte();
    socket->readShort();
    return true;
}
