#pragma once
// The command registry: one handler object per server command id. initCommands
// makes fresh handler instances each time the game screen starts its connections.
// The registry is used through its static operations; getInstance gives the one
// object of the class, which holds nothing.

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
    static void registerCommandHandler(int cmd, const QString& name,
                                       std::shared_ptr<BaseCommandHandler> handler);
    // Runs the handler of cmd once. An id without a handler logs an error and ends
    // the room connection; the result then has no handler and sucess false.
    static HandlerParam handleCommand(int cmd, BaseSocketTool& skt);
    // The registered handler of cmd, or null.
    static std::shared_ptr<BaseCommandHandler> handlerFor(int cmd);
    // Drops every handler (tests).
    static void clear();

    // The single instance, made on first use.
    static CommandManager& getInstance();
    // Throws std::logic_error("充分实例化单例类") once the single instance exists.
    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

private:
    static inline std::map<int, std::shared_ptr<BaseCommandHandler>> allHandler;
    static inline CommandManager* instance = nullptr;
};
