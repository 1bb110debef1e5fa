#pragma once
// The base of every registered server-command handler: the id and name it was
// registered under. The base consumes a command without payload.

#include "ICommandHandler.h"

#include <QString>

#include <limits>

class BaseCommandHandler : public ICommandHandler
{
public:
    ~BaseCommandHandler() override;

    double CMD = std::numeric_limits<double>::quiet_NaN();
    QString name;

    bool handleCommand(BaseSocketTool& skt) override;
    // Drops the progress of a command that will never complete (the pump was reset
    // with this handler pending), so the next command of its kind starts afresh.
    virtual void reset() {}
};
