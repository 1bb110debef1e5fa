/*
 * Turns exceptions that escape a callback into a message for a replaceable reporter, with
 * qCritical as the fallback while none is set.
 */
#include "ErrorGuard.h"

#include <QDebug>

#include <exception>

namespace rt {

namespace {
ErrorReporter& reporter()
{
    static ErrorReporter r;
    return r;
}
} // namespace

void setErrorReporter(ErrorReporter r)
{
    reporter() = std::move(r);
}

void reportUncaughtError(const QString& message)
{
    if (reporter())
        reporter()(message);
    else
        qCritical().noquote() << message;
}

bool guardCall(const char* where, const std::function<void()>& fn)
{
    // The reporter is called from the handlers, outside this try block, so it must not throw: its
    // exception would leave guardCall.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportUncaughtError(QStringLiteral("uncaught error in %1: %2").arg(QLatin1String(where), QString::fromUtf8(e.what())));
    } catch (...) {
        reportUncaughtError(QStringLiteral("uncaught error in %1").arg(QLatin1String(where)));
    }
    return false;
}

} // namespace rt
