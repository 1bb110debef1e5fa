#include "SimulatorOptions.h"

#include <gtest/gtest.h>

using tablesim::SimulatorOptions;

namespace {

std::optional<SimulatorOptions> parse(QStringList args, QString* error = nullptr)
{
    args.prepend(QStringLiteral("tavrino-tablesim"));
    QString ignored;
    return SimulatorOptions::parse(args, error ? error : &ignored);
}

TEST(SimulatorOptions, DefaultsAndValues)
{
    const auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->httpPort, SimulatorOptions::kDefaultHttpPort);
    EXPECT_EQ(defaults->rtmpPort, SimulatorOptions::kDefaultRtmpPort);
    EXPECT_FALSE(defaults->seed);

    const auto set = parse({"--http-port", "0", "--rtmp-port", "19350", "--speed", "10", "--seed", "42",
                            "--bet-seconds", "3", "--version-ios", "1.2"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->httpPort, 0);
    EXPECT_EQ(set->rtmpPort, 19350);
    EXPECT_EQ(set->speed, 10.0);
    EXPECT_EQ(set->seed, 42u);
    EXPECT_EQ(set->betSeconds, 3);
    EXPECT_EQ(set->versionIos, QStringLiteral("1.2"));
}

TEST(SimulatorOptions, RefusesValuesItCannotServe)
{
    const QStringList bad[] = {
        {"--room-port", "65536"}, {"--hall-port", "-1"}, {"--rtmp-port", "0"}, // the URLs need a real port
        {"--speed", "0"},         {"--speed", "1001"},   {"--bet-seconds", "0"},
        {"--seed", "x"},          {"--no-such-option"},  {"stray"},
    };
    for (const QStringList& args : bad) {
        QString error;
        EXPECT_FALSE(parse(args, &error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty()) << args.join(' ').toStdString();
    }
}

} // namespace
