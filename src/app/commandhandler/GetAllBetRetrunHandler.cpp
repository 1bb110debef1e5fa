/*
 * Reads past 5 ints, 20 bytes, so that the next command starts at the right byte.
 */
#include "GetAllBetRetrunHandler.h"

#include "net/GameSocket.h"

void GetAllBetRetrunHandler::handlePayload(GameSocket& socket, BaseSocketTool&)
{
    for (int i = 0; i < kValues; ++i)
        socket.readInt();
}
