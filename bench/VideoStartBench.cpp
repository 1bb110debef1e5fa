// Time to the first video frame: NetConnection + NetStream -> Video from connect()
// to the first frame shown, beside `ffmpeg -probesize 32 -analyzeduration 0 -i URL
// -frames:v 1 -f null -`, which waits for nothing but the first key frame. Both
// wait for the stream's next key frame (one a second on the test stream), so the
// runs alternate after pauses of random length (fixed seed), which spreads them
// over the key-frame interval alike, and each side reports its median.
// Uses TAVRINO_RTMP_URL, or starts scripts/rtmp-server on a free port.

#include "BenchRtmpServer.h"

#include "runtime/display/Video.h"
#include "runtime/net/NetConnection.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/NetStream.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kRunTimeoutMs = 20000;
// Between runs: long enough for the server to let the previous player go, plus up to a
// key-frame interval at random.
constexpr int kPauseMs = 300;
constexpr int kJitterMs = 1000;
constexpr unsigned kSeed = 16;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds from connect() to the first frame on the display item; negative on failure.
double oursToFirstFrame(const QString& url)
{
    const qsizetype slash = url.lastIndexOf('/');
    rt::NetConnection connection;
    rt::Video video(640, 360);
    std::unique_ptr<rt::NetStream> stream;
    QObject context;
    QElapsedTimer clock;
    double firstMs = -1;
    connection.addEventListener(rt::NetConnection::NET_STATUS, &context, [&](rt::Event& e) {
        if (e.as<rt::NetStatusEvent>()->code() != rt::NetConnection::CONNECT_SUCCESS)
            return;
        stream = std::make_unique<rt::NetStream>(&connection);
        video.attachNetStream(stream.get());
        QObject::connect(stream.get(), &rt::NetStream::frameReady, &context, [&] {
            if (firstMs < 0)
                firstMs = double(clock.nsecsElapsed()) / 1e6;
        });
        stream->play(url.mid(slash + 1));
    });
    clock.start();
    connection.connect(url.left(slash));
    benchrtmp::runLoopUntil([&] { return firstMs >= 0; }, kRunTimeoutMs, 1);
    if (stream)
        stream->close();
    connection.close();
    return firstMs;
}

double ffmpegToFirstFrame(const QString& url)
{
    const qsizetype slash = url.lastIndexOf('/');
    const QString app = url.left(slash).section('/', 3);
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("ffmpeg"), {"-hide_banner",
                                       "-loglevel",
                                       "error",
                                       "-nostdin",
                                       "-probesize",
                                       "32",
                                       "-analyzeduration",
                                       "0",
                                       "-rtmp_app",
                                       app,
                                       "-rtmp_playpath",
                                       url.mid(slash + 1),
                                       "-rtmp_live",
                                       "live",
                                       "-i",
                                       url,
                                       "-frames:v",
                                       "1",
                                       "-f",
                                       "null",
                                       "-"});
    if (!p.waitForFinished(kRunTimeoutMs) || p.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_VideoFirstFrameVsFfmpeg(benchmark::State& state)
{
    benchrtmp::Server server;
    if (server.url.isEmpty()) {
        state.SkipWithError("no RTMP server: set TAVRINO_RTMP_URL or install nginx-rtmp and ffmpeg");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> ours, theirs;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> jitter(0, kJitterMs);
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            benchrtmp::runLoopFor(kPauseMs + jitter(random));
            if (const double ms = oursToFirstFrame(server.url); ms >= 0)
                ours.push_back(ms);
            benchrtmp::runLoopFor(kPauseMs + jitter(random));
            if (const double ms = ffmpegToFirstFrame(server.url); ms >= 0)
                theirs.push_back(ms);
        }
    }
    if (ours.empty() || theirs.empty()) {
        state.SkipWithError("no first frame");
        return;
    }
    const double a = median(ours);
    const double b = median(theirs);
    state.counters["ours_first_frame_ms"] = a;
    state.counters["ffmpeg_first_frame_ms"] = b;
    state.counters["ratio"] = a / b;
    std::printf("first frame: NetStream->Video median %.0f ms (%zu runs, %.0f..%.0f), "
                "ffmpeg -probesize 32 -analyzeduration 0 median %.0f ms (%zu runs, %.0f..%.0f): ratio %.2f\n",
                a, ours.size(), *std::min_element(ours.begin(), ours.end()),
                *std::max_element(ours.begin(), ours.end()), b, theirs.size(),
                *std::min_element(theirs.begin(), theirs.end()),
                *std::max_element(theirs.begin(), theirs.end()), a / b);
}
BENCHMARK(BM_VideoFirstFrameVsFfmpeg)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
