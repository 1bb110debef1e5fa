/*
 * Shows the exit message through the application object and reads nothing from the socket. It
 * reports the command as consumed even when no application exists, so the command is not run
 * again.
 */
#include "GameOverHandler.h"

#include "ApplicationServices.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"

bool GameOverHandler::handleCommand(BaseSocketTool&)
{
    const QString title = ResourceUtil::text(QStringLiteral("msg0"));
    const QString message = ResourceUtil::text(QStringLiteral("msg4"));
    if (ApplicationServices* app = ApplicationServices::instance())
        app->showExitMsg(title, message);
    else
        Logger::warn(QStringLiteral("gameover: no application to show the exit message"));
    return true;
}
