// CPU time per displayed frame: NetStream -> Video (decode, convert, paint) beside
// `ffmpeg -i URL -f null -` decoding the same live stream for the same time.
// Uses TAVRINO_RTMP_URL, or starts scripts/rtmp-server on a free port; skips
// with a message when neither works.

#include "BenchRtmpServer.h"

#include "runtime/display/Video.h"
#include "runtime/net/NetConnection.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/NetStream.h"

#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kWindowMs = 8000;
constexpr int kWarmUpMs = 1500;
constexpr int kStartTimeoutMs = benchrtmp::kStartTimeoutMs;
// A double, so a window that is not a whole number of seconds keeps its fraction: 8000 ms gives 8,
// and 8500 would give 8.5.
constexpr double kMsPerSecond = 1000;

// Adds user and system time, since kernel work such as socket reads costs CPU too. RUSAGE_SELF
// covers all threads of this process; RUSAGE_CHILDREN covers only children that have ended and
// been waited for.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

using benchrtmp::runLoopFor;
using benchrtmp::runLoopUntil;
using benchrtmp::Server;

struct Measure
{
    double cpuSeconds = 0;
    qint64 frames = 0;
    // Without frames the result is 0 instead of a division by zero; 0.5 s over 200 frames gives
    // 2.5 ms.
    double perFrameMs() const { return frames ? cpuSeconds * kMsPerSecond / double(frames) : 0; }
};

Measure measureOurs(const QString& url)
{
    const qsizetype slash = url.lastIndexOf('/');
    rt::NetConnection connection;
    rt::Video video(640, 360);
    QImage screen(640, 360, QImage::Format_RGB32);
    // Declared after the connection so that it is destroyed before it. context comes later still
    // and goes first, which cuts the frame handler off before the objects it paints with
    // disappear.
    std::unique_ptr<rt::NetStream> stream;
    QObject context;
    connection.addEventListener(rt::NetConnection::NET_STATUS, &context, [&](rt::Event& e) {
        // The stream can only be made on an accepted connection. On any other status nothing
        // plays, the wait for a first frame times out and the zero Measure is returned.
        if (e.as<rt::NetStatusEvent>()->code() != rt::NetConnection::CONNECT_SUCCESS)
            return;
        stream = std::make_unique<rt::NetStream>(&connection);
        video.attachNetStream(stream.get());
        // Display every delivered frame, as the scene would.
        QObject::connect(stream.get(), &rt::NetStream::frameReady, &context, [&] {
            QPainter painter(&screen);
            video.paint(&painter, nullptr, nullptr);
        });
        stream->play(url.mid(slash + 1));
    });
    connection.connect(url.left(slash));
    Measure m;
    if (!runLoopUntil([&] { return video.framesShown() > 0; }, kStartTimeoutMs))
        return m;
    runLoopFor(kWarmUpMs);
    // Both counters are read after the warm-up and again after the window, so connecting and the
    // first decoding stay out of the difference.
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    const quint64 frames0 = video.framesShown();
    runLoopFor(kWindowMs);
    m.cpuSeconds = cpuSeconds(RUSAGE_SELF) - cpu0;
    m.frames = qint64(video.framesShown() - frames0);
    if (stream)
        stream->close();
    connection.close();
    return m;
}

Measure measureFfmpeg(const QString& url)
{
    QProcess p;
    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} +
                                          benchrtmp::ffmpegInput(url) +
                                          QStringList{"-t", QString::number(kWindowMs / kMsPerSecond),
                                                      "-progress", "pipe:1", "-f", "null", "-"});
    Measure m;
    if (!p.waitForFinished(kWindowMs + kStartTimeoutMs))
        return m;
    // Must follow waitForFinished: until the process is reaped, its time is missing from
    // RUSAGE_CHILDREN.
    m.cpuSeconds = cpuSeconds(RUSAGE_CHILDREN) - cpu0;
    // ffmpeg repeats its progress block while it runs, so later frame= lines overwrite earlier
    // ones and the final total remains.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame="))
            m.frames = line.mid(6).trimmed().toLongLong();
    }
    return m;
}

void BM_VideoCpuPerFrameVsFfmpeg(benchmark::State& state)
{
    Server server;
    if (server.url.isEmpty()) {
        state.SkipWithError("no RTMP server: set TAVRINO_RTMP_URL or install nginx-rtmp and ffmpeg");
        for (auto _ : state) {
        }
        return;
    }
    Measure ours, theirs;
    for (auto _ : state) {
        ours = measureOurs(server.url);
        theirs = measureFfmpeg(server.url);
    }
    // A failed measurement has zero frames, and its perFrameMs() of 0 would make the ratio
    // meaningless.
    if (!ours.frames || !theirs.frames) {
        state.SkipWithError("no frames decoded");
        return;
    }
    // Above 1 means more CPU per frame here than in ffmpeg: 2.0 ms against 1.6 ms gives 1.25.
    const double ratio = ours.perFrameMs() / theirs.perFrameMs();
    state.counters["ours_cpu_ms_per_frame"] = ours.perFrameMs();
    state.counters["ffmpeg_cpu_ms_per_frame"] = theirs.perFrameMs();
    state.counters["ours_frames"] = double(ours.frames);
    state.counters["ffmpeg_frames"] = double(theirs.frames);
    state.counters["ratio"] = ratio;
    std::printf(
        "NetStream->Video %.3f ms CPU/frame (%lld frames), ffmpeg -f null %.3f ms CPU/frame (%lld frames): "
        "ratio %.2f\n",
        ours.perFrameMs(), static_cast<long long>(ours.frames), theirs.perFrameMs(),
        static_cast<long long>(theirs.frames), ratio);
}
// One iteration already takes two play windows, mostly spent waiting, hence the fixed count and
// wall-clock time.
BENCHMARK(BM_VideoCpuPerFrameVsFfmpeg)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
