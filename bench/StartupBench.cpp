// Start-up of the client as a user sees it: from starting the process to the
// loading screen's first painted frame, and to the login screen taking input
// with the start-up configuration served locally (the table simulator), beside a
// bare Qt program that opens a window and paints one frame. Each run is a new
// process; headless (offscreen), so the figures hold without a display.
// The login figure includes the loading screen's own wait of two 1000 ms ticks.

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kRuns = 10;
constexpr int kTimeoutMs = 30000;
constexpr double kMsPerSecond = 1000;

// Runs program until it reports the milestone ("firstFrame", "loginInteractive");
// the time from just before the start, or nothing when it never came.
std::optional<double> timeTo(const QString& milestone, const QString& program, const QStringList& args)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    process.setProcessEnvironment(env);
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    process.start(program, args);
    std::optional<double> at;
    while (!at && process.waitForReadyRead(kTimeoutMs)) {
        while (process.canReadLine()) {
            const QJsonObject o = QJsonDocument::fromJson(process.readLine()).object();
            if (o["type"].toString() == milestone)
                at = o["epochMs"].toDouble() - double(start);
        }
    }
    process.kill();
    process.waitForFinished(kTimeoutMs);
    return at;
}

// The table simulator for the start-up configuration, shared by the runs.
class Simulator
{
public:
    Simulator()
    {
        m_process.start(TAVRINO_TABLESIM_BIN, {"--http-port", "0", "--hall-port", "0", "--room-port", "0"});
        QByteArray banner;
        static const QRegularExpression web(R"(start-up config\s+(http://127\.0\.0\.1:\d+))");
        while (m_process.waitForReadyRead(5000)) {
            banner += m_process.readAllStandardOutput();
            if (const auto match = web.match(QString::fromUtf8(banner)); match.hasMatch()) {
                m_web = match.captured(1);
                break;
            }
        }
    }
    ~Simulator()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    const QString& webHost() const { return m_web; }

private:
    QProcess m_process;
    QString m_web;
};

void report(benchmark::State& state, const char* what, std::optional<double> ms)
{
    if (!ms) {
        state.SkipWithError((QStringLiteral("no ") + what + " reported").toUtf8().constData());
        return;
    }
    state.SetIterationTime(*ms / kMsPerSecond);
}

void BM_StartupBareQtFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
        report(state, "first frame", timeTo("firstFrame", TAVRINO_BARE_WINDOW_BIN, {}));
}

void BM_StartupTavrinoFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
        report(state, "first frame", timeTo("firstFrame", TAVRINO_PROBE_BIN, {"app", "--startup-report"}));
}

void BM_StartupTavrinoLoginInteractive(benchmark::State& state)
{
    static Simulator sim;
    if (sim.webHost().isEmpty()) {
        state.SkipWithError("the table simulator did not start");
        return;
    }
    for (auto _ : state)
        report(state, "login screen",
               timeTo("loginInteractive", TAVRINO_PROBE_BIN,
                      {"app", "--startup-report", "--web-host", sim.webHost()}));
}

} // namespace

BENCHMARK(BM_StartupBareQtFirstFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTavrinoFirstFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTavrinoLoginInteractive)
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);
