#include "GetBetAndBalanceHandler.h"

#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

bool GetBetAndBalanceHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    for (int i = 0; i < 6; ++i)
        socket->readInt();
    return true;
}
