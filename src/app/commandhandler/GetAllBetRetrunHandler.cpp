#include "GetAllBetRetrunHandler.h"

#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

bool GetAllBetRetrunHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket || socket->bytesAvailable() < kPayloadBytes)
        return false;
    rt::ByteArray payload;
    socket->readBytes(payload, 0, kPayloadBytes);
    for (int i = 0; i < 5; ++i)
        payload.readInt();
    return true;
}
