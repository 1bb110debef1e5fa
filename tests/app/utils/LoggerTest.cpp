#include "utils/Logger.h"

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
