// tavrino-tablesim: a local stand-in for the web service, the hall and the room.

#include "LogEscaper.h"
#include "Simulator.h"
#include "SimulatorOptions.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

// Parses the options, starts the simulator, prints its start-up text and runs the event loop until
// the application quits. Help exits with 0, rejected options with 2 and a failed start with 1. The
// application object comes first because the argument list and the event loop depend on it.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino-tablesim"));
    qSetMessagePattern(QStringLiteral("%{time hh:mm:ss.zzz} %{category}: %{message}"));
    tablesim::LogEscaper::install();

    QString error;
    bool help = false;
    const auto options = tablesim::SimulatorOptions::parse(app.arguments(), &error, &help);
    if (!options) {
        QTextStream(help ? stdout : stderr) << error << (help ? "" : "\n");
        return help ? 0 : 2;
    }
    if (!options->verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("tablesim.*.debug=false"));

    tablesim::Simulator simulator(*options);
    if (const QString startError = simulator.start(); !startError.isEmpty()) {
        QTextStream(stderr) << "tavrino-tablesim: " << startError << "\n";
        return 1;
    }
    QTextStream out(stdout);
    out << simulator.startupText();
    // exec() blocks, so buffered text must be pushed out before it.
    out.flush();
    return app.exec();
}
