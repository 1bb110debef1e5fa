// tavrino-probe: runs the client's layers headless and prints what they report.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "utils/Logger.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/GuardedApplication.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
const std::pair<const char*, std::function<int(const QStringList&)>> kCommands[] = {
    {"table", runTable}, {"login", runLogin}, {"desk-config", runDeskConfig},
    {"video", runVideo}, {"roads", runRoads}, {"app", runApp},
};
} // namespace

int main(int argc, char** argv)
{
    const bool appCommand = argc > 1 && qstrcmp(argv[1], "app") == 0;
    // Headless, unless the application is asked to show its window.
    const bool window = appCommand && std::any_of(argv + 2, argv + argc,
                                                  [](const char* a) { return qstrcmp(a, "--window") == 0; });
    if (!window && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The app command's device platform ("--platform IOS") is not Qt's platform plugin option of
    // the same name: Qt must not see it.
    std::vector<char*> qtArgv(argv, argv + argc);
    QStringList devicePlatform;
    if (appCommand) {
        for (auto it = qtArgv.begin() + 2; it != qtArgv.end() && it + 1 != qtArgv.end();) {
            if (qstrcmp(*it, "--platform") != 0) {
                ++it;
                continue;
            }
            devicePlatform = {QStringLiteral("--platform"), QString::fromLocal8Bit(*(it + 1))};
            it = qtArgv.erase(it, it + 2);
        }
    }
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    rt::GuardedApplication app(qtArgc, qtArgv.data());
    rt::setErrorReporter([](const QString& message) { Logger::error(message); });
    const QStringList args = QCoreApplication::arguments().mid(1) + devicePlatform;
    if (!args.isEmpty()) {
        for (const auto& [name, run] : kCommands) {
            if (args.first() == QLatin1String(name))
                return run(args.mid(1));
        }
    }
    return probe::usage(
        QStringLiteral("usage: tavrino-probe table|login|desk-config|video|roads|app [options]"));
}
