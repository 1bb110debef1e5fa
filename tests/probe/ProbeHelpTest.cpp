// tavrino-probe --help, run as a process: the options of every command on stdout,
// exit code 0, and nothing of the command itself started.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Outcome of one child run. The defaults already describe a failed one, with -1 as the exit code
// when there is no normal exit.
struct ProbeRun
{
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

// A display-less environment: a command that opened a window would fail.
ProbeRun probe(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so the test's own process keeps its settings. The
    // platform variable goes too, since an inherited "offscreen" would let a window open without a
    // display.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAVRINO_PROBE_BIN), args);
    ProbeRun run;
    // Each wait is bounded at ten seconds, and the && skips the second wait when the program did
    // not start.
    run.finished = process.waitForStarted(10000) && process.waitForFinished(10000);
    if (!run.finished) {
        // The second wait lets the killed child be reaped before the QProcess is destroyed; the
        // output is still collected below.
        process.kill();
        process.waitForFinished(5000);
    }
    // An exit code means nothing after a crash or a kill, so those become -1. The tests assert
    // finished before they look at it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Each command with a word its usage must show.
const std::pair<const char*, const char*> kCommands[] = {
    {"table", "--hall HOST:PORT"}, {"login", "--user NAME"}, {"desk-config", "--desk LABEL"},
    {"video", "--seconds N"},      {"roads", "RESULTS"},     {"app", "--touchscreen"},
};

TEST(ProbeHelpTest, HelpListsEveryCommandsOptionsAndExitsZero)
{
    for (const char* help : {"--help", "-h"}) {
        const ProbeRun run = probe({help});
        ASSERT_TRUE(run.finished) << help;
        EXPECT_EQ(run.exitCode, 0) << help << run.err.toStdString();
        for (const auto& [command, option] : kCommands) {
            // The space after the name keeps a longer command that begins with the same letters
            // from matching.
            EXPECT_TRUE(run.out.contains(QStringLiteral("tavrino-probe %1 ").arg(command))) << command;
            EXPECT_TRUE(run.out.contains(QLatin1String(option))) << command;
        }
    }
}

TEST(ProbeHelpTest, ACommandsHelpShowsItsOwnOptionsAndRunsNothing)
{
    for (const auto& [command, option] : kCommands) {
        for (const QStringList& args : {QStringList{command, "--help"}, QStringList{command, "-h"}}) {
            const ProbeRun run = probe(args);
            const std::string name = args.join(' ').toStdString();
            ASSERT_TRUE(run.finished) << name << ": it ran the command instead";
            EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("tavrino-probe %1 ").arg(command))) << name;
            EXPECT_TRUE(run.out.contains(QLatin1String(option))) << name << run.out.toStdString();
        }
    }
    // The application neither starts nor opens its window.
    const ProbeRun app = probe({"app", "--window", "--control", "0", "--help"});
    ASSERT_TRUE(app.finished);
    EXPECT_EQ(app.exitCode, 0) << app.err.toStdString();
    EXPECT_FALSE(app.out.contains("listening")) << app.out.toStdString();
}

TEST(ProbeHelpTest, NoOrAnUnknownCommandIsAUsageError)
{
    for (const QStringList& args : {QStringList{}, QStringList{"nope"}}) {
        const ProbeRun run = probe(args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        // A usage error goes to stderr alone, leaving stdout empty for whoever pipes it.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("tavrino-probe app ")) << "the usage lists the commands";
    }
}

} // namespace
