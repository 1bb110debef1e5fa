// From playSound to the sound's first sample leaving for the device: the table's
// short sounds (a chip tap, a countdown tick, a spoken card) played through the
// sound service as the table plays them, on a real audio server (a private
// PulseAudio with a null sink as its speaker), until the output has handed the
// sound's first sample to the server. Each play is timed on its own, a few tenths
// of a second apart as at a table, or after a silence long enough for the output
// to have corked its stream; median and 90th percentile are the counters
// "median_ms" and "p90_ms". Needs pulseaudio (scripts/install-deps).

#include "sound/SoundFactory.h"

#include "runtime/media/Sound.h"
#include "runtime/media/SoundOutput.h"
#include "runtime/media/SoundThread.h"

#include "support/PulseServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWaitMs = 2000;
const QStringList kNames = {"button", "dindin", "p_5", "b_3", "w2"};

std::atomic<qint64> g_firstSampleNs{0};

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// silenceMs: untimed pause before each play; 0 for a few tenths of a second.
void BM_PlaySoundToFirstSample(benchmark::State& state, int silenceMs)
{
    if (!PulseServer::installed()) {
        state.SkipWithError("pulseaudio is not installed");
        return;
    }
    PulseServer pulse;
    QString error;
    if (!pulse.start(&error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    pulse.exportAddress();
    // The recording stands for the speaker: a null sink that nobody listens to soon
    // stops asking for samples.
    if (!pulse.startRecording(&error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    rt::SoundThread::shutdown();
    // The mixer's clock is the steady clock too.
    rt::SoundOutput::setFirstSampleHook([](quint64, qint64) { g_firstSampleNs = nowNs(); });
    SoundFactory::reset();
    SoundFactory::soundlang = QStringLiteral("zh");
    for (const QString& name : kNames)
        SoundFactory::getSound(SoundFactory::soundlang, name);
    QDeadlineTimer loading(10000);
    while (!std::all_of(kNames.begin(), kNames.end(), [](const QString& n) {
        return SoundFactory::getSound(SoundFactory::soundlang, n)->isLoaded();
    })) {
        if (loading.hasExpired()) {
            state.SkipWithError("the sounds did not load");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    std::vector<double> ms;
    int played = 0;
    for (auto _ : state) {
        g_firstSampleNs = 0;
        const qint64 start = nowNs();
        SoundFactory::playSound(kNames[played++ % kNames.size()]);
        QDeadlineTimer deadline(kWaitMs);
        while (g_firstSampleNs == 0 && !deadline.hasExpired())
            QThread::usleep(100);
        if (g_firstSampleNs == 0) {
            state.SkipWithError("no sample went out");
            break;
        }
        const double seconds = double(g_firstSampleNs - start) / 1e9;
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
        // Untimed: the next sound comes a few tenths of a second later, as at a table.
        QDeadlineTimer gap(silenceMs ? silenceMs : 200 + played % 3 * 100);
        while (!gap.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    rt::SoundOutput::setFirstSampleHook({});
    SoundFactory::reset();
    rt::SoundThread::shutdown();
    qunsetenv("PULSE_SERVER");
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
}

BENCHMARK_CAPTURE(BM_PlaySoundToFirstSample, at_a_table, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_PlaySoundToFirstSample, after_5s_of_silence, 5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

} // namespace
