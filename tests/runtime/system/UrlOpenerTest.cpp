// The URL opener hands only web pages and store links to the desktop.

#include "runtime/system/UrlOpener.h"

#include "support/GTestPrinters.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct OpenCase
{
    const char* url;
    bool opened;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << '\'' << c.url << "' " << (c.opened ? "opens" : "refused");
}

class UrlOpenerTest : public ::testing::TestWithParam<OpenCase>
{
protected:
    void SetUp() override
    {
        // The lambda holds a pointer to this fixture, so it has to be replaced before the fixture
        // is destroyed, which TearDown does.
        rt::setUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override { rt::setUrlOpener({}); }
    QStringList opened;
};

TEST_P(UrlOpenerTest, OpensOnlyWebPagesAndStoreLinks)
{
    const OpenCase c = GetParam();
    EXPECT_EQ(rt::navigateToURL(QString::fromUtf8(c.url)), c.opened);
    // The count catches what the return value cannot: an address handed over and then reported as
    // refused, or one handed over twice.
    EXPECT_EQ(opened.size(), c.opened ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, UrlOpenerTest,
                         ::testing::Values(OpenCase{"https://www.example.test/account", true},
                                           OpenCase{"http://www.example.test/dl/tavrino.apk", true},
                                           OpenCase{"HTTPS://www.example.test/", true},
                                           OpenCase{"market://details?id=com.example.tavrino", true},
                                           OpenCase{"", false}, OpenCase{"   ", false},
                                           OpenCase{"file:///etc/passwd", false},
                                           OpenCase{"javascript:alert(1)", false},
                                           OpenCase{"ftp://example.test/x", false},
                                           OpenCase{"www.example.test", false}, OpenCase{"http://", false},
                                           OpenCase{"tel:123", false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             const std::string name = GTestPrinters::nameOf(info.param.url);
                             if (!name.empty())
                                 return name;
                             // Test names may not be empty or repeat. The first character tells
                             // the two apart: a terminator in "" gives "empty", a space in "   "
                             // gives "blank".
                             return std::string(*info.param.url ? "blank" : "empty");
                         });

TEST(UrlOpener, AFailedOpenIsReported)
{
    // The same kind of address is accepted in the table above, so a false result here comes from
    // the opener. There is no fixture, so the test puts the default back itself.
    rt::setUrlOpener([](const QUrl&) { return false; });
    EXPECT_FALSE(rt::navigateToURL(QStringLiteral("https://www.example.test/")));
    rt::setUrlOpener({});
}

} // namespace
