#include "ClientLoginDeskHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "vos/ClientLoginDeskData.h"

bool ClientLoginDeskHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket)
        return false;
    // Strictly in field order: a later reader is not touched until the one before it is done.
    for (SocketStringReader* reader : {&gameIDReader, &serverIDReader, &deskIDReader}) {
        reader->read(*socket);
        if (reader->failed()) {
            // The command can never complete; drop it and end the room.
            reset();
            skt.protocolError(QStringLiteral("client login desk: string count out of range"));
            return true;
        }
        if (!reader->success())
            return false;
    }
    ClientLoginDeskData result;
    result.gameID = gameIDReader.str();
    result.serverID = serverIDReader.str();
    result.deskID = deskIDReader.str();
    reset();
    Logger::debug([&] {
        return QStringLiteral("result.gameID=") + result.gameID + QStringLiteral(" result.serverID=") +
               result.serverID + QStringLiteral(" result.deskID=") + result.deskID;
    });
    SocketEvent event(SocketEvent::CLIENT_LOGIN_DESK, QVariant::fromValue(result));
    skt.dispatchEvent(event);
    return true;
}

void ClientLoginDeskHandler::reset()
{
    gameIDReader = {};
    serverIDReader = {};
    deskIDReader = {};
}
