// The whole client at a simulator table with its video playing, run headless
// under its driver (tavrino-probe app), beside ffmpeg on the same stream:
// - time from the tap on the table to the first video frame on screen, beside
//   `ffmpeg -probesize 32 -analyzeduration 0 -i URL -frames:v 1 -f null -`;
// - CPU time per displayed frame and resident memory over a window of play,
//   beside ffmpeg decoding the stream and converting it to RGB for as long
//   (there is no display here for ffplay).
// The table's stream is the RTMP test server's on-demand one; a background
// player keeps its publisher up, so no run waits for the publisher to start.

#include "BenchRtmpServer.h"

#include "support/DrivenApp.h"
#include "support/TableSimProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kEnterRuns = 5;
constexpr int kWindowMs = 10000;
constexpr int kWarmUpMs = 2000;
constexpr int kRunTimeoutMs = 30000;
constexpr int kPauseMs = 500;
constexpr int kPollMs = 200;
constexpr int kJitterMs = 1000;
constexpr unsigned kSeed = 16;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// user + system CPU seconds of a running process.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return 0;
    return double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// A field of /proc/PID/status in MiB (VmRSS, VmHWM).
double statusMiB(qint64 pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() * 1024 /
                   kBytesPerMiB;
    return 0;
}

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double framesShown(DrivenApp& app)
{
    return DrivenApp::item(app.state(), QStringLiteral("picture"))["framesShown"].toDouble();
}

struct Figures
{
    std::vector<double> enterMs;
    std::vector<double> ffmpegFirstMs;
    double cpuMsPerFrame = 0;
    double frames = 0;
    double rssMiB = 0;
    double peakRssMiB = 0;
    double ffmpegCpuMsPerFrame = 0;
    double ffmpegFrames = 0;
    double ffmpegPeakRssMiB = 0;
};

bool runClient(const QString& webHost, Figures& out, std::mt19937& random)
{
    DrivenApp app;
    DrivenApp::Options options;
    options.webHost = webHost;
    options.extra = QStringList{"--languages", "en-US"};
    if (!app.start(options) || !app.waitForScreen(QStringLiteral("LoginView")))
        return false;
    app.type(QStringLiteral("name_txt"), QStringLiteral("player1"));
    app.type(QStringLiteral("pass_txt"), QStringLiteral("secret1"));
    app.tap(QStringLiteral("okButton"));
    if (!app.waitForScreen(QStringLiteral("DeskListView")))
        return false;
    std::uniform_int_distribution<int> jitter(0, kJitterMs);
    for (int i = 0; i < kEnterRuns; ++i) {
        benchrtmp::runLoopFor(kPauseMs + jitter(random));
        QElapsedTimer clock;
        clock.start();
        app.tap(QStringLiteral("tileA"));
        const bool shown = app.waitFor(
            [](const QJsonObject& s) {
                return DrivenApp::item(s, QStringLiteral("picture"))["framesShown"].toDouble() >= 1;
            },
            kRunTimeoutMs);
        if (!shown) {
            std::fprintf(stderr, "no frame on visit %d: %s\n", i, qPrintable(app.log().right(3000)));
            return false;
        }
        out.enterMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (i + 1 == kEnterRuns)
            break; // the last visit stays for the play window
        // Out once the table is entered (the busy dialog of the way in takes BACK).
        app.waitFor([](const QJsonObject& s) {
            return DrivenApp::popups(s).isEmpty() &&
                   !DrivenApp::item(s, QStringLiteral("round_txt"))["text"].toString().isEmpty();
        });
        app.key(QStringLiteral("back"));
        app.waitFor([](const QJsonObject& s) {
            return DrivenApp::item(s, QStringLiteral("selectDesk_btn"))["visible"].toBool();
        });
        app.tap(QStringLiteral("selectDesk_btn"));
        if (!app.waitForScreen(QStringLiteral("DeskListView"))) {
            std::fprintf(stderr, "not back at the table list: %s\n", qPrintable(app.log().right(3000)));
            return false;
        }
    }
    benchrtmp::runLoopFor(kWarmUpMs);
    const qint64 pid = app.processId();
    std::fprintf(stderr, "measuring the client (pid %lld) for %d s\n", static_cast<long long>(pid),
                 kWindowMs / 1000);
    const double cpu0 = processCpuSeconds(pid);
    const double frames0 = framesShown(app);
    benchrtmp::runLoopFor(kWindowMs);
    const double cpu = processCpuSeconds(pid) - cpu0;
    out.frames = framesShown(app) - frames0;
    out.cpuMsPerFrame = out.frames > 0 ? cpu * 1000 / out.frames : 0;
    out.rssMiB = statusMiB(pid, "VmRSS:");
    out.peakRssMiB = statusMiB(pid, "VmHWM:");
    app.quit();
    return out.frames > 0;
}

void runFfmpeg(const QString& url, Figures& out, std::mt19937& random)
{
    std::uniform_int_distribution<int> jitter(0, kJitterMs);
    for (int i = 0; i < kEnterRuns; ++i) {
        benchrtmp::runLoopFor(kPauseMs + jitter(random));
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin",
                                                      "-probesize", "32", "-analyzeduration", "0"} +
                                              benchrtmp::ffmpegInput(url) +
                                              QStringList{"-frames:v", "1", "-f", "null", "-"});
        if (p.waitForFinished(kRunTimeoutMs) && p.exitCode() == 0)
            out.ffmpegFirstMs.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Decoding and converting to RGB for the same window.
    QProcess p;
    const double cpu0 = childCpuSeconds();
    p.start(QStringLiteral("ffmpeg"),
            QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} + benchrtmp::ffmpegInput(url) +
                QStringList{"-t", QString::number(kWindowMs / 1000.0), "-progress", "pipe:1", "-pix_fmt",
                            "bgra", "-f", "rawvideo", "-y", "/dev/null"});
    // Its peak resident memory, read while it runs (the children's rusage would count the client too).
    QElapsedTimer running;
    running.start();
    while (p.state() != QProcess::NotRunning && running.elapsed() < kWindowMs + kRunTimeoutMs) {
        out.ffmpegPeakRssMiB = std::max(out.ffmpegPeakRssMiB, statusMiB(p.processId(), "VmHWM:"));
        benchrtmp::runLoopFor(kPollMs);
    }
    if (p.state() != QProcess::NotRunning && !p.waitForFinished(kRunTimeoutMs))
        return;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("frame="))
            out.ffmpegFrames = line.mid(6).trimmed().toDouble();
    const double cpu = childCpuSeconds() - cpu0;
    out.ffmpegCpuMsPerFrame = out.ffmpegFrames > 0 ? cpu * 1000 / out.ffmpegFrames : 0;
}

void BM_ClientVideoAtATable(benchmark::State& state)
{
    benchrtmp::Server server;
    if (server.port.isEmpty()) {
        state.SkipWithError(
            "needs a private RTMP server (scripts/rtmp-server): TAVRINO_RTMP_URL is not used here");
        for (auto _ : state) {
        }
        return;
    }
    TableSimProcess sim;
    TableSimProcess::Options simOptions;
    simOptions.rtmpPort = quint16(server.port.toUInt());
    simOptions.speed = 1;
    simOptions.verbose = false;
    if (!sim.start(simOptions)) {
        state.SkipWithError("the table simulator did not start");
        for (auto _ : state) {
        }
        return;
    }
    // The first choice of table A: line 1, low quality, camera 1. A background player keeps its
    // publisher up.
    const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live/A-1-lq-1").arg(server.port);
    QProcess keeper;
    keeper.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} +
                                               benchrtmp::ffmpegInput(url) + QStringList{"-f", "null", "-"});
    benchrtmp::runLoopFor(3000);
    Figures f;
    std::mt19937 random(kSeed);
    for (auto _ : state) {
        if (!runClient(sim.webHost(), f, random)) {
            state.SkipWithError("the client did not show the table's video");
            break;
        }
        runFfmpeg(url, f, random);
    }
    keeper.kill();
    keeper.waitForFinished();
    const double enter = median(f.enterMs);
    const double reference = median(f.ffmpegFirstMs);
    state.counters["enter_to_first_frame_ms"] = enter;
    state.counters["ffmpeg_first_frame_ms"] = reference;
    state.counters["client_cpu_ms_per_frame"] = f.cpuMsPerFrame;
    state.counters["ffmpeg_rgb_cpu_ms_per_frame"] = f.ffmpegCpuMsPerFrame;
    state.counters["client_rss_mib"] = f.rssMiB;
    state.counters["client_peak_rss_mib"] = f.peakRssMiB;
    state.counters["ffmpeg_peak_rss_mib"] = f.ffmpegPeakRssMiB;
    std::printf("client at a table: first frame %.0f ms after the tap (median of %zu), ffmpeg -probesize 32 "
                "-analyzeduration 0 %.0f ms (median of %zu): ratio %.2f\n",
                enter, f.enterMs.size(), reference, f.ffmpegFirstMs.size(),
                reference > 0 ? enter / reference : 0);
    std::printf("client at a table: %.3f ms CPU per displayed frame (%.0f frames in %d s), resident %.1f MiB "
                "(peak %.1f); ffmpeg to RGB %.3f ms CPU per frame (%.0f frames), peak resident %.1f MiB: "
                "CPU ratio %.2f\n",
                f.cpuMsPerFrame, f.frames, kWindowMs / 1000, f.rssMiB, f.peakRssMiB, f.ffmpegCpuMsPerFrame,
                f.ffmpegFrames, f.ffmpegPeakRssMiB,
                f.ffmpegCpuMsPerFrame > 0 ? f.cpuMsPerFrame / f.ffmpegCpuMsPerFrame : 0);
}
BENCHMARK(BM_ClientVideoAtATable)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
