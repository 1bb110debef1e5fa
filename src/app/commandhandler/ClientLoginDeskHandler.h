#pragma once
// Command 5: the server confirms the table the client entered. Three wire strings
// that may arrive over several data events; the readers keep the progress and are
// replaced after each command. Announces "ClientLoginDesk" with ClientLoginDeskData.

#include "BaseCommandHandler.h"
#include "net/SocketStringReader.h"

class ClientLoginDeskHandler : public BaseCommandHandler
{
public:
    bool handleCommand(BaseSocketTool& skt) override;
    void reset() override;

    SocketStringReader gameIDReader;
    SocketStringReader serverIDReader;
    SocketStringReader deskIDReader;
};
