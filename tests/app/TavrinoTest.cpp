// The application object: start-up, the five screen changes, leaving the
// application per platform, the exit and About boxes.

#include "ShellFixture.h"

#include "PlatformRules.h"
#include "utils/ResourceUtilImp.h"
#include "view/desklist/DeskListView.h"
#include "view/loading/LoadingView.h"
#include "view/login/LoginView.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/UpdateWin.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/SharedObject.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/LogCapture.h"

namespace {

// Adds a way to plant a saved language and a short form for the active screen's class to the
// in-process application.
class TavrinoTest : public ShellFixture
{
protected:
    // Goes through the file on purpose: flush writes it, and the reset drops the cached store so
    // that the next getLocal has to read it back. The ASSERT leaves this helper alone; the calling
    // test still goes on after a failure.
    void saveLanguage(const QString& code)
    {
        rt::SharedObject* store = rt::SharedObject::getLocal("vrell");
        store->setData("lang", code);
        ASSERT_TRUE(store->flush());
        rt::SharedObject::resetForTesting(); // read back from the file, as at a new start
    }
    // Unlike settledScreen(), this answers at once, even while the screen is still sliding in.
    QString className() const { return app->navigator().activeView()->metaObject()->className(); }
};

TEST_F(TavrinoTest, InitInstallsTheServicesAndTheSavedLanguageBeatsTheDevicesOne)
{
    // Columns are the device language, the saved code (null for none) and the language expected.
    // With device "en-US" and saved "th" the result is "th", while the unknown code "xx" falls
    // back to "en".
    const struct
    {
        const char* device;
        const char* saved;
        const char* language;
    } cases[] = {
        {"en-US", nullptr, "en"}, {"zh-CN", nullptr, "zh"}, {"en-US", "th", "th"},
        {"zh-TW", "zh", "zh"},    {"en-US", "xx", "en"}, // a damaged value keeps the device language
    };
    for (const auto& c : cases) {
        // Device and saved language must both be in place before init(), which picks the language.
        rt::Capabilities::setLanguages({c.device});
        if (c.saved)
            saveLanguage(c.saved);
        LogCapture log;
        // A second application on the fixture's stage. The instance pointers checked below must
        // name this one and not the fixture's own app; it is destroyed at the end of the turn.
        Tavrino fresh(stage, native);
        fresh.init();
        EXPECT_EQ(fresh.texts()->language(), c.language) << c.device << " " << (c.saved ? c.saved : "-");
        EXPECT_EQ(Tavrino::instance(), &fresh);
        EXPECT_EQ(ApplicationServices::instance(), &fresh);
        EXPECT_EQ(ResourceUtil::getInstance(), fresh.texts());
        EXPECT_TRUE(log.contains("DPI=240"));
        rt::SharedObject* store = rt::SharedObject::getLocal("vrell");
        // Takes the saved code out again, so that it cannot decide the language of a later case.
        store->remove("lang");
        store->flush();
    }
}

TEST_F(TavrinoTest, StartsOnTheLoadingScreenAndKeepsTheDeviceAwake)
{
    app->start();
    EXPECT_TRUE(screen<LoadingView>());
    EXPECT_EQ(native.systemIdleMode(), rt::NativeApplication::IdleMode::KeepAwake);
}

TEST_F(TavrinoTest, EachScreenChangeBuildsANewScreenAndSlidesTheRightWay)
{
    app->start();
    // A walk from the loading screen to login, table list and game, then back again. The last step
    // goes from login to login and must still build a new screen, sliding in from the left.
    const struct
    {
        std::function<void()> go;
        const char* screen;
        int direction; // +1 in from the right (push), -1 from the left (pop)
    } steps[] = {
        {[&] { app->enterLogin(); }, "LoginView", 1},   {[&] { app->enterDeskList(); }, "DeskListView", 1},
        {[&] { app->enterGame(); }, "GameView", 1},     {[&] { app->gobackDeskList(); }, "DeskListView", -1},
        {[&] { app->gobackLogin(); }, "LoginView", -1}, {[&] { app->gobackLogin(); }, "LoginView", -1},
    };
    for (const auto& step : steps) {
        // A QPointer turns null when its object is deleted, so the check at the end of the turn
        // can see that the old screen is gone without touching freed memory.
        QPointer<rt::View> before = app->navigator().activeView();
        step.go();
        rt::View* now = app->navigator().activeView();
        EXPECT_NE(now, before.data()) << step.screen << ": always a new screen";
        EXPECT_EQ(className(), step.screen);
        EXPECT_FALSE(before->isEnabled()) << "the leaving screen takes no input";
        // Stops the slide part way: after 100 ms a pushed screen is still right of its place (x
        // above 0) and a popped one is left of it. The further 400 ms let it come to rest at 0,
        // after which the old screen must have been deleted.
        advance(100);
        EXPECT_EQ(now->x() > 0 ? 1 : -1, step.direction) << step.screen;
        advance(400);
        EXPECT_EQ(now->x(), 0);
        EXPECT_TRUE(before.isNull()) << "the replaced screen is gone";
    }
}

TEST_F(TavrinoTest, LeavingEndsTheProcessExceptOnIosWhereTheExitNoteOpens)
{
    for (const char* platform : {"LNX 6", "AND 2", "WIN 10"}) {
        rt::Capabilities::setVersion(platform);
        // The list is emptied for each platform, so exactly one exit with code 0 has to come from
        // this call.
        exits.clear();
        app->exitGame();
        EXPECT_EQ(exits, QList<int>({0})) << platform;
    }
    rt::Capabilities::setVersion("IOS 2,7");
    // Clears the exit recorded for the last desktop platform; otherwise the emptiness check below
    // would fail.
    exits.clear();
    app->exitGame();
    EXPECT_TRUE(exits.isEmpty());
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_TRUE(qobject_cast<IOSExitWin*>(topPopUp()));
}

TEST_F(TavrinoTest, AnExitBoxLeavesOnOkAndTheSameBoxIsNeverStackedTwice)
{
    app->init();
    // Five equal requests leave one box. A request counts as the same when kind, title and text
    // all match.
    for (int i = 0; i < 5; ++i)
        app->showExitMsg("Exit game", "The server closed the game");
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), "Exit game");
    EXPECT_EQ(popUpText(topPopUp(), "message"), "The server closed the game");
    // The first request here differs from the open box in its title, the second in its kind, so
    // both open and the stack grows from one to three.
    app->showExitMsg("Errors", "The server closed the game");
    app->showAskExitMsg("Exit game", "The server closed the game");
    EXPECT_EQ(popUps().size(), 3) << "other texts or kinds still stack";
    // Answers from the top down: No closes the ask box without leaving, then OK on the "Errors"
    // box records the first exit. The box opened first is now the last one left.
    answer(topPopUp(), "noBtn");
    answer(topPopUp(), "okayBtn");
    EXPECT_EQ(exits, QList<int>({0}));
    app->showExitMsg("Exit game", "The server closed the game");
    EXPECT_EQ(popUps().size(), 1) << "the first box is still open";
    answer(topPopUp(), "okayBtn");
    // An exit is recorded and not carried out, so the test runs on and the second OK adds another
    // 0 to the list.
    EXPECT_EQ(exits, QList<int>({0, 0}));
    // Once answered, the same request opens a box again.
    app->showExitMsg("Exit game", "The server closed the game");
    EXPECT_EQ(popUps().size(), 1);
}

TEST_F(TavrinoTest, AskExitLeavesOnYesAndNoOnlyClosesTheBox)
{
    app->init();
    app->showAskExitMsg("Exit game", "Sure?");
    app->showAskExitMsg("Exit game", "Sure?");
    ASSERT_EQ(popUps().size(), 1);
    // No must do two things: leave the exit list empty and forget the request, so that the same
    // texts can open a box again below.
    answer(topPopUp(), "noBtn");
    EXPECT_TRUE(popUps().isEmpty());
    EXPECT_TRUE(exits.isEmpty());
    app->showAskExitMsg("Exit game", "Sure?");
    ASSERT_EQ(popUps().size(), 1) << "No freed the request";
    answer(topPopUp(), "yesBtn");
    EXPECT_EQ(exits, QList<int>({0}));
}

TEST_F(TavrinoTest, AboutShowsTitleVersionAndOnIosTheStoreNotice)
{
    app->init();
    for (const char* platform : {"AND 2", "IOS 2"}) {
        // The platform is switched after init(), so this also shows that showAbout() reads it at
        // the time of the call.
        rt::Capabilities::setVersion(platform);
        app->showAbout();
        QGraphicsObject* box = topPopUp();
        EXPECT_EQ(popUpText(box, "title"), "About");
        // The expected text comes from the shared helper, so this line checks that platform and
        // version are passed on; the next check looks at the iOS notice itself.
        EXPECT_EQ(popUpText(box, "message"),
                  PlatformRules::aboutText(Param::platform(), Tavrino::versionNumber()));
        EXPECT_EQ(popUpText(box, "message").contains("Game notice"), QString(platform).startsWith("IOS"));
        // Closes the box before the next platform, so that topPopUp() finds the new one. OK here
        // must not leave the application, as the empty exit list shows afterwards.
        answer(box, "okayBtn");
    }
    EXPECT_TRUE(exits.isEmpty());
}

TEST_F(TavrinoTest, OnAndroidTheApplicationEndsWhenDeactivatedEvenWhileLoading)
{
    rt::Capabilities::setVersion("AND 2,7");
    app->start();
    ASSERT_TRUE(screen<LoadingView>());
    // Capture starts after the start-up, so the exact comparison below sees just the line written
    // on deactivation.
    LogCapture log;
    native.dispatchEvent(rt::NativeApplication::DEACTIVATE);
    EXPECT_EQ(exits, QList<int>({0}));
    EXPECT_EQ(log.lines, QStringList{"[debug]-[游戏退出]"});
}

TEST_F(TavrinoTest, ElsewhereDeactivationKeepsTheApplication)
{
    for (const char* platform : {"LNX 6", "IOS 2"}) {
        rt::Capabilities::setVersion(platform);
        Tavrino fresh(stage, native);
        // Set before init(), so that an unwanted exit lands in the fixture's list and fails the
        // check instead of ending the test process.
        fresh.setExitFunction([this](int code) { exits << code; });
        fresh.init();
        // Called directly in place of start(), so deactivation is tested without a start-up run.
        fresh.onComplete();
        native.dispatchEvent(rt::NativeApplication::DEACTIVATE);
        EXPECT_TRUE(exits.isEmpty()) << platform;
        EXPECT_TRUE(popUps().isEmpty()) << platform;
    }
}

TEST_F(TavrinoTest, UncaughtErrorsAreLoggedAtErrorLevel)
{
    app->start();
    LogCapture log;
    // guardCall keeps the exception from reaching the test. The application must turn it into a
    // log line at error level that carries the exception's text, and must not exit.
    rt::guardCall("test", [] { throw std::runtime_error("broken handler"); });
    EXPECT_TRUE(log.contains("[error]")) << log.lines.join("\n").toStdString();
    EXPECT_TRUE(log.contains("broken handler"));
    EXPECT_TRUE(exits.isEmpty()) << "the application goes on";
}

} // namespace
