// The tavrino executable: the client in a window.

#include "Tavrino.h"
#include "TavrinoMain.h"
#include "utils/Logger.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/GuardedApplication.h"

// The application object comes first and the client after it, so the client is destroyed before
// the application.
int main(int argc, char** argv)
{
    rt::GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRINO_VERSION));
    // From here on, errors the guard reports go to Logger instead of qCritical.
    rt::setErrorReporter([](const QString& message) { Logger::error(message); });
    TavrinoMain client(QCoreApplication::arguments());
    client.start();
    return app.exec();
}
