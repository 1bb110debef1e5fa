/*
 * Builds the login form and takes a user through one credential check at a time. The button, the
 * Enter key and the test button all end in login(), which starts the loader, and the loader's
 * events end in onLoginSuccess() or onLoginError(). m_phase guards this path: Idle accepts a
 * login, Checking refuses another, and Done is final. Enter is caught by an event filter on the
 * scene, which has to be removed when the screen is finished. The store supplies the remembered
 * name at start and is written at each login.
 */
#include "LoginView.h"

#include "LoginBgMC.h"
#include "LoginRules.h"

#include "Param.h"
#include "PlatformRules.h"
#include "Tavrino.h"
#include "net/LoginLoader.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"
#include "utils/TextBinder.h"
#include "view/CheckBox.h"
#include "view/MCLoader.h"
#include "view/gamestage/CheckBoxUI.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/MessageBox.h"

#include "runtime/net/ErrorEvent.h"
#include "runtime/system/SharedObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/VGroup.h"

#include <QGraphicsScene>
#include <QKeyEvent>

namespace {
constexpr qreal kFormPercentWidth = 80;
constexpr qreal kFormMaxWidth = 400;
constexpr qreal kBoxPercentWidth = 70;
constexpr qreal kLoginMinHeight = 60;
constexpr qreal kHiddenRowHeight = 1;
const QString kReviewState = QStringLiteral("state1");
const QString kNormalState = QStringLiteral("state2");

// Returns the item with its own type, so creating, naming and assigning fit in one expression.
template <class T> T* named(T* item, const char* name)
{
    item->setObjectName(QLatin1String(name));
    return item;
}
} // namespace

LoginView::LoginView(QGraphicsItem* parent) : GView(parent)
{
    _LoginView_MCLoader1 = named(new MCLoader, "_LoginView_MCLoader1");
    _LoginView_MCLoader1->setPercentWidth(100);
    _LoginView_MCLoader1->setPercentHeight(100);
    _LoginView_MCLoader1->scaleMode = QStringLiteral("zoom");
    _LoginView_MCLoader1->setSource(MCLoader::classOf<LoginBgMC>());
    addElement(_LoginView_MCLoader1);

    auto* form = new rt::VGroup;
    // The form takes 80 percent of the width up to 400: a width of 320 gives 256, while 600 would
    // give 480 and is held at 400.
    form->setPercentWidth(kFormPercentWidth);
    form->setMaxWidth(kFormMaxWidth);
    form->setHorizontalCenter(0);
    form->setVerticalCenter(0);
    form->setVerticalAlign(rt::Group::VAlign::Middle);

    _LoginView_Label1 = named(new rt::Label, "_LoginView_Label1");
    TextBinder::bindText(_LoginView_Label1, QStringLiteral("msg47"));
    name_txt = named(new rt::TextInput, "name_txt");
    name_txt->setPercentWidth(100);
    _LoginView_Label2 = named(new rt::Label, "_LoginView_Label2");
    TextBinder::bindText(_LoginView_Label2, QStringLiteral("msg48"));
    pass_txt = named(new rt::TextInput, "pass_txt");
    pass_txt->setPercentWidth(100);
    pass_txt->setDisplayAsPassword(true);
    saveBoxLoader = named(new CheckBoxUI, "saveBoxLoader");
    saveBoxLoader->setPercentWidth(kBoxPercentWidth);
    okButton = named(new rt::Button, "okButton");
    okButton->setPercentWidth(100);
    okButton->setMinHeight(kLoginMinHeight);
    TextBinder::bind(okButton, QStringLiteral("msg51"), [b = okButton](const QString& t) { b->setLabel(t); });
    okButton->addEventListener(CLICK, this, [this](rt::Event&) { onLogin(); });

    _LoginView_HGroup1 = named(new rt::HGroup, "_LoginView_HGroup1");
    _LoginView_HGroup1->setPercentWidth(100);
    // One height for the pair, whichever label wraps into more lines.
    _LoginView_HGroup1->setVerticalAlign(rt::Group::VAlign::Justify);
    testBtn = named(new rt::Button, "testBtn");
    testBtn->setStyleName(QStringLiteral("button3"));
    testBtn->setPercentWidth(50);
    TextBinder::bind(testBtn, QStringLiteral("msg110"), [b = testBtn](const QString& t) { b->setLabel(t); });
    testBtn->addEventListener(CLICK, this, [this](rt::Event&) { onTest(); });
    regBtn = named(new rt::Button, "regBtn");
    regBtn->setStyleName(QStringLiteral("button3"));
    regBtn->setPercentWidth(50);
    TextBinder::bind(regBtn, QStringLiteral("msg109"), [b = regBtn](const QString& t) { b->setLabel(t); });
    regBtn->addEventListener(CLICK, this, [this](rt::Event&) { onRegedit(); });
    _LoginView_HGroup1->addElement(testBtn);
    _LoginView_HGroup1->addElement(regBtn);

    // The order here is the order of the form's rows.
    for (QGraphicsItem* item :
         std::initializer_list<QGraphicsItem*>{_LoginView_Label1, name_txt, _LoginView_Label2, pass_txt,
                                               saveBoxLoader, okButton, _LoginView_HGroup1})
        form->addElement(item);
    addElement(form);
}

LoginView::~LoginView()
{
    // Does nothing if onLoginSuccess() has already removed the filter.
    listenToKeys(false);
}

void LoginView::onCreateComplete(rt::Event& event)
{
    GView::onCreateComplete(event);
    // saveBox is null until this point, and login() allows for that.
    saveBox = saveBoxLoader->cbox;
    saveBox->setLabel(ResourceUtil::text(QStringLiteral("msg49")));

    rt::SharedObject* store = rt::SharedObject::getLocal(Tavrino::STORE_NAME);
    // Without a store, two invalid values stand for a first start: an empty name, a ticked box and
    // no focus on the password.
    const LoginRules::Restored form = store ? LoginRules::restore(store->data(QStringLiteral("userName")),
                                                                  store->data(QStringLiteral("selected")))
                                            : LoginRules::restore({}, {});
    name_txt->setText(form.name);
    if (form.remember)
        saveBox->setSelected(true);
    if (form.focusPassword)
        pass_txt->setFocus();

    loader = new LoginLoader(this);
    loader->addEventListener(LoginLoader::ON_LOGIN_SUCCESS, this, [this](rt::Event&) { onLoginSuccess(); });
    loader->addEventListener(LoginLoader::ON_LOGIN_ERROR, this, [this](rt::Event& e) {
        // An event of another type has no text field, so its data is shown instead.
        const auto* error = e.as<rt::ErrorEvent>();
        onLoginError(error ? error->text : e.data.toString());
    });
    listenToKeys(true);

    // The state is chosen once, on creation, from the platform and the two versions.
    if (PlatformRules::isReviewMode(Param::platform(), Param::REVIEW_VERSION, Param::CURRENT_VERSION)) {
        setCurrentState(kReviewState);
        if (Tavrino* app = Tavrino::instance())
            app->showAbout();
    } else {
        setCurrentState(kNormalState);
    }
}

// Shows or hides the row with the test and register buttons; the review state is the one that
// shows it.
void LoginView::setCurrentState(const QString& state)
{
    m_state = state;
    const bool review = state == kReviewState;
    _LoginView_HGroup1->setVisible(review);
    if (review)
        _LoginView_HGroup1->setHeight(rt::UIComponent::NaN);
    else
        _LoginView_HGroup1->setHeight(kHiddenRowHeight);
}

// Moves the key filter to the current scene, or just drops it when on is false. The old filter
// goes first, so no more than one scene is filtered at a time.
void LoginView::listenToKeys(bool on)
{
    // Key releases reach the scene whatever has the focus: the stage's key-up.
    if (m_keySource)
        m_keySource->removeEventFilter(this);
    m_keySource = nullptr;
    // Without a scene there is nothing to filter, and Enter is not heard until this is called
    // again.
    if (on && scene()) {
        m_keySource = scene();
        m_keySource->installEventFilter(this);
    }
}

bool LoginView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keySource && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases; only the real one counts, so holding Enter acts
        // once.
        if (!key->isAutoRepeat())
            onKeyUp(key->key());
    }
    // The event goes on to the base class even after onKeyUp() has acted on it.
    return GView::eventFilter(watched, event);
}

void LoginView::onKeyUp(int key)
{
    // Key releases reach the screen under any dialog; only a check in flight holds Enter back.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_phase != Phase::Idle)
        return;
    // With a name but no password, the first Enter moves to the password field and the next one,
    // once it is filled, logs in.
    switch (LoginRules::enterAction(name_txt->text(), pass_txt->text())) {
    case LoginRules::EnterAction::FocusName:
        name_txt->setFocus();
        break;
    case LoginRules::EnterAction::FocusPassword:
        pass_txt->setFocus();
        break;
    case LoginRules::EnterAction::Login:
        onLogin();
        break;
    }
}

void LoginView::onLogin()
{
    // One credential check at a time.
    if (m_phase != Phase::Idle)
        return;
    const QString name = name_txt->text();
    const QString password = pass_txt->text();
    // Serves the button: Enter gets here only with both fields filled, because enterAction() moves
    // the focus otherwise.
    if (name.isEmpty() || password.isEmpty()) {
        MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, ResourceUtil::text(QStringLiteral("msg44")),
                         ResourceUtil::text(QStringLiteral("msg45")));
        return;
    }
    login(name, password);
}

void LoginView::login(const QString& user, const QString& pwd)
{
    // Checked here as well because onTest() calls this directly, without passing through
    // onLogin().
    if (m_phase != Phase::Idle)
        return;
    // Set before the request starts, so further clicks and Enter presses are refused until
    // onLoginError() returns it to Idle.
    m_phase = Phase::Checking;
    Param::userName = user;
    Param::passWord = pwd;
    loader->login(user, pwd);
    LoadingWin::show(ResourceUtil::text(QStringLiteral("msg46")));
    // The name is stored when the check starts, not when it succeeds, so a refused login is
    // remembered too.
    if (rt::SharedObject* store = rt::SharedObject::getLocal(Tavrino::STORE_NAME)) {
        const bool remember = saveBox && saveBox->selected();
        store->setData(QStringLiteral("userName"), LoginRules::storedName(user, remember));
        store->setData(QStringLiteral("selected"), remember);
        // A failed write is only logged; the login goes on, but the choice may be lost at the next
        // start.
        if (!store->flush())
            Logger::warn(QStringLiteral("本地存储写入失败"));
    }
}

void LoginView::onLoginSuccess()
{
    // Nothing here sets the phase back to Idle, so this screen accepts no further login.
    m_phase = Phase::Done;
    // Judged by name alone, so it holds whether the name came from the test button or was typed.
    Param::isTestUser = Param::userName == Param::REVIEW_USERNAME;
    listenToKeys(false);
    if (Tavrino* app = Tavrino::instance())
        app->enterDeskList();
    LoadingWin::close();
}

void LoginView::onLoginError(const QString& text)
{
    // Opens the form for another try; the fields keep their text.
    m_phase = Phase::Idle;
    MessageBox::show(MessageBox::MB_OK, MessageBox::IC_CLOSE, ResourceUtil::text(QStringLiteral("msg11")),
                     text);
    LoadingWin::close();
}

void LoginView::onTest()
{
    // Uses the review account from Param and ignores what the fields hold.
    login(Param::REVIEW_USERNAME, Param::REVIEW_PASSWORD);
}

void LoginView::onRegedit()
{
    MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, ResourceUtil::text(QStringLiteral("msg71")),
                     REGION_NOTICE);
}

void LoginView::onBackKey(rt::KeyboardEvent& event)
{
    // BACK asks whether to leave the program before the base class handles the key.
    if (Tavrino* app = Tavrino::instance())
        app->showAskExitMsg(ResourceUtil::text(QStringLiteral("msg0")),
                            ResourceUtil::text(QStringLiteral("msg1")));
    GView::onBackKey(event);
}
