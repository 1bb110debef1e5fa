#pragma once
// What the command pump asks of a server-command handler: handle the command
// whose id has just been read, reading its payload from skt.socket() and
// dispatching its events from skt. True once the whole command is consumed; false
// while bytes are missing (it is called again on the next data event and goes on
// where it stopped).

class BaseSocketTool;

class ICommandHandler
{
public:
    virtual ~ICommandHandler() = default;
    virtual bool handleCommand(BaseSocketTool& skt) = 0;
};
