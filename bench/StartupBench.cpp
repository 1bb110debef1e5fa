// Start-up of the client as a user sees it: from starting the process to the
// loading screen's first painted frame, beside a bare Qt program that opens a
// window and paints one frame, and to the login screen taking input. The
// start-up configuration is served locally (the table simulator) in both client
// runs, as in use. Each run is a new process; headless (offscreen), so the
// figures hold without a display. The bare and client runs alternate, so a
// change in the machine's load reaches both alike; each reports its median.
// The login figure includes the loading screen's own wait (two 1000 ms ticks
// from the configuration's arrival, as on a device with a touch screen, which
// the client is told it has) and the 300 ms slide to the login screen.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr int kTimeoutMs = 30000;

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
    using namespace std::chrono;
    const double start =
        double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000;
    process.start(program, args);
    std::optional<double> at;
    while (!at && process.waitForReadyRead(kTimeoutMs)) {
        while (process.canReadLine()) {
            const QJsonObject o = QJsonDocument::fromJson(process.readLine()).object();
            if (o["type"].toString() == milestone)
                at = o["epochMs"].toDouble() - start;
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

Simulator& simulator()
{
    static Simulator sim;
    return sim;
}

QStringList clientArgs()
{
    return {"app", "--startup-report", "--touchscreen", "--web-host", simulator().webHost()};
}

struct Runs
{
    std::vector<double> ms;
    int missing = 0;

    void add(std::optional<double> t)
    {
        if (t)
            ms.push_back(*t);
        else
            ++missing;
    }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
};

void BM_StartupFirstFrame(benchmark::State& state)
{
    if (simulator().webHost().isEmpty()) {
        state.SkipWithError("the table simulator did not start");
        for (auto _ : state) {
        }
        return;
    }
    Runs bare, client;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            bare.add(timeTo("firstFrame", TAVRINO_BARE_WINDOW_BIN, {}));
            client.add(timeTo("firstFrame", TAVRINO_PROBE_BIN, clientArgs()));
        }
    }
    if (bare.missing || client.missing) {
        state.SkipWithError("a run reported no first frame");
        return;
    }
    state.counters["bare_ms"] = bare.median();
    state.counters["tavrino_ms"] = client.median();
    state.counters["ratio"] = client.median() / bare.median();
    std::printf("first frame: bare Qt median %.1f ms (%.1f..%.1f), tavrino median %.1f ms (%.1f..%.1f), "
                "%d runs each: ratio %.2f\n",
                bare.median(), bare.min(), bare.max(), client.median(), client.min(), client.max(), kRuns,
                client.median() / bare.median());
}

void BM_StartupLoginInteractive(benchmark::State& state)
{
    if (simulator().webHost().isEmpty()) {
        state.SkipWithError("the table simulator did not start");
        for (auto _ : state) {
        }
        return;
    }
    Runs login;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i)
            login.add(timeTo("loginInteractive", TAVRINO_PROBE_BIN, clientArgs()));
    }
    if (login.missing) {
        state.SkipWithError("a run never reached the login screen");
        return;
    }
    state.counters["login_ms"] = login.median();
    std::printf("login screen interactive: tavrino median %.1f ms (%.1f..%.1f), %d runs\n", login.median(),
                login.min(), login.max(), kRuns);
}

} // namespace

BENCHMARK(BM_StartupFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupLoginInteractive)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
