/*
 * Reads past 1 + 2 bytes to keep the stream aligned.
 */
#include "PauseOrGoonHandler.h"

#include "net/GameSocket.h"

void PauseOrGoonHandler::handlePayload(GameSocket& socket, BaseSocketTool&)
{
    socket.readByte();
    socket.readShort();
}
