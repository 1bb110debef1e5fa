#include "runtime/net/URLVariables.h"

#include <gtest/gtest.h>

namespace {

using Pairs = QList<std::pair<QString, QString>>;

TEST(URLVariablesDecode, PairsInOrderOfFirstSettingWithTheLastValue)
{
    const struct
    {
        const char* body;
        Pairs pairs;
    } cases[] = {
        {"", {}},
        {"&&", {}},
        {"a=1", {{"a", "1"}}},
        {"a=1&b=2&c=3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}},
        {"b=1&a=2&b=3&a=4&c=5", {{"b", "3"}, {"a", "4"}, {"c", "5"}}},
        {"&a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
        {"a=&=v", {{"a", ""}, {"", "v"}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"a+b=c+d", {{"a b", "c d"}}},
        {"a%2Bb=%26%3D%25", {{"a+b", "&=%"}}},
        {"%61=1&a=2", {{"a", "2"}}}, // one name however it was spelt
        {"k=%E4%B8%AD", {{"k", QStringLiteral("中")}}},
        {"A=1&a=2", {{"A", "1"}, {"a", "2"}}},
    };
    for (const auto& c : cases) {
        rt::URLVariables vars;
        ASSERT_TRUE(vars.decode(QString::fromUtf8(c.body))) << c.body;
        EXPECT_EQ(vars.pairs(), c.pairs) << c.body;
        EXPECT_EQ(vars.size(), c.pairs.size()) << c.body;
        for (const auto& [name, value] : c.pairs) {
            EXPECT_TRUE(vars.contains(name)) << c.body;
            EXPECT_EQ(vars.value(name), value) << c.body;
        }
        EXPECT_FALSE(vars.contains("missing"));
        EXPECT_TRUE(vars.value("missing").isNull());
    }
}

TEST(URLVariablesDecode, APairWithoutEqualsRefusesTheBodyAndKeepsTheOldContent)
{
    rt::URLVariables vars;
    ASSERT_TRUE(vars.decode("x=1&y=2"));
    for (const char* body : {"a", "a=1&b", "a=1&b&c=3"}) {
        EXPECT_FALSE(vars.decode(body)) << body;
        EXPECT_EQ(vars.pairs(), (Pairs{{"x", "1"}, {"y", "2"}})) << body;
        EXPECT_FALSE(vars.contains("a")) << body;
    }
    vars.set("y", "3");
    vars.set("z", "4");
    EXPECT_EQ(vars.pairs(), (Pairs{{"x", "1"}, {"y", "3"}, {"z", "4"}}))
        << "names still found after a refusal";
}

TEST(URLVariablesDecode, CopiesAndDecodesAgainKeepTheirOwnNames)
{
    rt::URLVariables first;
    ASSERT_TRUE(first.decode("a=1&b=2"));
    rt::URLVariables copy = first;
    copy.set("a", "9");
    copy.set("c", "3");
    EXPECT_EQ(first.pairs(), (Pairs{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(copy.pairs(), (Pairs{{"a", "9"}, {"b", "2"}, {"c", "3"}}));
    ASSERT_TRUE(copy.decode("c=5"));
    EXPECT_FALSE(copy.contains("a")) << "a decode replaces every earlier name";
    copy.set("a", "6");
    EXPECT_EQ(copy.pairs(), (Pairs{{"c", "5"}, {"a", "6"}}));
}

// A body of 650,000 distinct names is under the loader's body cap. Decoding it
// must take time in proportion to the body: a decoder that compares each new name
// with every stored one needs minutes here (far past the test's time limit), a
// linear one well under a second. The time itself is measured by the
// URLVariablesDecodeManyKeys benchmark, not asserted.
TEST(URLVariablesDecode, ABodyOfSixHundredFiftyThousandNamesDecodesWhole)
{
    constexpr int kNames = 650000;
    QString body;
    for (int i = 0; i < kNames; ++i)
        body += QStringLiteral("k%1=v%1&").arg(i);
    body += QStringLiteral("k0=again");
    rt::URLVariables vars;
    ASSERT_TRUE(vars.decode(body));
    ASSERT_EQ(vars.size(), kNames);
    EXPECT_EQ(vars.pairs().first(), (std::pair<QString, QString>("k0", "again")));
    EXPECT_EQ(vars.pairs().last(), (std::pair<QString, QString>("k649999", "v649999")));
    EXPECT_EQ(vars.value("k325000"), "v325000");
    EXPECT_EQ(vars.pairs()[325000].first, "k325000");
}

} // namespace
