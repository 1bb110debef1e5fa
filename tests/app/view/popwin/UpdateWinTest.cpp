/*
 * Drives the update dialog on a staged scene and checks what it asks of the system. The flow is to
 * set the static addresses, open the dialog, settle the stage, tap a choice, then read the opened
 * addresses, the remaining dialogs and the application's calls. An address that opens leads to
 * closing and then exit; a refused or failed one puts an error box on top, whose OK leads to the
 * same exit. The addresses are shared static state, so tests that change them put them back.
 */
#include "view/popwin/UpdateWin.h"

#include "Param.h"
#include "view/popwin/MessageBox.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

#include <gtest/gtest.h>

namespace {

// Saves both addresses when built and restores them when destroyed, which also covers an ASSERT
// that returns early from the test.
struct Urls
{
    Urls() : market(Param::ANDROID_MARKET_URL), download(Param::ANDROID_DOWNLOAD_URL) {}
    ~Urls()
    {
        Param::ANDROID_MARKET_URL = market;
        Param::ANDROID_DOWNLOAD_URL = download;
    }
    QString market, download;
};

TEST(UpdateWinTest, AChoiceOpensItsAddressClosesAndThenExits)
{
    Urls keep;
    Param::ANDROID_MARKET_URL = QStringLiteral("market://details?id=com.example.tavrino");
    Param::ANDROID_DOWNLOAD_URL = QStringLiteral("https://m.example.com/tavrino.apk");
    const struct
    {
        const char* button;
        const char* url;
    } rows[] = {
        {"_UpdateWin_Button1", "market://details?id=com.example.tavrino"},
        {"_UpdateWin_Button2", "https://m.example.com/tavrino.apk"},
    };
    for (const auto& r : rows) {
        DialogStage s;
        UpdateWin* win = UpdateWin::show();
        s.settle();
        // tapItem leaves the stage unsettled, so the moment between the click and the exit can
        // still be checked below.
        SceneHelpers::tapItem(*SceneHelpers::findChildItem(*win, QLatin1String(r.button)));
        EXPECT_EQ(s.opened, QList<QUrl>{QUrl(QLatin1String(r.url))}) << r.button;
        EXPECT_FALSE(win->isOpen()) << r.button;
        EXPECT_TRUE(s.app.calls.isEmpty()) << r.button; // the exit comes after the click
        s.settle();
        EXPECT_EQ(s.app.calls, QStringList{"exitGame"}) << r.button;
        EXPECT_TRUE(s.dialogs().isEmpty()) << r.button;
    }
}

TEST(UpdateWinTest, AnAddressThatCannotBeOpenedShowsAnErrorAndThenExits)
{
    Urls keep;
    const struct
    {
        const char* what;
        const char* url;
        bool openerFails;
        // Expected requests to the system opener: 0 when the address is refused beforehand, 1 when
        // the opener is asked and fails, since a failed attempt is recorded too.
        int openerCalls;
    } rows[] = {
        {"empty", "", false, 0},
        {"another scheme", "file:///etc/passwd", false, 0},
        {"javascript", "javascript:alert(1)", false, 0},
        {"the system could not open it", "https://m.example.com/tavrino.apk", true, 1},
    };
    for (const auto& r : rows) {
        DialogStage s;
        s.openerFails = r.openerFails;
        Param::ANDROID_DOWNLOAD_URL = QLatin1String(r.url);
        UpdateWin* win = UpdateWin::show();
        s.settle();
        s.tap(QStringLiteral("_UpdateWin_Button2"), win);
        EXPECT_EQ(s.opened.size(), r.openerCalls) << r.what;
        // The error is read first: the dialog waits under it and nothing ends yet.
        EXPECT_TRUE(win->isOpen()) << r.what;
        EXPECT_TRUE(s.app.calls.isEmpty()) << r.what;
        auto* box = qobject_cast<MessageBox*>(s.top());
        ASSERT_NE(box, nullptr) << r.what;
        EXPECT_EQ(box->title(), QStringLiteral("Errors")) << r.what;
        // Its OK ends the application as the dialog's choices do: the dialog goes, then the exit.
        s.tap(QStringLiteral("okayBtn"), box);
        EXPECT_TRUE(s.dialogs().isEmpty()) << r.what;
        EXPECT_EQ(s.app.calls, QStringList{"exitGame"}) << r.what;
    }
}

TEST(UpdateWinTest, TheMarketButtonNamesTheAndroidStore)
{
    DialogStage s;
    UpdateWin* win = UpdateWin::show();
    s.settle();
    auto* market =
        dynamic_cast<rt::Button*>(SceneHelpers::findChildItem(*win, QStringLiteral("_UpdateWin_Button1")));
    EXPECT_EQ(market->label(), QStringLiteral("From Android Market"));
    // The open dialog has to follow the language: the same button is read again without reopening.
    s.setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(market->label(), QStringLiteral("从安卓市场下载"));
}

} // namespace
