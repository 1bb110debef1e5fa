#include "Param.h"
#include "AppSettings.h"

#include "runtime/system/Capabilities.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(Param, PlatformFromTheRuntimeVersion)
{
    const std::pair<QString, QString> cases[] = {
        {"IOS 2,7,0", "ios"}, {"AND 2,7,0", "android"}, {"WIN 11", "windows"}, {"MAC 1", "macintosh"},
        {"LNX 6", "linux"},   {"QNX 1", "qnx"},         {"XYZ 1", "xyz"},      {"Io", "io"},
        {"ios 1", "ios"},
    };
    for (const auto& [version, platform] : cases) {
        rt::Capabilities::setVersion(version);
        EXPECT_EQ(Param::platform(), platform) << version.toStdString();
    }
    rt::Capabilities::resetOverrides();
    EXPECT_EQ(Param::platform(), "linux");
}

TEST(Param, NoTableBeforeTheConfigurationLoads)
{
    EXPECT_TRUE(std::isnan(Param::SOCKET_PORT));
    EXPECT_TRUE(std::isnan(Param::HALL_SOCKET_PORT));
    EXPECT_TRUE(Param::SOCKET_IP.isNull());
    EXPECT_TRUE(Param::HALL_SOCKET_IP.isNull());
    EXPECT_EQ(Param::GAME_ID, "Vrell");
    EXPECT_EQ(Param::REVIEW_VERSION, "1.0.0");
}

TEST(AppSettings, CommandLineBeatsEnvironmentBeatsIni)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("tavrino.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("web-host", "http://ini.test");
        s.setValue("member-host", "http://member-ini.test");
        s.setValue("review-username", "fromini");
    }
    AppSettings settings;
    settings.load({ini}, {{"TAVRINO_WEB_HOST", "http://env.test/"}, {"TAVRINO_REVIEW_USERNAME", "fromenv"}},
                  {"--review-username", "fromcli", "--dpi=240", "extra"});
    EXPECT_EQ(settings.value("web-host"), "http://env.test/");
    EXPECT_EQ(settings.value("member-host"), "http://member-ini.test");
    EXPECT_EQ(settings.value("review-username"), "fromcli");
    EXPECT_EQ(settings.value("dpi"), "240");
    EXPECT_EQ(settings.otherArguments(), QStringList{"extra"});

    settings.applyToParam();
    EXPECT_EQ(Param::CONFIG_URL, "http://env.test/WebApp/Mobile/txt/cfg.txt");
    EXPECT_EQ(Param::LOGIN_URL, "http://env.test/webapp/mobile/checkuser.aspx");
    EXPECT_EQ(Param::DESK_CFG_URL, "http://env.test/webapp/mobile/gsgetinfo.aspx");
    EXPECT_EQ(Param::ACCOUNT_URL, "http://member-ini.test/WebApp/Member.aspx");
    EXPECT_EQ(Param::REVIEW_USERNAME, "fromcli");
    EXPECT_FALSE(settings.describe().contains(settings.value("review-password")));
}

TEST(AppSettings, TheSummaryMasksEveryCredentialInAUrl)
{
    const struct
    {
        const char* key;
        const char* value;
        const char* shown;
    } cases[] = {
        {"web-host", "http://usr:pw9@games.test:8080", "web-host=http://******@games.test:8080"},
        {"member-host", "https://pw9@www.test/base", "member-host=https://******@www.test/base"},
        {"config-url", "http://h.test/cfg.txt?token=s3cret#f", "config-url=http://h.test/cfg.txt?******"},
        {"config-url", "http://h.test/cfg#token=s3cret", "config-url=http://h.test/cfg#******"},
        {"config-url", "http://usr:pw9@h.test?k=s3cret", "config-url=http://******@h.test?******"},
        {"config-url", "http://usr:pw9@h.test/c#k=s3cret", "config-url=http://******@h.test/c#******"},
        {"web-host", "usr:pw9@h.test", "web-host=******@h.test"},
        {"web-host", "//usr:pw9@h.test/", "web-host=//******@h.test/"},
        // A password as typed, with the characters that end a host in it.
        {"web-host", "http://usr:pw9/x@h.test/", "web-host=http://******@h.test/"},
        {"web-host", "http://usr:pw9://x@h.test/", "web-host=http://******@h.test/"},
        {"web-host", "http://usr@b:pw9@h.test/", "web-host=http://******@h.test/"},
        // Any '@' may end a password: one in a path or query hides what comes before it.
        {"member-host", "http://usr@b:pw9@w.test/x@y", "member-host=http://******@y"},
        {"member-host", "http://w.test/x@y", "member-host=http://******@y"},
        // A '?' or '#' before an '@': a password's, or a query's '@'? All after "//" is hidden.
        {"web-host", "http://usr:pw9#x@h.test/", "web-host=http://******"},
        {"web-host", "http://usr:pw9?x@h.test/", "web-host=http://******"},
        {"config-url", "http://h.test/?mail=usr@x.test", "config-url=http://******"},
        {"config-url", "http://h.test/cfg?mail=a@x.test&token=s3cret", "config-url=http://******"},
        {"config-url", "http://h.test/cfg#a@b&token=s3cret", "config-url=http://******"},
        {"config-url", "http://usr:pw9@h.test/cfg?mail=a@x.test&token=s3cret", "config-url=http://******"},
        {"config-url", "//h.test/c?u=a@b;k=s3cret", "config-url=//******"},
        {"config-url", "h.test/c?u=a@b;k=s3cret", "config-url=******"},
        // Nothing to hide: shown as it is.
        {"web-host", "http://games.test:8080", "web-host=http://games.test:8080"},
        {"web-host", "//games.test/base/", "web-host=//games.test/base/"},
        {"config-url", "https://h.test/cfg/table.txt", "config-url=https://h.test/cfg/table.txt"},
        {"web-host", "", "web-host="},
        {"review-password", "letmein", "review-password=******"},
    };
    for (const auto& c : cases) {
        AppSettings settings;
        settings.load({}, {}, {QStringLiteral("--") + c.key, c.value});
        const QString summary = settings.describe();
        EXPECT_TRUE(summary.split(QStringLiteral(", ")).contains(c.shown)) << summary.toStdString();
        for (const char* secret : {"usr", "pw9", "s3cret", "letmein", "x.test"})
            EXPECT_FALSE(summary.contains(secret)) << summary.toStdString();
    }
}

// URLs built from random pieces, each secret piece made of its marker and the
// characters that end a host, in every order: no marker of a user, a password, a
// query or a fragment may be shown.
TEST(AppSettings, TheSummaryShowsNothingOfAnyPasswordQueryOrFragment)
{
    std::mt19937 random(2812);
    const auto pick = [&random](const std::vector<QString>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    const auto chance = [&random] { return std::bernoulli_distribution(0.5)(random); };
    // marker, then a few of the given characters each followed by the marker again
    const auto piece = [&](const QString& marker, const std::vector<QString>& specials) {
        QString out = marker;
        for (int n = std::uniform_int_distribution<int>(0, 3)(random); n > 0; --n)
            out += pick(specials) + marker;
        return out;
    };
    const std::vector<QString> ends = {"@", "/", "?", "#", ":", "&", "="};
    for (int i = 0; i < 3000; ++i) {
        QString url = pick({"http://", "https://", "//", ""});
        QStringList secrets;
        const int userInfo = std::uniform_int_distribution<int>(0, 3)(random); // none, user, password, both
        if (userInfo & 1) {
            url += piece("uSRk", {"@", ".", "-"});
            secrets << "uSRk";
        }
        if (userInfo & 2) {
            url += (userInfo & 1 ? ":" : "") + piece("pWDk", ends);
            secrets << "pWDk";
        }
        if (userInfo)
            url += "@";
        url += pick({"h.test", "h.test:8080", "10.0.0.1"});
        if (chance())
            url += "/" + piece("pATh", {"/", "@", ":", "."});
        if (chance()) {
            url += "?" + piece("qRYk", ends);
            secrets << "qRYk";
        }
        if (chance()) {
            url += "#" + piece("fRGk", ends);
            secrets << "fRGk";
        }
        AppSettings settings;
        settings.load({}, {}, {QStringLiteral("--config-url"), url});
        const QString summary = settings.describe();
        for (const QString& secret : std::as_const(secrets))
            ASSERT_FALSE(summary.contains(secret)) << url.toStdString() << " as " << summary.toStdString();
    }
}

} // namespace
