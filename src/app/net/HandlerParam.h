#pragma once
// The result of one dispatch by the command registry: the handler that ran (null
// when none is registered) and whether it consumed its command.

#include <memory>

class BaseCommandHandler;

class HandlerParam
{
public:
    HandlerParam(std::shared_ptr<BaseCommandHandler> cmdHandler, bool sucess)
        : cmdHandler(std::move(cmdHandler)), sucess(sucess)
    {
    }

    // Shared, so a pending handler outlives a refill of the registry.
    std::shared_ptr<BaseCommandHandler> cmdHandler;
    bool sucess;
};
