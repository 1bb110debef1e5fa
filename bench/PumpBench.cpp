// The command pump decoding a large stream of mixed server commands delivered in
// random chunks (seeded), beside memcpy of the same bytes. The stream runs through
// the room connection's data events via the socket test seam, into the registry's
// real handlers (the fixed-size commands, random payload bytes).

#include "RoomLoginReply.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "utils/Logger.h"

#include "runtime/core/Event.h"
#include "runtime/core/ManualClock.h"
#include "runtime/net/ByteArray.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iterator>
#include <random>
#include <vector>

namespace {

constexpr int kCommands = 200000;
constexpr unsigned kSeed = 20261217;
constexpr int kMaxChunkBytes = 65536;
// Command id and payload size of the fixed-size commands in the mix.
struct CommandShape
{
    int id;
    int payloadBytes;
};
constexpr CommandShape kMix[] = {
    {9999, 0}, // ping
    {41, 2},   // countdown
    {33, 10},  // bet result
    {38, 20},  // all bets, dropped
    {27, 24},  // bet and balance, dropped
    {44, 3},   // pause or go on, dropped
    {56, 0},   // re-deal
    {55, 0},   // no effect
};
constexpr int kMixSize = int(std::size(kMix));

struct Stream
{
    QByteArray bytes;
    std::vector<qsizetype> chunks;
};

const Stream& stream()
{
    static const Stream s = [] {
        Stream out;
        std::mt19937 rng(kSeed);
        std::uniform_int_distribution<int> kind(0, kMixSize - 1);
        std::uniform_int_distribution<int> byteValue(0, 255);
        rt::ByteArray b;
        for (int i = 0; i < kCommands; ++i) {
            const CommandShape& c = kMix[kind(rng)];
            b.writeShort(c.id);
            for (int j = 0; j < c.payloadBytes; ++j)
                b.writeByte(byteValue(rng));
        }
        out.bytes = b.data();
        std::uniform_int_distribution<qsizetype> chunk(1, kMaxChunkBytes);
        for (qsizetype at = 0; at < out.bytes.size();) {
            const qsizetype n = std::min(chunk(rng), out.bytes.size() - at);
            out.chunks.push_back(n);
            at += n;
        }
        return out;
    }();
    return s;
}

void setCounters(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * stream().bytes.size());
    // Seconds per command, printed with an SI prefix (n = nanoseconds).
    state.counters["time_per_cmd"] = benchmark::Counter(
        double(kCommands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PumpServerCommands(benchmark::State& state)
{
    const Stream& s = stream();
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    Logger::setSink([](const QString&) {});
    const double savedLevel = Logger::level;
    Logger::level = Logger::LEVEL_ERROR;
    CommandManager::initCommands();
    RoomSocketTool room;
    room.connectForTesting();
    room.login(QStringLiteral("bench"), QStringLiteral("bench"));
    room.socket()->feedForTesting(roomLoginReply());
    // A screen-like listener on every event the mix raises.
    int events = 0;
    for (const QString& type : {SocketEvent::COUNT_DOWN, SocketEvent::BET_RESULT, SocketEvent::REFAPAI})
        room.addEventListener(type, &room, [&events](rt::Event&) { ++events; });
    for (auto _ : state) {
        qsizetype at = 0;
        for (const qsizetype n : s.chunks) {
            room.socket()->feedForTesting(QByteArray::fromRawData(s.bytes.constData() + at, n));
            at += n;
        }
    }
    if (events == 0 || room.socket()->bytesAvailable() != 0 || !room.socket()->connected())
        state.SkipWithError("the pump did not decode the stream");
    setCounters(state);
    room.disconnectAndExit();
    Logger::level = savedLevel;
    Logger::setSink({});
}
BENCHMARK(BM_PumpServerCommands)->Unit(benchmark::kMillisecond);

void BM_PumpMemcpySameBytes(benchmark::State& state)
{
    const Stream& s = stream();
    std::vector<char> target(size_t(s.bytes.size()));
    for (auto _ : state) {
        qsizetype at = 0;
        for (const qsizetype n : s.chunks) {
            std::memcpy(target.data() + at, s.bytes.constData() + at, size_t(n));
            at += n;
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    setCounters(state);
}
BENCHMARK(BM_PumpMemcpySameBytes)->Unit(benchmark::kMillisecond);

} // namespace
