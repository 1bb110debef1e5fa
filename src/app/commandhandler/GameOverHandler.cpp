#include "GameOverHandler.h"

#include "ApplicationServices.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"

namespace {
QString text(const QString& key)
{
    const ResourceUtil* texts = ResourceUtil::getInstance();
    return texts ? texts->getString(key) : QString();
}
} // namespace

bool GameOverHandler::handleCommand(BaseSocketTool&)
{
    const QString title = text(QStringLiteral("msg0"));
    const QString message = text(QStringLiteral("msg4"));
    if (ApplicationServices* app = ApplicationServices::instance())
        app->showExitMsg(title, message);
    else
        Logger::warn(QStringLiteral("gameover: no application to show the exit message"));
    return true;
}
