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
    std::shared_ptr<BaseCommandHandler> handler = handlerFor(cmd);
    if (!handler) {
        Logger::error(QStringLiteral("未能识别的指令：") + QString::number(cmd));
        skt.disconnectAndExit();
        return HandlerParam(nullptr, false);
    }
    const bool consumed = handler->handleCommand(skt);
    return HandlerParam(std::move(handler), consumed);
}

std::shared_ptr<BaseCommandHandler> CommandManager::handlerFor(int cmd)
{
    const auto it = allHandler.find(cmd);
    return it == allHandler.end() ? nullptr : it->second;
}

void CommandManager::clear()
{
    allHandler.clear();
}
