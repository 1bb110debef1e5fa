#include "CommandManager.h"

#include "BaseCommandHandler.h"
#include "net/BaseSocketTool.h"
#include "utils/Logger.h"

void CommandManager::initCommands()
{
    // The handler classes register here, in the protocol's table order.
}

void CommandManager::registerCommandHandler(int cmd, const QString& name, std::shared_ptr<BaseCommandHandler> handler)
{
    handler->CMD = cmd;
    handler->name = name;
    allHandler[cmd] = std::move(handler);
}

HandlerParam CommandManager::handleCommand(int cmd, BaseSocketTool& skt)
{
    BaseCommandHandler* handler = handlerFor(cmd);
    if (!handler) {
        Logger::error(QStringLiteral("未能识别的指令：") + QString::number(cmd));
        skt.disconnectAndExit();
        return HandlerParam(nullptr, false);
    }
    return HandlerParam(handler, handler->handleCommand(skt));
}

BaseCommandHandler* CommandManager::handlerFor(int cmd)
{
    const auto it = allHandler.find(cmd);
    return it == allHandler.end() ? nullptr : it->second.get();
}

void CommandManager::clear()
{
    allHandler.clear();
}
