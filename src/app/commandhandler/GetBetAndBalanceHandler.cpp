/*
 * Reads past 6 ints, 24 bytes, so that the next command starts at the right byte.
 */
#include "GetBetAndBalanceHandler.h"

#include "net/GameSocket.h"

void GetBetAndBalanceHandler::handlePayload(GameSocket& socket, BaseSocketTool&)
{
    for (int i = 0; i < kValues; ++i)
        socket.readInt();
}
