/*
 * Checks which command lines SimulatorOptions::parse accepts, with what values, and which it
 * refuses with an error text. The tests go through the local parse(), which supplies the program
 * name and an error string. The last test ties the lowest speed to the longest delay of
 * DealerTable.
 */
#include "SimulatorOptions.h"
#include "DealerTable.h"

#include <gtest/gtest.h>

#include <limits>

using tablesim::DealerTable;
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
    // Port 0 is accepted here, while the list of refused values below has it for --rtmp-port.
    EXPECT_EQ(set->httpPort, 0);
    EXPECT_EQ(set->rtmpPort, 19350);
    EXPECT_EQ(set->speed, 10.0);
    EXPECT_EQ(set->seed, 42u);
    EXPECT_EQ(set->betSeconds, 3);
    EXPECT_EQ(set->versionIos, QStringLiteral("1.2"));
}

TEST(SimulatorOptions, RefusesValuesItCannotServe)
{
    // 65536 is one above the largest 16-bit port; 1e-300 and 4e-6 are above zero but still too
    // slow.
    const QStringList bad[] = {
        {"--room-port", "65536"},
        {"--hall-port", "-1"},
        {"--rtmp-port", "0"}, // the URLs need a real port
        {"--speed", "0"},
        {"--speed", "1001"},
        {"--bet-seconds", "0"},
        {"--speed", "1e-300"},
        {"--speed", "4e-6"},
        {"--speed", "nan"},
        {"--speed", "inf"},
        {"--speed", "-1"},
        {"--seed", "x"},
        {"--no-such-option"},
        {"stray"},
    };
    for (const QStringList& args : bad) {
        QString error;
        EXPECT_FALSE(parse(args, &error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty()) << args.join(' ').toStdString();
    }
}

// The slowest speed still times the longest step; one below it is refused, not
// turned into an overflowing delay (which ran the dealers at full speed).
TEST(SimulatorOptions, TheSlowestSpeedIsTheOneWhoseDelaysCanBeTimed)
{
    QString error;
    // Seventeen significant digits bring a double back unchanged; with fewer, the text could round
    // to a value below the minimum and be refused.
    const auto slowest = parse({"--speed", QString::number(SimulatorOptions::kMinSpeed, 'g', 17)}, &error);
    ASSERT_TRUE(slowest) << error.toStdString();
    // A step's delay is its time divided by the speed, and the result must fit in an int.
    EXPECT_LE(DealerTable::kLongestStepMs / slowest->speed, double(std::numeric_limits<int>::max()));

    EXPECT_FALSE(parse({"--speed", "1e-300"}, &error));
    EXPECT_TRUE(error.startsWith("--speed must be at least ")) << error.toStdString();
}

} // namespace
