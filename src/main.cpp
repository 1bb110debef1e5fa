// The tavrino executable.

#include "AppSettings.h"
#include "Param.h"
#include "utils/Logger.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/GuardedApplication.h"

int main(int argc, char** argv)
{
    rt::GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRINO_VERSION));
    rt::setErrorReporter([](const QString& message) { Logger::error(message); });

    AppSettings settings;
    settings.loadDefaultSources(QCoreApplication::arguments());
    settings.applyToParam();
    Param::CURRENT_VERSION = QCoreApplication::applicationVersion();

    Logger::debug(QStringLiteral("Tavrino ") + Param::CURRENT_VERSION + QStringLiteral(" on ") + Param::platform());
    Logger::debug(QStringLiteral("settings: ") + settings.describe());
    Logger::debug(QStringLiteral("start-up configuration: ") + Param::CONFIG_URL);
    // The screens arrive with the application shell; until then the program only reports its setup.
    return 0;
}
