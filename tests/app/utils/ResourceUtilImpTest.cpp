/*
 * Checks how ResourceUtilImp chooses its language and keeps the sound language, the clip frame and
 * the texts in step with it. A device tag goes through ruleTag and then languageFor when the
 * service is built; later changes come through setLanguage or applySavedLanguage. The device
 * languages, SoundFactory::soundlang and the Langnage frame are shared by the whole process, so
 * the device languages must be set before a service is constructed.
 */
#include "support/EventRecorder.h"
#include "support/LogCapture.h"

#include "sound/SoundFactory.h"
#include "utils/ResourceUtilImp.h"
#include "view/Langnage.h"

#include "runtime/core/Event.h"
#include "runtime/system/Capabilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ResourceUtilImpTest : public ::testing::Test
{
protected:
    // The device languages and the sound language outlive a test's service, so they are put back
    // here; otherwise the next test would start with this one's values.
    void TearDown() override
    {
        rt::Capabilities::resetOverrides();
        SoundFactory::reset();
    }

    // The order matters: the constructor picks the language, so a list set afterwards would come
    // too late for it. The caller owns the service.
    static std::unique_ptr<ResourceUtilImp> onDevice(const QStringList& languages)
    {
        rt::Capabilities::setLanguages(languages);
        return std::make_unique<ResourceUtilImp>();
    }
};

TEST(ResourceUtilTest, BaseServiceHasEmptyTexts)
{
    ResourceUtil base;
    const QString t = base.getString(QStringLiteral("msg0"));
    EXPECT_TRUE(t.isEmpty());
    // The base class answers with an empty string that is not null, whereas ResourceUtilImp gives
    // null for a key it does not know.
    EXPECT_FALSE(t.isNull());
}

TEST(ResourceUtilImpRuleTest, DeviceLanguageRuleComparesWholeEntriesExactly)
{
    // A longer tag does not match by its beginning: "zh-Hans-CN" falls to "en" although "zh-Hans"
    // gives "zh". Separators count too, as "th_TH" is known and "th-TH" is not. Anything
    // unmatched, the empty entry included, becomes English.
    const struct
    {
        const char* entry;
        const char* code;
    } cases[] = {
        {"zh-CN", "zh"}, {"zh-Hans", "zh"}, {"zh-TW", "tw"}, {"zh-Hant", "tw"},    {"th", "th"},
        {"th_TH", "th"}, {"th-TH", "en"},   {"zh-HK", "en"}, {"zh-Hans-CN", "en"}, {"en-US", "en"},
        {"zh-cn", "en"}, {"zh", "en"},      {"", "en"},      {"fr", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceUtilImp::languageFor(QString::fromLatin1(c.entry)), QString::fromLatin1(c.code))
            << c.entry;
}

TEST(ResourceUtilImpRuleTest, QtTagsAreAdaptedToTheFormsTheRuleKnows)
{
    // ruleTag drops the region after zh-Hans and zh-Hant and turns "th-TH" into "th"; other tags
    // pass unchanged. So "zh-Hans-CN" becomes "zh-Hans", which languageFor then maps to "zh".
    const struct
    {
        const char* tag;
        const char* entry;
    } cases[] = {
        {"zh-Hans-CN", "zh-Hans"},
        {"zh-Hans", "zh-Hans"},
        {"zh-Hant-TW", "zh-Hant"},
        {"zh-Hant-HK", "zh-Hant"},
        {"zh-CN", "zh-CN"},
        {"zh-TW", "zh-TW"},
        {"zh-HK", "zh-HK"},
        {"zh", "zh"},
        {"th-TH", "th"},
        {"th", "th"},
        {"th_TH", "th_TH"},
        {"en-US", "en-US"},
        {"en-Latn-US", "en-Latn-US"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceUtilImp::ruleTag(QString::fromLatin1(c.tag)), QString::fromLatin1(c.entry))
            << c.tag;
}

TEST_F(ResourceUtilImpTest, StartsInTheDeviceLanguage)
{
    // The first entry alone decides: "en-US" before "zh-CN" gives English, and an empty list does
    // too. For "zh-Hant-TW" the path is "zh-Hant", then "tw", with Chinese sound and frame 1. Both
    // Chinese bundles share one sound language, and Thai uses the English one.
    const struct
    {
        QStringList languages;
        const char* language;
        const char* soundlang;
        double frame;
    } cases[] = {
        {{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")}, "zh", "zh", 2},
        {{QStringLiteral("zh-CN")}, "zh", "zh", 2},
        {{QStringLiteral("zh-Hant")}, "tw", "zh", 1},
        {{QStringLiteral("zh-Hant-TW"), QStringLiteral("zh-TW")}, "tw", "zh", 1},
        {{QStringLiteral("th-TH"), QStringLiteral("th")}, "th", "en", 4},
        {{QStringLiteral("th_TH")}, "th", "en", 4},
        {{QStringLiteral("en-US"), QStringLiteral("zh-CN")}, "en", "en", 3},
        {{QStringLiteral("zh-HK")}, "en", "en", 3},
        {{}, "en", "en", 3},
    };
    for (const auto& c : cases) {
        const auto service = onDevice(c.languages);
        const std::string where = c.languages.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(service->language(), QString::fromLatin1(c.language)) << where;
        EXPECT_EQ(SoundFactory::soundlang, QString::fromLatin1(c.soundlang)) << where;
        EXPECT_EQ(Langnage::currentFrame(), c.frame) << where;
    }
}

TEST_F(ResourceUtilImpTest, LogsTheDeviceLanguages)
{
    // Capture has to start before the service is built, because the lines are written during
    // construction. The first holds the list as given, the second the entry after ruleTag.
    LogCapture log;
    const auto service = onDevice({QStringLiteral("zh-Hant-TW"), QStringLiteral("en")});
    EXPECT_TRUE(log.contains(QStringLiteral("languages=zh-Hant-TW,en")));
    EXPECT_TRUE(log.contains(QStringLiteral("操作系统语言=zh-Hant")));
}

TEST_F(ResourceUtilImpTest, EveryWriteMovesSoundAndClipsAndDispatchesChange)
{
    const auto service = onDevice({QStringLiteral("zh-CN")});
    // "en" comes twice in a row to show that writing the current language again still dispatches a
    // change.
    const struct
    {
        const char* code;
        const char* soundlang;
        double frame;
        const char* msg0;
    } cases[] = {
        {"en", "en", 3, "Exit game"}, {"en", "en", 3, "Exit game"},  {"tw", "zh", 1, "退出遊戲"},
        {"zh", "zh", 2, "退出游戏"},  {"th", "en", 4, "ออกจากเกมส์"},
    };
    for (const auto& c : cases) {
        // Listeners already see the new language while "change" is dispatched.
        QObject owner;
        QString seen;
        int changes = 0;
        // The listener holds references to seen and changes, which last for one pass of the loop,
        // as owner does; the service outlives all three.
        service->addEventListener(ResourceUtil::CHANGE, &owner, [&](rt::Event&) {
            ++changes;
            seen = service->getString(QStringLiteral("msg0"));
        });
        service->setLanguage(QString::fromLatin1(c.code));
        EXPECT_EQ(changes, 1) << c.code;
        EXPECT_EQ(seen, QString::fromUtf8(c.msg0)) << c.code;
        EXPECT_EQ(service->language(), QString::fromLatin1(c.code));
        EXPECT_EQ(SoundFactory::soundlang, QString::fromLatin1(c.soundlang)) << c.code;
        EXPECT_EQ(Langnage::currentFrame(), c.frame) << c.code;
    }
}

TEST_F(ResourceUtilImpTest, UnknownCodeIsStoredAndEveryLookupIsNull)
{
    const auto service = onDevice({QStringLiteral("zh-CN")});
    EventRecorder changes;
    changes.listen(*service, {ResourceUtil::CHANGE});
    // setLanguage stores a code without checking it. Sound and clips then take the English values,
    // but texts do not fall back, so lookups give null.
    service->setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(changes.count(ResourceUtil::CHANGE), 1);
    EXPECT_EQ(service->language(), QStringLiteral("fr"));
    EXPECT_EQ(SoundFactory::soundlang, QStringLiteral("en"));
    EXPECT_EQ(Langnage::currentFrame(), 3);
    for (int n = 0; n < 112; ++n)
        EXPECT_TRUE(service->getString(QStringLiteral("msg") + QString::number(n)).isNull());
}

TEST_F(ResourceUtilImpTest, UnknownKeyIsNull)
{
    const auto service = onDevice({QStringLiteral("en")});
    EXPECT_EQ(service->getString(QStringLiteral("msg0")), QStringLiteral("Exit game"));
    EXPECT_TRUE(service->getString(QStringLiteral("msg112")).isNull());
    EXPECT_TRUE(service->getString(QStringLiteral("MSG0")).isNull());
}

TEST_F(ResourceUtilImpTest, SavedLanguageReplacesTheDeviceLanguage)
{
    const auto service = onDevice({QStringLiteral("zh-CN")});
    service->applySavedLanguage(QStringLiteral("en"));
    EXPECT_EQ(service->language(), QStringLiteral("en"));
    EXPECT_EQ(SoundFactory::soundlang, QStringLiteral("en"));
    EXPECT_EQ(Langnage::currentFrame(), 3);
}

TEST_F(ResourceUtilImpTest, NothingSavedOrAnUnknownSavedCodeKeepsTheDeviceLanguage)
{
    // In order: nothing saved, a saved null, an unknown code, an empty text, wrong case, and a
    // number.
    for (const QVariant& saved :
         {QVariant(), QVariant::fromValue(nullptr), QVariant(QStringLiteral("fr")),
          QVariant(QStringLiteral("")), QVariant(QStringLiteral("ZH")), QVariant(42)}) {
        const auto service = onDevice({QStringLiteral("zh-Hant-TW")});
        // The recorder and the log capture start after construction, so they see only what
        // applySavedLanguage does.
        EventRecorder changes;
        changes.listen(*service, {ResourceUtil::CHANGE});
        LogCapture log;
        service->applySavedLanguage(saved);
        EXPECT_EQ(service->language(), QStringLiteral("tw")) << saved.toString().toStdString();
        EXPECT_EQ(changes.count(ResourceUtil::CHANGE), 0);
        EXPECT_EQ(SoundFactory::soundlang, QStringLiteral("zh"));
        EXPECT_EQ(Langnage::currentFrame(), 1);
        EXPECT_FALSE(service->getString(QStringLiteral("msg0")).isEmpty());
        // An invalid or null value means nothing was saved and passes silently. The other four,
        // the empty text among them, are ignored with a warning.
        const bool somethingSaved = saved.isValid() && !saved.isNull();
        EXPECT_EQ(log.contains(QStringLiteral("[warn]")), somethingSaved) << saved.toString().toStdString();
    }
}

} // namespace
