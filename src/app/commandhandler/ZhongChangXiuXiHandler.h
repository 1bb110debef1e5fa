#pragma once
// Command 50: the intermission. Announces "timeOut" with TimeOutData.

#include "BaseCommandHandler.h"

class ZhongChangXiuXiHandler : public BaseCommandHandler
{
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.commandhandler::ZhongChangXiuXiHandler";

    bool handleCommand(BaseSocketTool& skt) override;
};
