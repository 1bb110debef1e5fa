/*
 * Supplies the default handling, which returns true at once without touching the socket tool.
 */
#include "BaseCommandHandler.h"

BaseCommandHandler::~BaseCommandHandler() = default;

bool BaseCommandHandler::handleCommand(BaseSocketTool&)
{
    return true;
}
