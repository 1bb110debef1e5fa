// The loading screen on the whole application: the version line, the hand-over
// after two or five ticks, the update question per platform and every way the
// start-up configuration can fail.

#include "../../ShellFixture.h"

#include "view/loading/LoadingBg.h"
#include "view/loading/LoadingView.h"
#include "view/logo/LogoMC.h"
#include "view/popwin/UpdateWin.h"

#include "utils/ResourceUtil.h"

#include "runtime/core/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/net/URLLoader.h"
#include "runtime/system/Capabilities.h"

#include "support/SceneHelpers.h"

namespace {

// Adds to the application fixture a start that stops at the first decision point, and a reader for
// the version text. Tests that need another platform, capability or configuration reply set it
// before calling startAndFetch().
class LoadingViewTest : public ShellFixture
{
protected:
    // Starts and waits until the configuration was handled (or failed).
    LoadingView* startAndFetch()
    {
        app->start();
        LoadingView* view = screen<LoadingView>();
        EXPECT_TRUE(view);
        // Two outcomes end the wait: the hand-over timer runs, or a box is open that the test must
        // answer first. EXPECT is used because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitFor([&] { return (view->timer && view->timer->running()) || !popUps().isEmpty(); }));
        return view;
    }
    QString versionLine(LoadingView* view)
    {
        // The cast is unchecked, so this holds only while the loader's mc is a LogoMC.
        return static_cast<LogoMC*>(view->bg_loader->mc)->v_txt->text();
    }
};

TEST_F(LoadingViewTest, ShowsTheVersionRunTogetherWithItsWord)
{
    LoadingView* view = startAndFetch();
    EXPECT_EQ(Param::CURRENT_VERSION, Tavrino::versionNumber());
    // The word and the number are joined without a space.
    EXPECT_EQ(versionLine(view), "Version" + Tavrino::versionNumber());
    EXPECT_EQ(Param::stageWidth, 480);
    EXPECT_EQ(Param::stageHeight, 800);
}

TEST_F(LoadingViewTest, HandsOverToLoginTwoTicksAfterTheConfigurationArrived)
{
    startAndFetch();
    // By the time the timer runs, the configuration has been applied, so the address is already
    // the stub's.
    EXPECT_EQ(Param::LOGIN_URL, stub.url("/check"));
    // A tick lasts one second: at 1990 ms the loading screen is still up, and the last 10 ms
    // complete the second tick.
    advance(1990);
    EXPECT_TRUE(screen<LoadingView>());
    advance(10);
    EXPECT_EQ(QString(app->navigator().activeView()->metaObject()->className()), "LoginView");
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)),
                          "shell/loading-handover");
}

TEST_F(LoadingViewTest, NoticesForNoTouchScreenOrNoVideoAndThenFiveTicks)
{
    // Both capabilities are set before the start. Each missing one adds its own line, the touch
    // screen's msg42 before the video's msg40, and each line ends in a newline.
    rt::Capabilities::setTouchscreenType(rt::Capabilities::TOUCHSCREEN_NONE);
    rt::Capabilities::setHasStreamingVideo(false);
    LoadingView* view = startAndFetch();
    EXPECT_EQ(view->DELAY_TIME, 5);
    ASSERT_TRUE(view->bg_loader->info_txt);
    EXPECT_EQ(view->bg_loader->info_txt->text(),
              ResourceUtil::text("msg42") + "\n" + ResourceUtil::text("msg40") + "\n");
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)),
                          "shell/loading-notices");
    // With a notice on screen the delay is five ticks, so the switch falls at 5000 ms instead of
    // 2000, leaving time to read.
    advance(4990);
    EXPECT_TRUE(screen<LoadingView>());
    advance(10);
    EXPECT_FALSE(screen<LoadingView>());
}

TEST_F(LoadingViewTest, OneNoticeAlsoWaitsFiveTicks)
{
    rt::Capabilities::setHasStreamingVideo(false);
    LoadingView* view = startAndFetch();
    // The delay does not add up per notice: one line gives the same five ticks as two.
    EXPECT_EQ(view->DELAY_TIME, 5);
    EXPECT_EQ(view->bg_loader->info_txt->text(), ResourceUtil::text("msg40") + "\n");
}

TEST_F(LoadingViewTest, AndroidAsksToUpdateYesOpensTheUpdateDialogNoGoesOn)
{
    rt::Capabilities::setVersion("AND 2,7");
    // Only v_android counts on this platform. The published version need not be newer, since a
    // different text is enough to ask.
    stub.setReply("/cfg.txt", HttpStub::ok(configText("v_android=0.9.0&v_ios=9")));
    startAndFetch();
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg73"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg74"));
    answer(topPopUp(), "noBtn");
    // The full two ticks are allowed after the answer, as the hand-over goes on only once the
    // question is answered with No.
    advance(2000);
    EXPECT_FALSE(screen<LoadingView>()) << "No hands over after the two ticks";
}

TEST_F(LoadingViewTest, AndroidYesStaysForTheUpdateDialog)
{
    rt::Capabilities::setVersion("AND 2,7");
    stub.setReply("/cfg.txt", HttpStub::ok(configText("v_android=2.0.0")));
    startAndFetch();
    answer(topPopUp(), "yesBtn");
    // Still one box: the question has closed and the update dialog has taken its place.
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_TRUE(qobject_cast<UpdateWin*>(topPopUp()));
    // Six seconds is longer than both the two-tick and the five-tick delay, so a timer still
    // running would have handed over by now.
    advance(6000);
    EXPECT_TRUE(screen<LoadingView>());
}

TEST_F(LoadingViewTest, IosNotesTheNewVersionAndGoesOnAfterOk)
{
    rt::Capabilities::setVersion("IOS 2,7");
    // v_android equals the running version on purpose: if the wrong key were read, no notice would
    // appear and the test would fail.
    stub.setReply("/cfg.txt",
                  HttpStub::ok(configText("v_ios=1.0.1&v_android=" + Tavrino::versionNumber().toUtf8())));
    startAndFetch();
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg75"));
    answer(topPopUp(), "okayBtn");
    advance(2000);
    EXPECT_FALSE(screen<LoadingView>());
}

TEST_F(LoadingViewTest, TheSameVersionOrAnotherPlatformAsksNothing)
{
    // One case for each way to stay silent: the platform's own version matches, the platform has
    // no version key, or its key is empty. The other platform's key differs in each case, which
    // must not matter.
    const struct
    {
        const char* platform;
        QByteArray extra;
    } cases[] = {
        {"IOS 2", "v_ios=" + Tavrino::versionNumber().toUtf8() + "&v_android=3"},
        {"LNX 6", "v_ios=3&v_android=3"},
        {"AND 2", "v_ios=3&v_android="},
    };
    for (const auto& c : cases) {
        rt::Capabilities::setVersion(c.platform);
        stub.setReply("/cfg.txt", HttpStub::ok(configText(c.extra)));
        // Each case gets its own application on the shared stage, destroyed at the end of the
        // pass, so no view or timer is carried over to the next platform.
        Tavrino fresh(stage, native);
        fresh.start();
        auto* view = qobject_cast<LoadingView*>(fresh.navigator().activeView());
        // A running timer without any box means the start-up went straight on to the hand-over.
        ASSERT_TRUE(waitFor([&] { return view->timer && view->timer->running(); })) << c.platform;
        EXPECT_TRUE(popUps().isEmpty()) << c.platform;
    }
}

// One way the configuration request can fail. waitMs is 0 when the reply itself brings the
// failure, and nonzero when only the loader's time-out ends the wait.
struct FailureCase
{
    const char* what;
    HttpStub::Reply reply;
    qint64 waitMs; // virtual time the failure needs
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.what;
    if (c.waitMs)
        *os << " after " << c.waitMs << " ms";
}

class StartupConfigFailure : public LoadingViewTest, public ::testing::WithParamInterface<FailureCase>
{};

TEST_P(StartupConfigFailure, EndsInTheExitMessageAndNeverHandsOver)
{
    stub.setReply("/cfg.txt", GetParam().reply);
    app->start();
    ASSERT_TRUE(waitFor(
        [&] {
            // The predicate also drives the clock. For the time-out case every poll moves virtual
            // time on by 500 ms until the box appears; the other cases advance by 0 and wait for
            // the stub's reply.
            advance(GetParam().waitMs ? 500 : 0);
            return !popUps().isEmpty();
        },
        10000))
        << GetParam().what;
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg71"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg72"));
    // Longer than either hand-over delay, so this shows that a failed start leaves no timer
    // leading to the login.
    advance(6000);
    EXPECT_TRUE(screen<LoadingView>()) << "never hands over";
    answer(topPopUp(), "okayBtn");
    // Confirming the message ends the application exactly once, with code 0.
    EXPECT_EQ(exits, QList<int>({0}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, StartupConfigFailure,
    ::testing::Values(FailureCase{"server error", HttpStub::status(500, "oops"), 0},
                      FailureCase{"not found", HttpStub::status(404), 0},
                      FailureCase{"not URL variables", HttpStub::ok("<html>maintenance</html>"), 0},
                      FailureCase{"connection closed", HttpStub::drop(), 0},
                      FailureCase{"no answer", HttpStub::never(), rt::URLLoader::kTimeoutMs}),
    [](const auto& info) {
        QString name = info.param.what;
        // Spaces are not allowed in test names, so "server error" becomes server_error.
        return name.replace(' ', '_').toStdString();
    });

TEST_F(LoadingViewTest, BackDoesNothingHere)
{
    LoadingView* view = startAndFetch();
    // This stays below the two-tick delay, so the screen cannot have changed by itself when BACK
    // arrives.
    advance(500); // creation complete
    EXPECT_TRUE(native.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(screen<LoadingView>(), view);
    EXPECT_TRUE(popUps().isEmpty());
    EXPECT_TRUE(exits.isEmpty());
}

} // namespace
