#pragma once
// The command registry: one handler object per server command id. initCommands
// makes fresh handler instances each time the game screen starts its connections.

#include "net/HandlerParam.h"

#include <QString>

#include <map>
#include <memory>

class BaseCommandHandler;
class BaseSocketTool;

class CommandManager
{
public:
    // Registers a new instance of every handler class.
    static void initCommands();
    static void registerCommandHandler(int cmd, const QString& name, std::shared_ptr<BaseCommandHandler> handler);
    // Runs the handler of cmd once. An id without a handler logs an error and ends
    // the room connection; the result then has no handler and sucess false.
    static HandlerParam handleCommand(int cmd, BaseSocketTool& skt);
    // The registered handler of cmd, or null.
    static std::shared_ptr<BaseCommandHandler> handlerFor(int cmd);
    // Drops every handler (tests).
    static void clear();

    CommandManager() = delete;

private:
    static inline std::map<int, std::shared_ptr<BaseCommandHandler>> allHandler;
};
