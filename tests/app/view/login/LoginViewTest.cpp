// The login screen on the whole application: the remembered name, Enter, the
// credential check and its outcomes, review mode, and BACK.

#include "../../ShellFixture.h"

#include "utils/MD5.h"
#include "utils/ResourceUtil.h"
#include "view/CheckBox.h"
#include "view/login/LoginView.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/UpdateWin.h"

#include "runtime/system/Capabilities.h"
#include "runtime/system/SharedObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/TextInput.h"

#include "support/SceneHelpers.h"

#include <QSettings>
#include <QUrlQuery>

namespace {

// Adds access to the persistent store, a count of the credential requests that reached the stub,
// and short cuts for filling and sending the form. Stored values and configuration replies must be
// in place before login(), which starts the application.
class LoginViewTest : public ShellFixture
{
protected:
    // The flush comes before the reset, so the values are already written out when the shared
    // object is dropped for the coming start.
    void store(const QVariantHash& values)
    {
        rt::SharedObject* so = rt::SharedObject::getLocal("vrell");
        for (auto it = values.begin(); it != values.end(); ++it)
            so->setData(it.key(), it.value());
        ASSERT_TRUE(so->flush());
        rt::SharedObject::resetForTesting();
    }
    // The store as a new start reads it.
    QVariant stored(const QString& key)
    {
        // Reads the file directly and not through the shared object, so it shows what was really
        // written. A key that was never written comes back as an invalid QVariant.
        return QSettings(storeDir.filePath("vrell.ini"), QSettings::IniFormat).value(key);
    }
    LoginView* login()
    {
        startToLogin();
        advance(300);
        return screen<LoginView>();
    }
    int checks() const
    {
        // The stub also serves the configuration, so only requests to /check are counted.
        int n = 0;
        for (const QUrl& url : stub.requests())
            n += url.path() == "/check";
        return n;
    }
    QString sentName() const
    {
        // Returns the name of the first check, even if several were sent, or an empty string if
        // there was none. Full decoding keeps blanks and special characters comparable with the
        // typed text.
        for (const QUrl& url : stub.requests())
            if (url.path() == "/check")
                return QUrlQuery(url).queryItemValue("id", QUrl::FullyDecoded);
        return {};
    }
    // Sets the texts directly, without key events, so filling the form cannot trigger Enter.
    void fill(LoginView* view, const QString& name, const QString& password)
    {
        view->name_txt->setText(name);
        view->pass_txt->setText(password);
    }
    void tapLogin(LoginView* view) { SceneHelpers::tapItem(*view->okButton); }
};

TEST_F(LoginViewTest, FirstStartEmptyNameTickedBoxNoFocus)
{
    LoginView* view = login();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->name_txt->text(), "");
    EXPECT_TRUE(view->saveBox->selected());
    // Without a remembered name neither field takes the focus.
    EXPECT_FALSE(view->pass_txt->hasInputFocus());
    EXPECT_FALSE(view->name_txt->hasInputFocus());
    EXPECT_EQ(view->saveBox->label(), ResourceUtil::text("msg49"));
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)), "shell/login");
}

TEST_F(LoginViewTest, ARememberedNameFillsTheFieldAndFocusesThePassword)
{
    // selected is stored as false on purpose: a non-empty name ticks the box anyway.
    store({{"userName", "alice"}, {"selected", false}});
    LoginView* view = login();
    EXPECT_EQ(view->name_txt->text(), "alice");
    EXPECT_TRUE(view->saveBox->selected()) << "ticked whatever selected holds";
    EXPECT_TRUE(view->pass_txt->hasInputFocus());
}

TEST_F(LoginViewTest, AnEmptyStoredNameKeepsTheBoxUntickedOnceSelectedWasStored)
{
    // The reverse case: selected is true, but with an empty name the mere presence of the key
    // leaves the box unticked.
    store({{"userName", ""}, {"selected", true}});
    LoginView* view = login();
    EXPECT_EQ(view->name_txt->text(), "");
    EXPECT_FALSE(view->saveBox->selected());
}

TEST_F(LoginViewTest, ALoginStoresBeforeTheAnswerAndAFailureKeepsIt)
{
    // The service does not answer, so whatever is found in the store below was written before any
    // result was known.
    stub.setReply("/check", HttpStub::never());
    LoginView* view = login();
    view->saveBox->setSelected(false);
    fill(view, "bob", "pw");
    tapLogin(view);
    // The unticked box stores an empty name instead of "bob". The flag reads back as text because
    // an INI file holds no types, hence the comparison with "false".
    EXPECT_EQ(stored("userName").toString(), "");
    EXPECT_EQ(stored("selected").toString(), "false");
    // The password is kept in memory for the session but does not reach the file.
    EXPECT_FALSE(stored("passWord").isValid());
    EXPECT_EQ(Param::userName, "bob");
    EXPECT_EQ(Param::passWord, "pw");
    EXPECT_TRUE((LoadingWin::instance() != nullptr));
    EXPECT_EQ(LoadingWin::instance()->message(), ResourceUtil::text("msg46"));
}

TEST_F(LoginViewTest, ARefusedLoginShowsItsBoxAndLeavesTheFormAsItWas)
{
    stub.setReply("/check", HttpStub::ok("0"));
    LoginView* view = login();
    fill(view, "bob", "wrong");
    tapLogin(view);
    // The busy dialog must be gone first; otherwise topPopUp() could still be that dialog instead
    // of the refusal.
    ASSERT_TRUE(waitFor([&] { return !(LoadingWin::instance() != nullptr); }));
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg11"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg106"));
    EXPECT_EQ(popUps().size(), 1);
    // Both fields stay filled and the name stays stored, so the player can correct the password
    // without typing everything again.
    EXPECT_EQ(view->name_txt->text(), "bob");
    EXPECT_EQ(view->pass_txt->text(), "wrong");
    EXPECT_EQ(stored("userName").toString(), "bob");
    EXPECT_EQ(screen<LoginView>(), view);
    answer(topPopUp(), "okayBtn");
    // The player may try again.
    stub.setReply("/check", HttpStub::ok("1"));
    tapLogin(view);
    loginToDeskList();
    // One refused and one accepted check: the refusal must have cleared the guard against a second
    // check.
    EXPECT_EQ(checks(), 2);
}

TEST_F(LoginViewTest, AnUnreachableServiceShowsTheNetworkText)
{
    stub.setReply("/check", HttpStub::status(503));
    LoginView* view = login();
    fill(view, "bob", "pw");
    tapLogin(view);
    ASSERT_TRUE(waitFor([&] { return !(LoadingWin::instance() != nullptr); }));
    // An HTTP error gives msg107, unlike the msg106 shown when the service answers and refuses.
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg107"));
}

TEST_F(LoginViewTest, WithoutALoginAddressTheLoginFailsAtOnceWithoutARequest)
{
    // This configuration carries no login address, so the field becomes null as the assertion
    // below confirms.
    stub.setReply("/cfg.txt", HttpStub::ok(configText({}, false)));
    LoginView* view = login();
    EXPECT_TRUE(Param::LOGIN_URL.isNull());
    fill(view, "bob", "pw");
    tapLogin(view);
    ASSERT_TRUE(waitFor([&] { return !(LoadingWin::instance() != nullptr); }, 1000));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg107"));
    // The player sees the same text as for a network failure, although nothing was sent.
    EXPECT_EQ(checks(), 0);
}

// Tries three ways to start a second check while one is open: Enter again, the login handler and
// the demo handler. The handlers are called directly because the busy dialog covers the buttons.
TEST_F(LoginViewTest, EnterOrASecondTapWhileACheckIsOutstandingStartsNoSecondCheck)
{
    stub.setReply("/check", HttpStub::never());
    LoginView* view = login();
    fill(view, "bob", "pw");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(view->checking());
    pressKey(Qt::Key_Return);
    view->onLogin(); // a tap that gets past the fading overlay
    view->onTest();
    // Requests reach the stub with a delay, so the test waits for the first one and then gives a
    // second one time to show up before counting.
    ASSERT_TRUE(waitFor([&] { return checks() >= 1; }));
    advance(300);
    EXPECT_EQ(checks(), 1);
}

TEST_F(LoginViewTest, BackWhileTheCheckRunsAsksWhetherToLeave)
{
    stub.setReply("/check", HttpStub::never());
    LoginView* view = login();
    fill(view, "bob", "pw");
    tapLogin(view);
    ASSERT_TRUE(view->checking());
    advance(200);
    pressBack();
    // The list runs from bottom to top: the busy dialog comes first, the question last.
    ASSERT_EQ(popUps().size(), 2) << "the question over the busy dialog";
    EXPECT_EQ(popUps().first(), LoadingWin::instance());
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg0"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg1"));
    answer(topPopUp(), "noBtn");
    EXPECT_TRUE(view->checking()) << "No leaves the check running";
    EXPECT_EQ(popUps().size(), 1);
    // Asking again after No shows that the first answer did not use up the question.
    pressBack();
    answer(topPopUp(), "yesBtn");
    EXPECT_EQ(exits, QList<int>({0}));
}

TEST_F(LoginViewTest, EnterAndTheLoginButtonStillWorkUnderAnUnrelatedDialog)
{
    stub.setReply("/check", HttpStub::never());
    LoginView* view = login();
    for (const char* how : {"enter", "button"}) {
        // Each pass starts from a new login screen, and the view is fetched again because the old
        // pointer belongs to the earlier screen.
        app->gobackLogin();
        advance(400);
        view = screen<LoginView>();
        ASSERT_TRUE(view);
        // Requests add up over both passes, so each pass compares with the count it started from.
        const int before = checks();
        view->onRegedit(); // the region notice stays open
        ASSERT_EQ(popUps().size(), 1);
        pressKey(Qt::Key_Return); // an empty name: Enter only points at it
        EXPECT_FALSE(view->checking());
        EXPECT_EQ(popUps().size(), 1);
        fill(view, "bob", "pw");
        if (qstrcmp(how, "enter") == 0)
            pressKey(Qt::Key_Return);
        else
            view->onLogin(); // what the button's click runs
        EXPECT_TRUE(view->checking()) << how;
        ASSERT_TRUE(waitFor([&] { return checks() == before + 1; })) << how;
        // The busy dialog lies over the region notice and has to be closed first, so that
        // topPopUp() is the notice whose button is pressed next.
        LoadingWin::close();
        answer(topPopUp(), "okayBtn");
        ASSERT_TRUE(popUps().isEmpty());
    }
}

// Enter leads through the form: empty name, empty password, then the check. Both Return and the
// keypad's Enter are used, and unlike the button they open no warning.
TEST_F(LoginViewTest, EnterFocusesTheFirstEmptyFieldThenLogsIn)
{
    LoginView* view = login();
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(view->name_txt->hasInputFocus());
    EXPECT_TRUE(popUps().isEmpty()) << "no warning box for Enter";
    view->name_txt->setText("bob");
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(view->pass_txt->hasInputFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_FALSE(view->checking()) << "other keys do nothing";
    view->pass_txt->setText("pw");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(view->checking());
    loginToDeskList();
}

TEST_F(LoginViewTest, TheLoginButtonWithAnEmptyFieldWarnsAndSendsNothing)
{
    LoginView* view = login();
    fill(view, "bob", "");
    tapLogin(view);
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg44"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg45"));
    EXPECT_FALSE((LoadingWin::instance() != nullptr));
    // The fields are checked before anything is stored, so an incomplete form leaves the file
    // untouched.
    EXPECT_FALSE(stored("userName").isValid());
    advance(300);
    EXPECT_EQ(checks(), 0);
}

TEST_F(LoginViewTest, BlanksAreAName)
{
    LoginView* view = login();
    fill(view, "  ", "pw");
    tapLogin(view);
    loginToDeskList();
    // The blanks arrive untrimmed at the service; they count as text, not as an empty field.
    EXPECT_EQ(sentName(), "  ");
}

TEST_F(LoginViewTest, SuccessEntersTheTableListAndMarksTheDemoAccount)
{
    login();
    // The list is built after login(), so REVIEW_USERNAME already has the value left by the
    // configuration. Logging in with that name sets isTestUser, whichever way the form was filled.
    for (const auto& [name, demo] :
         {std::pair{QString("player1"), false}, std::pair{Param::REVIEW_USERNAME, true}}) {
        app->gobackLogin();
        advance(400);
        auto* view = screen<LoginView>();
        ASSERT_TRUE(view);
        advance(100);
        fill(view, name, "pw");
        tapLogin(view);
        loginToDeskList();
        EXPECT_EQ(Param::isTestUser, demo) << name.toStdString();
        EXPECT_FALSE((LoadingWin::instance() != nullptr));
    }
}

TEST_F(LoginViewTest, OutsideReviewModeTheReviewRowIsHiddenAtHeightOne)
{
    for (const char* platform : {"LNX 6", "AND 2"}) {
        rt::Capabilities::setVersion(platform);
        // The version matches here, so only the platform keeps review mode off. The last part
        // turns this round: iOS with another version. Both conditions are needed for review mode.
        Param::REVIEW_VERSION = Tavrino::versionNumber();
        Tavrino fresh(stage, native);
        // Goes to the login without start(), so no configuration is loaded that could replace the
        // review version set above.
        fresh.init();
        fresh.enterLogin();
        advance(400);
        auto* view = qobject_cast<LoginView*>(fresh.navigator().activeView());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->currentState(), "state2");
        EXPECT_FALSE(view->_LoginView_HGroup1->isVisible());
        // Hiding the row is not enough: its height is checked too, since the layout must shrink it
        // to a single pixel.
        EXPECT_EQ(view->_LoginView_HGroup1->height(), 1);
        EXPECT_TRUE(popUps().isEmpty()) << "no About box";
    }
    rt::Capabilities::setVersion("IOS 2");
    Param::REVIEW_VERSION = "0.0.1";
    app->init();
    app->enterLogin();
    advance(400);
    EXPECT_EQ(screen<LoginView>()->currentState(), "state2");
}

TEST_F(LoginViewTest, ReviewModeShowsTheRowAndTheAboutBoxAndTheDemoLogsIn)
{
    rt::Capabilities::setVersion("IOS 2,7");
    // Review mode comes from the platform and a review_version equal to the running version; the
    // same reply replaces the demo account.
    stub.setReply("/cfg.txt", HttpStub::ok(configText("review_version=" + Tavrino::versionNumber().toUtf8() +
                                                      "&review_username=rev01&review_password=secret")));
    LoginView* view = login();
    EXPECT_EQ(view->currentState(), "state1");
    EXPECT_TRUE(view->_LoginView_HGroup1->isVisible());
    // The About box opens by itself on entering the screen and must be answered before the buttons
    // below can be tapped.
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg86"));
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)),
                          "shell/login-review");
    answer(topPopUp(), "okayBtn");
    advance(300);
    SceneHelpers::savePng(SceneHelpers::renderScene(stage.scene(), QRectF(0, 0, 480, 800)),
                          "shell/login-review-row");
    EXPECT_EQ(view->testBtn->height(), view->regBtn->height()) << "the pair lines up";
    EXPECT_EQ(view->testBtn->y(), view->regBtn->y());

    SceneHelpers::tapItem(*view->regBtn);
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg71"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), LoginView::REGION_NOTICE);
    answer(topPopUp(), "okayBtn");

    // A different name is typed first to show that the demo button ignores the field and sends the
    // configured account.
    view->name_txt->setText("typed");
    SceneHelpers::tapItem(*view->testBtn);
    loginToDeskList();
    EXPECT_EQ(sentName(), "rev01");
    EXPECT_EQ(Param::passWord, "secret");
    EXPECT_TRUE(Param::isTestUser);
    EXPECT_EQ(stored("userName").toString(), "rev01") << "the box applies to the demo login too";
}

// Follows one question through a whole refused check. It must stay single while open, survive the
// dialogs opened above it, and be available again once answered with No.
TEST_F(LoginViewTest, BackAsksWhetherToLeaveOnceWhileTheBoxIsOpen)
{
    // A held reply lets the test decide when the check ends, so that BACK can be pressed in
    // between.
    stub.setReply("/check", HttpStub::held());
    LoginView* view = login();
    // Counts the open boxes by the question's title, because other dialogs may lie above or below
    // it.
    const auto questions = [&] {
        int n = 0;
        for (QGraphicsObject* box : popUps())
            n += popUpText(box, "title") == ResourceUtil::text("msg0");
        return n;
    };
    pressBack();
    pressBack(); // the question takes it
    ASSERT_EQ(popUps().size(), 1);
    EXPECT_EQ(popUpText(topPopUp(), "title"), ResourceUtil::text("msg0"));
    EXPECT_EQ(popUpText(topPopUp(), "message"), ResourceUtil::text("msg1"));

    // Enter under the question starts a check; the busy dialog on top hands BACK to the
    // screen, which must not ask a second time.
    fill(view, "bob", "pw");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(view->checking());
    ASSERT_EQ(topPopUp(), LoadingWin::instance());
    pressBack();
    EXPECT_EQ(questions(), 1);
    // The request must have arrived before the held reply can be released.
    ASSERT_TRUE(waitFor([&] { return checks() == 1; }));
    stub.answerHeld("/check", HttpStub::ok("0"));
    ASSERT_TRUE(waitFor([&] { return !view->checking(); }));
    answer(topPopUp(), "okayBtn"); // the refusal

    // The refusal lay on top and is gone; the question from the start is still open beneath it.
    ASSERT_EQ(questions(), 1);
    answer(topPopUp(), "noBtn");
    EXPECT_TRUE(screen<LoginView>());
    EXPECT_TRUE(popUps().isEmpty());
    // After No, BACK must ask anew, so the guard against a second question ends with the box.
    pressBack();
    EXPECT_EQ(questions(), 1);
    answer(topPopUp(), "yesBtn");
    EXPECT_EQ(exits, QList<int>({0}));
}

} // namespace
