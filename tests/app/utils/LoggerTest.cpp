#include "utils/Logger.h"
#include "utils/LoggerOutput.h"

#include "runtime/core/ManualClock.h"

#include "support/LogCapture.h"
#include "vos/Stake.h"

#include <gtest/gtest.h>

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

class LoggerOutputTest : public ::testing::Test
{
protected:
    LoggerOutputTest()
    {
        output->setTarget([this](QByteArrayView bytes) { writes.append(bytes.toByteArray()); });
    }
    rt::ManualClock clock;
    std::unique_ptr<LoggerOutput> output = std::make_unique<LoggerOutput>(&clock);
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

TEST_F(LoggerOutputTest, ErrorLinesStillGoOutAtOnceAndNoCountIsLost)
{
    output->write("x", false);
    output->write("x", false);
    output->write("E", true);
    EXPECT_EQ(writes, QList<QByteArray>{"x\n(last line repeated 1 more time)\nE\n"})
        << "the count comes before the error line, both at once";

    // A repeated error line's text is out already; its count follows at the interval.
    output->write("E", true);
    output->write("E", true);
    EXPECT_EQ(writes.size(), 1);
    clock.advance(LoggerOutput::kFlushIntervalMs);
    EXPECT_EQ(writes.value(1), "(last line repeated 2 more times)\n");

    output->write("y", false);
    output->write("y", false);
    output->flush();
    EXPECT_EQ(writes.value(2), "y\n(last line repeated 1 more time)\n") << "an explicit flush";

    output->write("z", false);
    output->write("z", false);
    output->write("z", false);
    output.reset();
    EXPECT_EQ(writes.value(3), "z\n(last line repeated 2 more times)\n") << "at exit";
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
