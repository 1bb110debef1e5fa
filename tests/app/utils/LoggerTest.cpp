#include "utils/Logger.h"
#include "utils/LoggerOutput.h"

#include "runtime/core/ManualClock.h"

#include "support/LogCapture.h"
#include "vos/Stake.h"

#include <QCoreApplication>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <latch>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

struct LevelGuard
{
    ~LevelGuard()
    {
        Logger::level = Logger::LEVEL_DEBUG;
        Logger::show_in_console = true;
    }
};

TEST(Logger, LineFormat)
{
    LogCapture log;
    Logger::debug("x");
    Logger::error("y", "com.zorvane.vrell.net::ConfigLoader");
    Logger::warn(QString());
    EXPECT_EQ(log.lines, (QStringList{"[debug]-[x]", "[error]-[y]-{com.zorvane.vrell.net::ConfigLoader}",
                                      "[warn]-[null]"}));
}

TEST(Logger, LevelFilter)
{
    LevelGuard restore;
    const struct
    {
        double level;
        bool showInConsole;
        QStringList expected;
    } cases[] = {
        {Logger::LEVEL_DEBUG, true, {"[debug]-[d]", "[warn]-[w]", "[error]-[e]"}},
        {Logger::LEVEL_WARN, true, {"[warn]-[w]", "[error]-[e]"}},
        {Logger::LEVEL_ERROR, true, {"[error]-[e]"}},
        {Logger::LEVEL_NONE, true, {}},
        {Logger::LEVEL_DEBUG, false, {}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Logger::level = c.level;
        Logger::show_in_console = c.showInConsole;
        Logger::debug("d");
        Logger::warn("w");
        Logger::error("e");
        EXPECT_EQ(log.lines, c.expected) << "level " << c.level;
    }
}

TEST(Logger, AMessageBelowTheLevelIsNeverBuilt)
{
    LevelGuard restore;
    const struct
    {
        double level;
        bool showInConsole;
        int built; // of one debug, one warn and one error message
    } cases[] = {
        {Logger::LEVEL_DEBUG, true, 3}, {Logger::LEVEL_WARN, true, 2},   {Logger::LEVEL_ERROR, true, 1},
        {Logger::LEVEL_NONE, true, 0},  {Logger::LEVEL_DEBUG, false, 0},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Logger::level = c.level;
        Logger::show_in_console = c.showInConsole;
        int built = 0;
        const auto message = [&built] {
            ++built;
            return QStringLiteral("m") + QString::number(built);
        };
        Logger::debug(message);
        Logger::warn(message, "com.x::Y");
        Logger::error(message);
        EXPECT_EQ(built, c.built) << "level " << c.level;
        EXPECT_EQ(log.lines.size(), c.built);
    }
    LogCapture log;
    Logger::level = Logger::LEVEL_DEBUG;
    Logger::show_in_console = true;
    Logger::warn([] { return QStringLiteral("w"); }, "com.x::Y");
    EXPECT_EQ(log.lines, QStringList{"[warn]-[w]-{com.x::Y}"}) << "the same line as a ready message";
}

// Server strings, exception texts and settings reach log lines: none may start a
// line of its own (a forged "[error]" line) or send a control sequence to the terminal.
TEST(Logger, TextFromOutsideStaysInsideItsLine)
{
    QVariantMap record;
    record["deskID"] = "D01]\n[error]-[forged";
    const std::pair<QString, QString> cases[] = {
        {"club\n[error]-[forged]", "[debug]-[club\\n[error]-[forged]]"},
        {"a\r\nb", "[debug]-[a\\r\\nb]"},
        {QStringLiteral("\x1b[31mred"), "[debug]-[\\u{1b}[31mred]"},
        {QString(QChar(0x2028)) + "x" + QChar(0x85), "[debug]-[\\u{2028}x\\u{85}]"},
        {"back\\slash", "[debug]-[back\\\\slash]"},
        {Logger::toStr(record), "[debug]-[{deskID=D01]\\n[error]-[forged}]"},
        {"中文 ok", "[debug]-[中文 ok]"},
    };
    {
        LogCapture log;
        for (const auto& [message, line] : cases) {
            Logger::debug(message);
            Logger::debug([&] { return message; });
            EXPECT_EQ(log.lines.mid(log.lines.size() - 2), (QStringList{line, line}))
                << message.toStdString();
        }
    }

    QByteArray written;
    Logger::output().setTarget([&written](QByteArrayView bytes) { written += bytes; });
    for (const auto& [message, line] : cases)
        Logger::error(message, "com.x::Y");
    Logger::output().setTarget({});
    EXPECT_EQ(written.count('\n'), qsizetype(std::size(cases))) << written.toStdString();
    EXPECT_FALSE(written.contains('\x1b'));
}

// Runs write(writer) on `threads` other threads, writers 0 to threads - 1, and on this
// (the main) thread as writer `threads`, all started at once; returns when all are done.
void writeAtOnce(int threads, const std::function<void(int writer)>& write)
{
    std::latch start(threads + 1);
    const auto run = [&](int writer) {
        start.arrive_and_wait();
        write(writer);
    };
    std::vector<std::jthread> others;
    for (int w = 0; w < threads; ++w)
        others.emplace_back(run, w);
    run(threads);
}

// The sound thread reports an error while the main thread logs and a test swaps the
// sink: every line reaches the sink or the output exactly once, whole, in its
// writer's order in each.
TEST(Logger, LinesFromSeveralThreadsAtOnceReachTheSinkOrTheOutputOnce)
{
    constexpr int kThreads = 6;
    constexpr int kLinesPerWriter = 2000;
    constexpr int kSinkSwapEvery = 50;
    constexpr int kErrorOneIn = 10;
    QList<QByteArray> sunk;
    QByteArray written;
    Logger::output().setTarget([&written](QByteArrayView bytes) { written += bytes; });
    // Each line is unique ("w#i"), so none is counted and each is told apart.
    std::vector<QList<QByteArray>> given(kThreads + 1);
    writeAtOnce(kThreads, [&](int writer) {
        for (int i = 0; i < kLinesPerWriter; ++i) {
            const QString message = QString::number(writer) + QLatin1Char('#') + QString::number(i);
            if (i % kErrorOneIn == 0)
                Logger::error(message);
            else
                Logger::debug(message);
            given[size_t(writer)] << (i % kErrorOneIn == 0 ? "[error]-[" : "[debug]-[") + message.toUtf8() +
                                         ']';
            if (writer == kThreads && i % kSinkSwapEvery == 0) {
                if (i % (2 * kSinkSwapEvery) == 0)
                    Logger::setSink([&sunk](const QString& line) { sunk << line.toUtf8(); });
                else
                    Logger::setSink({});
            }
        }
    });
    Logger::setSink({});
    Logger::flush();
    Logger::output().setTarget({});

    QHash<QByteArray, std::pair<int, int>> lineOf; // line -> (writer, index)
    for (int w = 0; w <= kThreads; ++w) {
        for (int i = 0; i < kLinesPerWriter; ++i)
            lineOf.insert(given[size_t(w)][i], {w, i});
    }
    const std::pair<const char*, QList<QByteArray>> places[] = {{"sink", sunk},
                                                                {"output", expandedLog(written)}};
    QHash<QByteArray, int> seen;
    for (const auto& [place, lines] : places) {
        SCOPED_TRACE(place);
        std::vector<int> last(kThreads + 1, -1);
        int outOfOrder = 0;
        for (const QByteArray& line : lines) {
            ++seen[line];
            const auto it = lineOf.constFind(line);
            if (it == lineOf.cend())
                continue; // counted below as a line never given
            const auto& [writer, index] = *it;
            outOfOrder += index <= last[size_t(writer)];
            last[size_t(writer)] = index;
        }
        EXPECT_EQ(outOfOrder, 0);
    }
    EXPECT_FALSE(sunk.isEmpty());
    EXPECT_FALSE(written.isEmpty());
    QList<QByteArray> wrong; // lost, doubled or torn
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() != 1 || !lineOf.contains(it.key()))
            wrong << it.key() + " x" + QByteArray::number(it.value());
    }
    for (auto it = lineOf.cbegin(); it != lineOf.cend(); ++it) {
        if (!seen.contains(it.key()))
            wrong << it.key() + " x0";
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lines, first "
                                 << wrong.mid(0, 5).join(", ").toStdString();
}

TEST(Logger, OneSharedInstance)
{
    EXPECT_EQ(&Logger::getInstance(), &Logger::getInstance());
}

TEST(Logger, WithoutASinkLinesGoThroughTheBufferedOutput)
{
    QByteArray written;
    Logger::output().setTarget([&written](QByteArrayView bytes) { written += bytes; });
    Logger::debug("x");
    Logger::warn("y", "com.zorvane.vrell.net::ConfigLoader");
    EXPECT_TRUE(written.isEmpty()) << "debug and warn lines wait for the interval";
    Logger::error("z");
    EXPECT_EQ(written, "[debug]-[x]\n[warn]-[y]-{com.zorvane.vrell.net::ConfigLoader}\n[error]-[z]\n")
        << "an error line goes out at once, behind the lines before it";
    Logger::debug("after");
    Logger::flush();
    Logger::output().setTarget({});
    EXPECT_TRUE(written.endsWith("[debug]-[after]\n"));
}

// A crash right after an error line: what stderr shows of the lines before it,
// in a child process that aborts (the interval never comes).
TEST(LoggerDeathTest, AnAbortRightAfterAnErrorLineLosesNoLineBeforeIt)
{
    const auto style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, its own logger
    const struct
    {
        const char* lines; // an error line ends in '!', the others are debug lines
        const char* shown;
    } cases[] = {
        {"connection lost!|reconnecting|connection lost!",
         "[error]-[connection lost]\n[debug]-[reconnecting]\n[error]-[connection lost]\n"},
        {"connection lost!|connection lost!",
         "[error]-[connection lost]\n(last line repeated 1 more time)\n"},
        {"ping|ping|ping|connection lost!", "[debug]-[ping]\n(last line repeated 2 more times)\n"
                                            "[error]-[connection lost]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_DEATH(
            {
                for (const QString& line : QString::fromUtf8(c.lines).split(QLatin1Char('|'))) {
                    if (line.endsWith(QLatin1Char('!')))
                        Logger::error(line.chopped(1));
                    else
                        Logger::debug(line);
                }
                std::abort();
            },
            ::testing::HasSubstr(c.shown));
    }
    GTEST_FLAG_SET(death_test_style, style);
}

// A manual clock that counts the calls made off the main thread: the interval's
// timer belongs to the main thread's loop (a Qt timer cannot even be stopped from another).
class LoopThreadClock : public rt::ManualClock
{
public:
    TaskId schedule(qint64 delayMs, QObject* context, Callback callback) override
    {
        countOffThread();
        return ManualClock::schedule(delayMs, context, std::move(callback));
    }
    void cancel(TaskId id) override
    {
        countOffThread();
        ManualClock::cancel(id);
    }

    std::atomic<int> offThreadCalls = 0;

private:
    void countOffThread()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offThreadCalls;
    }
};

class LoggerOutputTest : public ::testing::Test
{
protected:
    LoggerOutputTest() { restart(); }
    // A new output with nothing written yet.
    void restart()
    {
        output = std::make_unique<LoggerOutput>(&clock);
        writes.clear();
        output->setTarget([this](QByteArrayView bytes) { writes.append(bytes.toByteArray()); });
    }
    LoopThreadClock clock;
    std::unique_ptr<LoggerOutput> output;
    QList<QByteArray> writes;
};

TEST_F(LoggerOutputTest, LinesWaitForTheIntervalThenGoOutInOneWriteInOrder)
{
    output->write("one", false);
    clock.advance(LoggerOutput::kFlushIntervalMs / 2);
    output->write("two", false);
    output->write("three", false);
    clock.advance(LoggerOutput::kFlushIntervalMs / 2 - 1);
    EXPECT_TRUE(writes.isEmpty());
    clock.advance(1);
    EXPECT_EQ(writes, QList<QByteArray>{"one\ntwo\nthree\n"}) << "counted from the first waiting line";
    output->write("four", false);
    clock.advance(LoggerOutput::kFlushIntervalMs);
    EXPECT_EQ(writes.value(1), "four\n");
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(LoggerOutputTest, UrgentLinesAFullBufferAndTheEndWriteAtOnce)
{
    output->write("a", false);
    output->write("e", true);
    EXPECT_EQ(writes, QList<QByteArray>{"a\ne\n"});
    EXPECT_EQ(clock.pendingCount(), 0) << "nothing left to flush later";

    // 1 KiB lines with their line breaks, each different (equal ones would be counted).
    for (qsizetype i = 0; i < LoggerOutput::kFlushBytes / 1024; ++i)
        output->write(QString::number(i).leftJustified(1023, QLatin1Char('x')), false);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[1].size(), LoggerOutput::kFlushBytes);

    output->write("last", false);
    output.reset();
    EXPECT_EQ(writes.value(2), "last\n");
}

TEST_F(LoggerOutputTest, ARunOfEqualLinesIsWrittenOnceWithItsCount)
{
    for (const char* line : {"a", "a", "a", "b", "a", "c", "c"})
        output->write(line, false);
    clock.advance(LoggerOutput::kFlushIntervalMs);
    EXPECT_EQ(writes, QList<QByteArray>{"a\n(last line repeated 2 more times)\nb\na\nc\n"
                                        "(last line repeated 1 more time)\n"});

    // After its count the line is written in full again, so each count sits under its line.
    output->write("c", false);
    output->write("c", false);
    clock.advance(LoggerOutput::kFlushIntervalMs);
    EXPECT_EQ(writes.value(1), "c\n(last line repeated 1 more time)\n");
    EXPECT_EQ(clock.pendingCount(), 0);
}

// Lines given as one text.
QList<QByteArray> linesOf(const char* text, char separator = ' ')
{
    return QByteArray(text).split(separator);
}

QByteArray writtenForm(const QList<QByteArray>& lines)
{
    return lines.join('\n') + '\n';
}

// A run of a short repeating cycle of lines (a peer that trickles the same packet,
// one loop turn each) is written once and counted; every line can be read back.
TEST_F(LoggerOutputTest, ARunOfAShortCycleOfLinesIsWrittenOnceWithItsCount)
{
    const struct
    {
        const char* lines;
        const char* written; // lines separated by '|'
    } cases[] = {
        {"a a a a", "a|(last line repeated 3 more times)"},
        {"d P d P d P d P", "d|P|(last 2 lines repeated 3 more times)"},
        {"d P d P d", "d|P|(last 2 lines repeated 1 more time)|d"},
        {"a b c a b c a b c", "a|b|c|(last 3 lines repeated 2 more times)"},
        {"1 2 3 4 5 a b c d a b c d a b X", "1|2|3|4|5|a|b|c|d|(last 4 lines repeated 1 more time)|a|b|X"},
        {"a b c d e a b c d e", "a|b|c|d|e|(last 5 lines repeated 1 more time)"},
        // Broken mid-way: the lines of the unfinished repetition are all written, in order.
        {"d P d P d X", "d|P|(last 2 lines repeated 1 more time)|d|X"},
        {"a b c a b c a b X", "a|b|c|(last 3 lines repeated 1 more time)|a|b|X"},
        {"a b c d a b c X", "a|b|c|d|a|b|c|X"},
        {"a b a X", "a|b|a|X"},
        // A cycle with a repeated line in it: the repeats are written in full once.
        {"d P P P d P P P d P P P", "d|P|P|P|(last 4 lines repeated 2 more times)"},
        {"a b b a b b a b b", "a|b|b|(last 3 lines repeated 2 more times)"},
        {"d P P P d X", "d|P|P|P|d|X"},
        // The line that breaks a run may start the next one.
        {"a b a b c c c", "a|b|(last 2 lines repeated 1 more time)|c|(last line repeated 2 more times)"},
        // ...unless it also fits a longer cycle, which then fails: its lines are written in full.
        {"a b a b a a a", "a|b|a|b|a|a|a"},
        {"a a b a b a b", "a|(last line repeated 1 more time)|b|a|(last 2 lines repeated 1 more time)|b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        restart();
        for (const QByteArray& line : linesOf(c.lines))
            output->write(QString::fromUtf8(line), false);
        clock.advance(LoggerOutput::kFlushIntervalMs);
        EXPECT_EQ(writes, QList<QByteArray>{writtenForm(linesOf(c.written, '|'))});
        EXPECT_EQ(expandedLog(writes.join()), linesOf(c.lines)) << "every line can be read back";
        EXPECT_EQ(clock.pendingCount(), 0);
    }

    // A cycle longer than the longest counted one is written as it comes.
    restart();
    QList<QByteArray> longCycle;
    for (int i = 0; i <= LoggerOutput::kMaxCycle; ++i)
        longCycle << QByteArray::number(i);
    for (int round = 0; round < 3; ++round) {
        for (const QByteArray& line : std::as_const(longCycle))
            output->write(QString::fromUtf8(line), false);
    }
    clock.advance(LoggerOutput::kFlushIntervalMs);
    EXPECT_EQ(writes, QList<QByteArray>{writtenForm(longCycle + longCycle + longCycle)});
}

// Every kind of flush writes the count of a run that is under way and the lines of
// its unfinished repetition; the cycle is then written in full again before it is counted.
TEST_F(LoggerOutputTest, AFlushInTheMiddleOfACycleWritesItsCountAndItsUnfinishedRepetition)
{
    const std::pair<const char*, std::function<void()>> flushes[] = {
        {"interval", [this] { clock.advance(LoggerOutput::kFlushIntervalMs); }},
        {"explicit", [this] { output->flush(); }},
        {"exit", [this] { output.reset(); }},
    };
    for (const auto& [name, flush] : flushes) {
        SCOPED_TRACE(name);
        restart();
        for (const QByteArray& line : linesOf("d P d P d"))
            output->write(QString::fromUtf8(line), false);
        flush();
        EXPECT_EQ(writes, QList<QByteArray>{"d\nP\n(last 2 lines repeated 1 more time)\nd\n"});
        if (!output)
            continue;
        for (const QByteArray& line : linesOf("P d P"))
            output->write(QString::fromUtf8(line), false);
        output->flush();
        EXPECT_EQ(writes.value(1), "P\n(last 2 lines repeated 1 more time)\n");
        EXPECT_EQ(expandedLog(writes.join()), linesOf("d P d P d P d P"));
    }
}

// An urgent (error) line may be the last before the process ends: once it is
// handed over, every line so far is out, also when the line itself is counted,
// and its repetition shows.
TEST_F(LoggerOutputTest, AfterAnUrgentLineEveryLineSoFarIsOutCountedOrNot)
{
    const struct
    {
        const char* lines;   // an urgent line ends in '!'
        const char* written; // lines separated by '|'
    } cases[] = {
        {"x x E!", "x|(last line repeated 1 more time)|E"},
        {"E! r E!", "E|r|E"},
        {"E! E! E!", "E|(last line repeated 1 more time)|E"},
        {"E! E! E! E!", "E|(last line repeated 1 more time)|E|(last line repeated 1 more time)"},
        {"a b a b E!", "a|b|(last 2 lines repeated 1 more time)|E"},
        {"d E! d E! d E! d X!", "d|E|(last 2 lines repeated 1 more time)|d|E|d|X"},
        {"d P P P d P P P! d", "d|P|P|P|(last 4 lines repeated 1 more time)|d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        restart();
        QList<QByteArray> given;
        for (QByteArray line : linesOf(c.lines)) {
            const bool urgent = line.endsWith('!');
            if (urgent)
                line.chop(1);
            output->write(QString::fromUtf8(line), urgent);
            given << line;
            if (urgent) {
                EXPECT_EQ(expandedLog(writes.join()), given) << "after " << line.toStdString();
                EXPECT_EQ(clock.pendingCount(), 0) << "nothing left to flush later";
            }
        }
        output->flush();
        EXPECT_EQ(writes.join(), writtenForm(linesOf(c.written, '|')));
        EXPECT_EQ(expandedLog(writes.join()), given);
    }
}

// Lines drawn at random from a few texts, all in one loop turn: each line breaks a
// run or starts one, and what is written in between still goes out at the cap,
// whether an interval waits or none can run (another thread).
TEST_F(LoggerOutputTest, NoWriteGoesPastTheCapWhileShortRunsComeAndGo)
{
    const QString texts[] = {QStringLiteral("[debug]-[Ping response]"),
                             QStringLiteral("[debug]-[收到数据:12]"),
                             QStringLiteral("[warn]-[unknown command 77]-{RoomSocketTool}")};
    // A text line or a count line, whichever is longer.
    constexpr qsizetype kLongestLine = 64;
    constexpr int kLines = 200000;
    for (const bool onAnotherThread : {false, true}) {
        SCOPED_TRACE(onAnotherThread ? "another thread" : "main thread");
        restart();
        std::mt19937 random(25);
        std::uniform_int_distribution<int> pick(0, int(std::size(texts)) - 1);
        QList<QByteArray> given;
        given.reserve(kLines);
        const auto writeAll = [&] {
            for (int i = 0; i < kLines; ++i) {
                const QString& line = texts[pick(random)];
                output->write(line, false);
                given << line.toUtf8();
            }
        };
        if (onAnotherThread)
            std::thread(writeAll).join();
        else
            writeAll();
        EXPECT_GT(writes.size(), 4) << "the cap was reached within the turn";
        output->flush();
        qsizetype largest = 0;
        for (const QByteArray& w : std::as_const(writes))
            largest = std::max(largest, w.size());
        EXPECT_LE(largest, LoggerOutput::kFlushBytes + kLongestLine);
        EXPECT_TRUE(expandedLog(writes.join()) == given) << "every line can be read back";
    }
}

// A server that repeats one message (a ping flood) must not make the log grow with
// every message: what is written depends on the time the flood lasts, not on its size.
TEST_F(LoggerOutputTest, AFloodOfOneLineGrowsTheLogByTheIntervalNotByTheLine)
{
    const QString line = QStringLiteral("[debug]-[Ping response]");
    constexpr int kLinesPerMs = 100;
    constexpr int kMs = 1000;
    for (int ms = 0; ms < kMs; ++ms) {
        for (int i = 0; i < kLinesPerMs; ++i)
            output->write(line, false);
        clock.advance(1);
    }
    output->flush();
    const QByteArray log = writes.join();
    const qsizetype flushes = kMs / LoggerOutput::kFlushIntervalMs + 1;
    EXPECT_LE(log.size(), flushes * (line.size() + 64)) << log.toStdString();

    EXPECT_EQ(loggedTimes(log, line.toUtf8()), kLinesPerMs * kMs) << "every line is accounted for";
}

// Several threads, the main one among them, write random lines from a few texts
// each at once, some urgent, while the interval comes and goes: read back one write
// at a time, each writer's lines are there once each, whole and in its order, and an
// urgent line was out, with every line its writer gave before it, when its call returned.
TEST_F(LoggerOutputTest, SeveralThreadsWritingAtOnceLoseDoubleAndTearNoLine)
{
    constexpr int kThreads = 6;
    constexpr int kLinesPerWriter = 2000;
    constexpr int kRuns = 5;
    constexpr int kUrgentOneIn = 40;
    constexpr int kIntervalEvery = 100; // lines of the main thread
    // Few texts: the lines of one writer, and of several, repeat in short cycles.
    const QByteArray texts[] = {"Ping response", QStringLiteral("收到数据:12").toUtf8(),
                                "unknown command 77"};
    struct Writer
    {
        QList<QByteArray> given;
        // After each urgent line: how many lines it had given, how many writes were out.
        QList<std::pair<qsizetype, qsizetype>> urgentOut;
    };
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        restart();
        std::mutex writtenMutex;
        QList<QByteArray> written;
        output->setTarget([&](QByteArrayView bytes) {
            const std::lock_guard lock(writtenMutex);
            written << bytes.toByteArray();
        });
        std::vector<Writer> writers(kThreads + 1);
        writeAtOnce(kThreads, [&](int w) {
            std::mt19937 random(std::mt19937::result_type(run * (kThreads + 1) + w));
            std::uniform_int_distribution<int> pick(0, int(std::size(texts)) - 1);
            std::uniform_int_distribution<int> urgentPick(0, kUrgentOneIn - 1);
            Writer& writer = writers[size_t(w)];
            for (int i = 0; i < kLinesPerWriter; ++i) {
                const QByteArray line = QByteArray::number(w) + ' ' + texts[pick(random)];
                const bool urgent = urgentPick(random) == 0;
                output->write(QString::fromUtf8(line), urgent);
                writer.given << line;
                if (urgent) {
                    const std::lock_guard lock(writtenMutex);
                    writer.urgentOut.append({writer.given.size(), written.size()});
                }
                if (w == kThreads && i % kIntervalEvery == 0)
                    clock.advance(LoggerOutput::kFlushIntervalMs);
            }
        });
        output->flush();

        // out[w][n]: how many of writer w's lines the first n writes hold.
        std::vector<std::vector<qsizetype>> out(kThreads + 1, std::vector<qsizetype>{0});
        QList<QByteArray> lines;
        QList<QByteArray> wrong; // torn, doubled or out of order
        bool counted = false;
        for (const QByteArray& bytes : std::as_const(written)) {
            counted = counted || bytes.contains("(last ");
            if (!bytes.endsWith('\n'))
                wrong << "a write ends inside a line: " + bytes.right(20);
            const qsizetype before = lines.size();
            expandLogInto(lines, bytes);
            for (auto& counts : out)
                counts.push_back(counts.back());
            for (qsizetype i = before; i < lines.size(); ++i) {
                bool ok = false;
                const int w = lines[i].left(qMax(lines[i].indexOf(' '), 0)).toInt(&ok);
                if (!ok || w < 0 || w > kThreads) {
                    wrong << lines[i];
                    continue;
                }
                qsizetype& count = out[size_t(w)].back();
                if (lines[i] != writers[size_t(w)].given.value(count))
                    wrong << lines[i] + " as line " + QByteArray::number(count) + " of its writer";
                ++count;
            }
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lines, first "
                                     << wrong.mid(0, 5).join(", ").toStdString();
        EXPECT_TRUE(counted) << "repeated lines were counted, not only written";
        for (int w = 0; w <= kThreads; ++w) {
            SCOPED_TRACE(w);
            const Writer& writer = writers[size_t(w)];
            EXPECT_EQ(out[size_t(w)].back(), writer.given.size()) << "every line is out, none lost";
            int late = 0;
            for (const auto& [givenSoFar, writesOut] : writer.urgentOut)
                late += out[size_t(w)][size_t(writesOut)] != givenSoFar;
            EXPECT_EQ(late, 0) << "of " << writer.urgentOut.size() << " urgent lines";
        }
        EXPECT_EQ(clock.offThreadCalls, 0) << "the interval's timer is the main thread's";
        if (HasFailure())
            break;
    }
}

TEST(Logger, ToStrRendersRecordFields)
{
    EXPECT_EQ(Logger::toStr(QVariantMap{}), "{}");
    EXPECT_EQ(Logger::toStr(QVariantMap{{"a", 1}}), "{a=1}");
    EXPECT_EQ(Logger::toStr(QVariantMap{{"a", QVariantMap{{"b", 2}}}}), "{a={b=2}}");
    EXPECT_EQ(Logger::toStr(QVariantMap{{"a", QVariant()}}), "{a=null}");
    Stake s;
    s.maHao = "He";
    s.min_stake = 10;
    EXPECT_EQ(Logger::toStr(QVariant::fromValue(s)), "{maHao=He;max_stake=NaN;min_stake=10;peiLv=NaN}");
}

} // namespace
