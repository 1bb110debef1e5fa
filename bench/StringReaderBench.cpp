// SocketStringReader throughput: many wire strings split into random chunks,
// each chunk delivered as one data event, beside a plain memcpy of the same bytes.

#include "net/GameSocket.h"
#include "net/SocketStringReader.h"
#include "net/VrellByteArray.h"

#include "runtime/core/Event.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Feeds one fixed stream of strings through a socket's data event into SocketStringReader, and
// copies the same chunks with memcpy as a baseline. Both benchmarks share the workload, which is
// built on first use, before their timed loops.
constexpr int kStrings = 20000;
constexpr unsigned kSeed = 20261217;

struct Workload
{
    QByteArray bytes;
    std::vector<QByteArray> chunks;
};

const Workload& workload()
{
    static const Workload w = [] {
        Workload out;
        std::mt19937 rng(kSeed);
        std::uniform_int_distribution<int> len(0, 64);
        VrellByteArray buffer;
        // Each string is 0 to 64 copies of one letter plus two Chinese characters, so none is
        // empty; string 27 uses 'b'.
        for (int i = 0; i < kStrings; ++i)
            buffer.writeString(QString(len(rng), QChar(u'a' + i % 26)) + QString::fromUtf8("庄闲"));
        out.bytes = buffer.data();
        std::uniform_int_distribution<int> cut(1, 4096);
        for (qsizetype pos = 0; pos < out.bytes.size();) {
            // Clipped to what is left: with 100 bytes remaining, a draw of 4096 gives 100.
            const qsizetype n = std::min<qsizetype>(cut(rng), out.bytes.size() - pos);
            out.chunks.push_back(out.bytes.mid(pos, n));
            pos += n;
        }
        return out;
    }();
    return w;
}

void BM_SocketStringReader(benchmark::State& state)
{
    const Workload& w = workload();
    GameSocket socket;
    socket.setConnectedForTesting(true);
    QObject owner;
    SocketStringReader reader;
    int read = 0;
    socket.addEventListener(rt::Socket::SOCKET_DATA, &owner, [&](rt::Event&) {
        // One chunk may finish several strings, so read until an attempt fails. The reader lives
        // outside the listener and is replaced only after a success, so its state carries over to
        // the next chunk.
        for (;;) {
            reader.read(socket);
            if (!reader.success())
                break;
            benchmark::DoNotOptimize(reader.str().size());
            reader = SocketStringReader();
            ++read;
        }
    });
    for (auto _ : state) {
        read = 0;
        for (const QByteArray& chunk : w.chunks)
            socket.feedForTesting(chunk);
        // The stream ends with a complete string, so each pass must yield exactly 20000.
        if (read != kStrings)
            state.SkipWithError("lost strings");
    }
    state.SetBytesProcessed(state.iterations() * w.bytes.size());
    state.counters["strings"] = kStrings;
}
BENCHMARK(BM_SocketStringReader)->Unit(benchmark::kMicrosecond);

void BM_MemcpySameBytes(benchmark::State& state)
{
    const Workload& w = workload();
    std::vector<char> target(size_t(w.bytes.size()));
    for (auto _ : state) {
        size_t pos = 0;
        for (const QByteArray& chunk : w.chunks) {
            // The chunk sizes add up to the size of target, so the last copy stops exactly at its
            // end.
            std::memcpy(target.data() + pos, chunk.constData(), size_t(chunk.size()));
            pos += size_t(chunk.size());
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * w.bytes.size());
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
