/*
 * Checks the fixed lookups of the command set: area names to codes and back, and card ids to short
 * names. Bad input gives -1, a null string or a suitless name instead of stopping the program.
 */
#include "net/VrellCommandSet.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(VrellCommandSet, AreaCodes)
{
    const std::pair<QString, int> cases[] = {{"Xian", 1}, {"Zhuang", 2}, {"He", 3}, {"XDD", 4}, {"ZDD", 5}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(VrellCommandSet::getMAHAO_ID(name), code);
        EXPECT_EQ(VrellCommandSet::mahaoName(code), name);
    }
}

TEST(VrellCommandSet, UnknownAreaIsRefusedNotFatal)
{
    LogCapture log;
    EXPECT_EQ(VrellCommandSet::getMAHAO_ID("xian"), -1);
    EXPECT_EQ(log.lines, QStringList{"[error]-[error mahao!!!out of range!-->xian]"});
    for (int code : {0, 6, -1, 255})
        EXPECT_TRUE(VrellCommandSet::mahaoName(code).isNull()) << code;
}

TEST(VrellCommandSet, CardNames)
{
    // Up to 51 the first character is id / 13 + 1 and the second comes from id % 13: 35 gives 3
    // and A. Above 51 the first is dropped, so 60 (remainder 8) is just 9.
    const std::pair<double, QString> cases[] = {{0, "11"}, {12, "1K"}, {13, "21"}, {35, "3A"}, {51, "4K"},
                                                {60, "9"},  {61, "A"}, {255, "9"}, {-1, ""}};
    for (const auto& [id, name] : cases)
        EXPECT_EQ(VrellCommandSet::getPai(id), name) << id;
}

} // namespace
