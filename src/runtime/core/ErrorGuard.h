#pragma once
// The uncaught-error guard: no exception crosses the event loop. Every entry from
// the loop into the system's code (timers, socket data, HTTP replies, video status,
// Qt event delivery) runs through guardCall, which reports an escaping exception
// at error level and carries on.

#include <QString>

#include <functional>

namespace rt {

using ErrorReporter = std::function<void(const QString& message)>;

// The program routes reports to its logger; the default writes to qCritical.
void setErrorReporter(ErrorReporter reporter);
void reportUncaughtError(const QString& message);

// Runs fn; an exception is reported with where and swallowed. Returns false if one escaped.
bool guardCall(const char* where, const std::function<void()>& fn);

} // namespace rt
