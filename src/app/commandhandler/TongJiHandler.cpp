#include "TongJiHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "vos/TongJiData.h"

void TongJiHandler::handlePayload(GameSocket& socket, BaseSocketTool& skt)
{
    TongJiData result;
    result.winner = Winner(socket.readByte());
    result.winScore = socket.readInt();
    result.balance = socket.readInt();
    result.shengDian = socket.readInt();
    result.lock = socket.readByte();
    // Closing from our side raises no close event; the pump finds the socket
    // closed after this command and ends the room connection.
    if (result.lock == 0)
        socket.close();
    SocketEvent event(SocketEvent::TONG_JI, QVariant::fromValue(result));
    skt.dispatchEvent(event);
}
