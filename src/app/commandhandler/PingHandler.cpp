/*
 * Logs the answer and reports it consumed without touching the socket.
 */
#include "PingHandler.h"

#include "utils/Logger.h"

bool PingHandler::handleCommand(BaseSocketTool&)
{
    Logger::debug(QStringLiteral("Ping response"));
    return true;
}
