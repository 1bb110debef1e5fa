#pragma once
// The result of one dispatch by the command registry: the handler that ran (null
// when none is registered) and whether it consumed its command.

class BaseCommandHandler;

class HandlerParam
{
public:
    HandlerParam(BaseCommandHandler* cmdHandler, bool sucess) : cmdHandler(cmdHandler), sucess(sucess) {}

    BaseCommandHandler* cmdHandler;
    bool sucess;
};
