#pragma once
// The base of every server-command handler. handleCommand reads the command's
// payload from skt.socket() and dispatches its events from skt; it returns true
// once the whole command is consumed and false while bytes are missing (it is
// then called again on the next data event and continues where it stopped).
// The base consumes a command without payload.

#include <QString>

#include <limits>

class BaseSocketTool;

class BaseCommandHandler
{
public:
    virtual ~BaseCommandHandler();

    double CMD = std::numeric_limits<double>::quiet_NaN();
    QString name;

    virtual bool handleCommand(BaseSocketTool& skt);
    // Drops the progress of a command that will never complete (the pump was reset
    // with this handler pending), so the next command of its kind starts afresh.
    virtual void reset() {}
};
