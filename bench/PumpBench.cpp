// The command pump decoding a large stream of mixed commands delivered in random
// chunks (seeded), beside memcpy of the same bytes. The stream runs through the
// room connection's data events via the socket test seam; the commands are small
// fixed-size handlers registered here (ids 100-103, payloads 0, 4, 10 and 24 bytes).

#include "commandhandler/BaseCommandHandler.h"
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
#include <random>
#include <vector>

namespace {

constexpr int kCommands = 200000;
constexpr unsigned kSeed = 20261217;
constexpr int kMaxChunkBytes = 65536;
constexpr int kFirstId = 100;
constexpr int kPayloadBytes[] = {0, 4, 10, 24};

// Reads its payload as the real handlers do (check first, then typed reads) and
// dispatches one event.
class BenchHandler : public BaseCommandHandler
{
public:
    explicit BenchHandler(int size) : size(size) {}
    bool handleCommand(BaseSocketTool& skt) override
    {
        GameSocket& s = *skt.socket();
        if (s.bytesAvailable() < size)
            return false;
        double sum = 0;
        int left = size;
        for (; left >= 4; left -= 4)
            sum += s.readInt();
        for (; left > 0; --left)
            sum += s.readByte();
        SocketEvent event(SocketEvent::COUNT_DOWN, sum);
        skt.dispatchEvent(event);
        return true;
    }
    int size;
};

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
        std::uniform_int_distribution<int> kind(0, 3);
        std::uniform_int_distribution<int> byteValue(0, 255);
        rt::ByteArray b;
        for (int i = 0; i < kCommands; ++i) {
            const int k = kind(rng);
            b.writeShort(kFirstId + k);
            for (int j = 0; j < kPayloadBytes[k]; ++j)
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

QByteArray loginReply()
{
    rt::ByteArray b;
    b.writeByte(1);
    const char* const fields[] = {"c", nullptr, "f", nullptr, nullptr, "R", "r"};
    for (const char* text : fields) {
        if (text) {
            b.writeShort(1);
            b.writeRaw(text);
        } else {
            b.writeInt(1000);
        }
    }
    b.writeBoolean(false);
    b.writeInt(0);
    b.writeFloat(0);
    b.writeShort(0); // an empty room data block: the default chips
    return b.data();
}

void setCounters(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * stream().bytes.size());
    // Seconds per command, printed with an SI prefix (n = nanoseconds).
    state.counters["time_per_cmd"] = benchmark::Counter(
        double(kCommands), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PumpMixedCommands(benchmark::State& state)
{
    const Stream& s = stream();
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    Logger::setSink([](const QString&) {});
    const double savedLevel = Logger::level;
    Logger::level = Logger::LEVEL_ERROR;
    CommandManager::clear();
    for (int k = 0; k < 4; ++k)
        CommandManager::registerCommandHandler(kFirstId + k, QStringLiteral("BENCH"),
                                               std::make_shared<BenchHandler>(kPayloadBytes[k]));
    RoomSocketTool room;
    room.connectForTesting();
    room.login(QStringLiteral("bench"), QStringLiteral("bench"));
    room.socket()->feedForTesting(loginReply());
    int events = 0;
    room.addEventListener(SocketEvent::COUNT_DOWN, &room, [&events](rt::Event&) { ++events; });
    for (auto _ : state) {
        qsizetype at = 0;
        for (const qsizetype n : s.chunks) {
            room.socket()->feedForTesting(QByteArray::fromRawData(s.bytes.constData() + at, n));
            at += n;
        }
    }
    if (events != kCommands * int(state.iterations()) || !room.socket()->connected())
        state.SkipWithError("the pump did not decode every command");
    setCounters(state);
    room.disconnectAndExit();
    CommandManager::clear();
    Logger::level = savedLevel;
    Logger::setSink({});
}
BENCHMARK(BM_PumpMixedCommands)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state)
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
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

} // namespace
