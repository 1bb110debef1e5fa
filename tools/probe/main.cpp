// tavrino-probe: runs the client's layers headless and prints what they report.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "utils/Logger.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/GuardedApplication.h"

#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
struct Command
{
    const char* name;
    int (*run)(const QStringList& args);
    QString (*usage)();
};
const Command kCommands[] = {
    {"table", runTable, tableUsage},
    {"login", runLogin, loginUsage},
    {"desk-config", runDeskConfig, deskConfigUsage},
    {"video", runVideo, videoUsage},
    {"roads", runRoads, roadsUsage},
    {"app", runApp, appUsage},
};

const Command* commandNamed(const char* name)
{
    for (const Command& command : kCommands)
        if (qstrcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

bool isHelp(const char* arg)
{
    return qstrcmp(arg, "--help") == 0 || qstrcmp(arg, "-h") == 0;
}

QString fullUsage()
{
    QString text =
        QStringLiteral("usage: tavrino-probe COMMAND [options]   (tavrino-probe COMMAND --help)\n");
    for (const Command& command : kCommands)
        text += QLatin1Char('\n') + command.usage() + QLatin1Char('\n');
    return text;
}

// The help asked for, on stdout; nothing of the application is started.
int printHelp(const QString& text)
{
    QTextStream(stdout) << text << (text.endsWith(QLatin1Char('\n')) ? "" : "\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Help before anything else: `app --help --window` must not need a display.
    if (argc > 1 && isHelp(argv[1]))
        return printHelp(fullUsage());
    if (const Command* command = argc > 1 ? commandNamed(argv[1]) : nullptr;
        command && std::any_of(argv + 2, argv + argc, isHelp))
        return printHelp(command->usage());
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
        if (const Command* command = commandNamed(args.first().toLocal8Bit().constData()))
            return command->run(args.mid(1));
    }
    return probe::usage(fullUsage());
}
