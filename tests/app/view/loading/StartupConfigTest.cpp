/*
 * Tests the rules that turn the downloaded start-up text into settings and an update decision,
 * without an application or network. Each text is decoded by parse() first. The first group
 * applies the result to the static Param fields, which the fixture fills with known values before
 * each test. The second group picks the version published for a platform and compares it with the
 * running one.
 */
#include "view/loading/StartupConfig.h"

#include "Param.h"

#include "runtime/net/URLVariables.h"

#include "support/GTestPrinters.h"
#include "support/ParamSnapshot.h"

#include <gtest/gtest.h>

namespace {

// A text that does not decode is reported as a failure, but the test goes on with what was read;
// the ASSERT macros cannot be used in a function that returns a value.
rt::URLVariables parse(const QString& text)
{
    rt::URLVariables vars;
    EXPECT_TRUE(vars.decode(text)) << text.toStdString();
    return vars;
}

class StartupConfigApply : public ::testing::Test
{
protected:
    // Gives every checked field a recognisable value, so a test can tell a field that was
    // overwritten from one that was left alone.
    void SetUp() override
    {
        Param::ANDROID_MARKET_URL = "built-in market";
        Param::ANDROID_DOWNLOAD_URL = "built-in download";
        Param::DESK_CFG_URL = "built-in desk";
        Param::LOGIN_URL = "built-in login";
        Param::ACCOUNT_URL = "built-in account";
        Param::REVIEW_VERSION = "1.0.0";
        Param::REVIEW_USERNAME = "demo001";
        Param::REVIEW_PASSWORD = "demo01";
    }
    // A member, so it is constructed before SetUp() changes the Param statics and destroyed after
    // the test body has finished.
    ParamSnapshot saved;
};

TEST_F(StartupConfigApply, EveryKeyPresentIsCopiedDecoded)
{
    // Covers both kinds of encoding: percent codes and a plus sign for a blank. In the password,
    // %26 must be decoded only after the text is split at the ampersands; decoded earlier, p%26w
    // would be cut to p. The two keys at the end have no field checked here.
    StartupConfig::apply(parse("android_market=market%3A%2F%2Fdetails&android_download=http%3A%2F%2Fh%2Fa.apk"
                               "&desk_cfg_url=http%3A%2F%2Fh%2Fdesk&login_url=http%3A%2F%2Fh%2Flogin%3Fx%3D1"
                               "&account_url=http%3A%2F%2Fh%2Fme&review_version=2.0.1&review_username=rev+iew"
                               "&review_password=p%26w&v_android=9&unknown=ignored"));
    EXPECT_EQ(Param::ANDROID_MARKET_URL, "market://details");
    EXPECT_EQ(Param::ANDROID_DOWNLOAD_URL, "http://h/a.apk");
    EXPECT_EQ(Param::DESK_CFG_URL, "http://h/desk");
    EXPECT_EQ(Param::LOGIN_URL, "http://h/login?x=1");
    EXPECT_EQ(Param::ACCOUNT_URL, "http://h/me");
    EXPECT_EQ(Param::REVIEW_VERSION, "2.0.1");
    EXPECT_EQ(Param::REVIEW_USERNAME, "rev iew");
    EXPECT_EQ(Param::REVIEW_PASSWORD, "p&w");
}

TEST_F(StartupConfigApply, MissingAddressesBecomeNullWhileReviewKeysKeepTheirDefaults)
{
    StartupConfig::apply(parse("account_url=http%3A%2F%2Fh%2Fme"));
    // An absent address key overwrites the built-in value with null, so apply() is not a merge for
    // addresses. Callers can tell a missing address by isNull().
    EXPECT_TRUE(Param::ANDROID_MARKET_URL.isNull());
    EXPECT_TRUE(Param::ANDROID_DOWNLOAD_URL.isNull());
    EXPECT_TRUE(Param::DESK_CFG_URL.isNull());
    EXPECT_TRUE(Param::LOGIN_URL.isNull());
    EXPECT_EQ(Param::ACCOUNT_URL, "http://h/me");
    // The review keys follow the opposite rule: without a key, the value from before stays.
    EXPECT_EQ(Param::REVIEW_VERSION, "1.0.0");
    EXPECT_EQ(Param::REVIEW_USERNAME, "demo001");
    EXPECT_EQ(Param::REVIEW_PASSWORD, "demo01");
}

TEST_F(StartupConfigApply, EmptyValuesBlankTheAddressesButNotTheReviewKeys)
{
    // For the review keys an empty value counts the same as a missing key. For the addresses it is
    // taken over as empty text.
    StartupConfig::apply(parse("login_url=&desk_cfg_url=&review_version=&review_username=&review_password="));
    EXPECT_TRUE(Param::LOGIN_URL.isEmpty());
    EXPECT_TRUE(Param::DESK_CFG_URL.isEmpty());
    EXPECT_EQ(Param::REVIEW_VERSION, "1.0.0");
    EXPECT_EQ(Param::REVIEW_USERNAME, "demo001");
    EXPECT_EQ(Param::REVIEW_PASSWORD, "demo01");
}

// One row: the platform, the raw configuration text, the running version and the prompt expected
// from them.
struct VersionCase
{
    const char* platform;
    const char* config;
    const char* current;
    StartupConfig::UpdatePrompt prompt;
};

void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.platform << ' ' << c.config << " on " << c.current << " -> ";
    // There is no default branch, so compilers that check enum switches can warn when a prompt
    // kind is added but not printed.
    switch (c.prompt) {
    case StartupConfig::UpdatePrompt::None:
        *os << "None";
        break;
    case StartupConfig::UpdatePrompt::Question:
        *os << "Question";
        break;
    case StartupConfig::UpdatePrompt::Notice:
        *os << "Notice";
        break;
    }
}

class PublishedVersion : public ::testing::TestWithParam<VersionCase>
{};

TEST_P(PublishedVersion, DecidesTheUpdatePrompt)
{
    const VersionCase& c = GetParam();
    // The platform goes into both steps. Here it selects the key to read; in updatePrompt() it
    // decides whether a difference leads to a question or a notice. For example, ios with
    // v_ios=1.1.0 yields 1.1.0, which differs from 1.0.0 and gives Notice.
    const QString published = StartupConfig::publishedVersion(parse(c.config), c.platform);
    EXPECT_EQ(StartupConfig::updatePrompt(published, c.current, c.platform), c.prompt)
        << c.platform << " " << c.config;
}

using P = StartupConfig::UpdatePrompt;
// A missing or empty key means that nothing is published, so it gives None although it differs
// from the running version: android with only v_ios=2 asks nothing.
INSTANTIATE_TEST_SUITE_P(PerPlatform, PublishedVersion,
                         ::testing::Values(
                             // Android reads v_android only; any difference asks, an older version too.
                             VersionCase{"android", "v_android=1.0.1&v_ios=1.0.0", "1.0.0", P::Question},
                             VersionCase{"android", "v_android=0.9&v_ios=1.0.0", "1.0.0", P::Question},
                             VersionCase{"android", "v_android=1.0.0&v_ios=2", "1.0.0", P::None},
                             VersionCase{"android", "v_ios=2", "1.0.0", P::None},
                             VersionCase{"android", "v_android=", "1.0.0", P::None},
                             // Plain text comparison: "1.0" is not "1.0.0".
                             VersionCase{"android", "v_android=1.0", "1.0.0", P::Question},
                             // iOS reads v_ios only and gets a notice instead of a question.
                             VersionCase{"ios", "v_ios=1.0.0&v_android=3", "1.0.0", P::None},
                             VersionCase{"ios", "v_ios=1.1.0", "1.0.0", P::Notice},
                             VersionCase{"ios", "v_android=1.1.0", "1.0.0", P::None},
                             // Every other platform has no published version.
                             VersionCase{"linux", "v_android=9&v_ios=9", "1.0.0", P::None},
                             VersionCase{"windows", "v_android=9&v_ios=9", "1.0.0", P::None}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             // The running version is left out of the name because it is 1.0.0 in
                             // each row; platform and configuration already tell the rows apart.
                             return GTestPrinters::nameOf(std::string(info.param.platform) + ' ' +
                                                          info.param.config);
                         });

} // namespace
