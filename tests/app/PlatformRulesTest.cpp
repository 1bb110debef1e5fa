#include "PlatformRules.h"

#include "utils/ResourceUtilImp.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformRules, ExitAndDeactivationPerPlatform)
{
    const struct
    {
        const char* platform;
        bool byDialog;
        bool onDeactivate;
    } cases[] = {
        {"ios", true, false},      {"android", false, true},    {"linux", false, false},
        {"windows", false, false}, {"macintosh", false, false}, {"IOS", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformRules::exitsByDialog(c.platform), c.byDialog) << c.platform;
        EXPECT_EQ(PlatformRules::exitsOnDeactivate(c.platform), c.onDeactivate) << c.platform;
    }
}

TEST(PlatformRules, ReviewModeNeedsIosAndTheReviewVersion)
{
    EXPECT_TRUE(PlatformRules::isReviewMode("ios", "1.0.0", "1.0.0"));
    EXPECT_FALSE(PlatformRules::isReviewMode("ios", "1.0.1", "1.0.0"));
    EXPECT_FALSE(PlatformRules::isReviewMode("android", "1.0.0", "1.0.0"));
    EXPECT_FALSE(PlatformRules::isReviewMode("linux", "1.0.0", "1.0.0"));
}

class AboutText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        texts.setLanguage("en");
        ResourceUtil::setInstance(&texts);
    }
    void TearDown() override { ResourceUtil::setInstance(nullptr); }
    ResourceUtilImp texts;
};

TEST_F(AboutText, TitleLineThenVersionRunTogether)
{
    for (const char* platform : {"android", "linux", "windows"})
        EXPECT_EQ(PlatformRules::aboutText(platform, "1.0.0"), "Tavrino\nVersion1.0.0") << platform;
}

TEST_F(AboutText, IosAppendsTheStoreNoticeWithoutSeparator)
{
    const QString text = PlatformRules::aboutText("ios", "2.3.4");
    EXPECT_TRUE(text.startsWith("Tavrino\nVersion2.3.4Game notice\n1. ")) << text.toStdString();
    EXPECT_EQ(text, "Tavrino\nVersion2.3.4" + texts.getString("msg111"));
}

TEST_F(AboutText, FollowsTheLanguage)
{
    texts.setLanguage("zh");
    const QString text = PlatformRules::aboutText("android", "1.0.0");
    EXPECT_EQ(text, texts.getString("msg19") + "\n" + texts.getString("msg41") + "1.0.0");
    EXPECT_NE(text, "Tavrino\nVersion1.0.0");
}

} // namespace
