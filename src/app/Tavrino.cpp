/*
 * Ties the client together: it puts the navigator and the menu on the stage, publishes itself and
 * the string service through static pointers, and swaps whole screens on request. start() runs
 * init first, because that sets up those pointers and the texts, then shows the loading screen and
 * finally hooks up error reporting and deactivation. An answered exit box, a direct call and a
 * deactivation all end in exitGame, which either opens the iOS dialog or calls the replaceable
 * exit function.
 */
#include "Tavrino.h"

#include "Param.h"
#include "PlatformRules.h"
#include "TavrinoStyles.h"
#include "events/MessageBoxEvent.h"
#include "utils/Logger.h"
#include "utils/ResourceUtilImp.h"
#include "view/ThemeDefaults.h"
#include "view/desklist/DeskListView.h"
#include "view/gamestage/GameView.h"
#include "view/loading/LoadingView.h"
#include "view/login/LoginView.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/PopWin.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/system/SharedObject.h"
#include "runtime/ui/UIComponent.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include <QCoreApplication>

#include <utility>

// The stage and the native application are held by reference, not owned; the default exit function
// reaches the latter only when it is called.
Tavrino::Tavrino(rt::Stage& stage, rt::NativeApplication& native, QObject* parent)
    : QObject(parent), m_stage(stage), m_native(native),
      m_navigator(new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen))),
      m_menu(new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu))),
      m_exit([this](int code) { m_native.exit(code); })
{
    m_navigator->setObjectName(QStringLiteral("navigator"));
    m_menu->setObjectName(QStringLiteral("viewMenu"));
    m_navigator->setViewMenu(m_menu);
    m_stage.listenTo(m_native);
    // The style sheet lies over the defaults of the client's own components.
    ThemeDefaults::install(m_stage.theme());
    TavrinoStyles::install(m_stage.theme());
    PopWin::setTopLevel(&m_stage);
}

Tavrino::~Tavrino()
{
    // The screens leave the stage while the services they call are still there (the stage
    // would destroy them later, after this object).
    delete m_navigator.data();
    delete m_menu.data();
    // Each global is cleared only while it still points to this object's own instance, so a
    // registration made by another object since then survives.
    if (s_instance == this)
        s_instance = nullptr;
    if (ApplicationServices::instance() == this)
        ApplicationServices::setInstance(nullptr);
    // m_texts is freed after this body ends, so the global pointer to it has to go first.
    if (ResourceUtil::getInstance() == m_texts.get())
        ResourceUtil::setInstance(nullptr);
}

rt::ViewNavigator& Tavrino::navigator()
{
    return *m_navigator;
}

rt::ViewMenu& Tavrino::viewMenu()
{
    return *m_menu;
}

QString Tavrino::versionNumber()
{
    const QString version = QCoreApplication::applicationVersion();
    // When Qt has no application version set, the one compiled in is used.
    return version.isEmpty() ? QStringLiteral(TAVRINO_VERSION) : version;
}

void Tavrino::start()
{
    init();
    show(new LoadingView, Slide::None);
    onComplete();
}

void Tavrino::init()
{
    m_store = rt::SharedObject::getLocal(STORE_NAME);
    s_instance = this;
    ApplicationServices::setInstance(this);
    m_texts = std::make_unique<ResourceUtilImp>();
    ResourceUtil::setInstance(m_texts.get());
    // With no store or no saved entry, the string service keeps the language it started with.
    if (m_store && m_store->contains(QStringLiteral("lang")))
        m_texts->applySavedLanguage(m_store->data(QStringLiteral("lang")));
    Logger::debug(QStringLiteral("DPI=") + QString::number(m_stage.dpiClass()), CLASS_NAME);
}

void Tavrino::onComplete()
{
    // The view draws no focus rectangles and Qt turns touches into the presses the
    // screens handle, so only the error log, keep-awake and Android's exit remain.
    rt::setErrorReporter([](const QString& text) {
        // The reporter stays installed after this object is gone, so it looks the instance up on
        // each call instead of capturing it, and falls back to the plain log when there is none.
        if (Tavrino* app = Tavrino::instance())
            app->onUncaugthError(text);
        else
            Logger::error(text);
    });
    m_native.setSystemIdleMode(rt::NativeApplication::IdleMode::KeepAwake);
    if (PlatformRules::exitsOnDeactivate(Param::platform()))
        m_native.addEventListener(rt::NativeApplication::DEACTIVATE, this,
                                  [this](rt::Event&) { handleDeactivate(); });
}

// The common path of the screen changes. The first call, for the loading screen, may find no
// active view to disable.
void Tavrino::show(rt::View* screen, Slide slide)
{
    // The leaving screen takes no input while it slides out.
    if (rt::View* current = m_navigator->activeView())
        current->setEnabled(false);
    m_navigator->replaceView(screen, slide == Slide::Push  ? rt::ViewNavigator::Transition::Push
                                     : slide == Slide::Pop ? rt::ViewNavigator::Transition::Pop
                                                           : rt::ViewNavigator::Transition::None);
}

void Tavrino::enterLogin()
{
    show(new LoginView, Slide::Push);
}

void Tavrino::enterDeskList()
{
    show(new DeskListView, Slide::Push);
}

void Tavrino::enterGame()
{
    show(new GameView, Slide::Push);
}

void Tavrino::gobackLogin()
{
    show(new LoginView, Slide::Pop);
}

void Tavrino::gobackDeskList()
{
    show(new DeskListView, Slide::Pop);
}

void Tavrino::showExitMsg(const QString& title, const QString& message)
{
    // The button set serves as the guard's kind, so an OK box and a yes/no box with equal texts
    // can be open together.
    if (m_exitBoxes.isOpen(MessageBox::MB_OK, title, message))
        return;
    MessageBox* box = MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, title, message);
    m_exitBoxes.opened(MessageBox::MB_OK, title, message, box);
    box->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, this, [this, box](rt::Event&) {
        // Released before exiting: on iOS exitGame returns with the program still running, and a
        // later request with the same texts must be able to open a box again.
        m_exitBoxes.answered(box);
        exitGame();
    });
}

void Tavrino::showAskExitMsg(const QString& title, const QString& message)
{
    if (m_exitBoxes.isOpen(MessageBox::MB_YESNO, title, message))
        return;
    MessageBox* box = MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_ALERT, title, message);
    m_exitBoxes.opened(MessageBox::MB_YESNO, title, message, box);
    box->addEventListener(MessageBoxEvent::MESSAGEBOX_YES, this, [this, box](rt::Event&) {
        m_exitBoxes.answered(box);
        exitGame();
    });
    // A "no" only releases the entry, so the same question can be asked again later.
    box->addEventListener(MessageBoxEvent::MESSAGEBOX_NO, this,
                          [this, box](rt::Event&) { m_exitBoxes.answered(box); });
}

void Tavrino::showAbout()
{
    // Discards pointers to boxes already destroyed. There is no duplicate check as for the exit
    // boxes, so repeated calls open several About boxes.
    m_aboutBoxes.removeAll(nullptr);
    m_aboutBoxes << MessageBox::show(MessageBox::MB_OK, MessageBox::IC_INFO,
                                     ResourceUtil::text(QStringLiteral("msg86")),
                                     PlatformRules::aboutText(Param::platform(), versionNumber()));
}

void Tavrino::closeAbout()
{
    // The member is emptied before the first close, so a change to m_aboutBoxes during closing
    // cannot disturb this loop.
    const auto open = std::exchange(m_aboutBoxes, {});
    for (const QPointer<MessageBox>& box : open)
        if (box)
            box->close();
}

// Callers must expect this to return: on iOS it only opens a dialog, and elsewhere a replaced
// m_exit may come back too.
void Tavrino::exitGame()
{
    if (PlatformRules::exitsByDialog(Param::platform())) {
        IOSExitWin::show();
        return;
    }
    m_exit(0);
}

// When the listener calls this the platform is "android", so exitGame takes the m_exit route and
// not the dialog.
void Tavrino::handleDeactivate()
{
    Logger::debug(QStringLiteral("游戏退出"));
    exitGame();
}

void Tavrino::onUncaugthError(const QString& text)
{
    // The error is only logged; nothing here ends the program or changes the screen.
    Logger::error(text);
}
