#pragma once
// The application object: builds the screens' navigator and options menu on the
// stage, runs the start-up (initialisation, the loading screen, completion),
// owns every change of screen and the rules for leaving the application, and
// opens the exit, ask-exit and About boxes. It installs itself as the
// application services the dialogs and the game screen use, and is reached as
// Tavrino::instance() while it lives. Main thread only.
//
// Start-up, in order: init (the local store "vrell", the string service with the
// device language or the saved "lang", the DPI line in the log), the loading
// screen, onComplete (uncaught errors to the log, keep awake, and on Android the
// application ends when deactivated).

#include "ApplicationServices.h"
#include "BoxGuard.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class MessageBox;
class ResourceUtilImp;
namespace rt {
class NativeApplication;
class SharedObject;
class Stage;
class View;
class ViewMenu;
class ViewNavigator;
} // namespace rt

class Tavrino : public QObject, public ApplicationServices
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "Tavrino";
    static inline const QString STORE_NAME = QStringLiteral("vrell");

    Tavrino(rt::Stage& stage, rt::NativeApplication& native, QObject* parent = nullptr);
    ~Tavrino() override;

    // The application object, or null.
    static Tavrino* instance() { return s_instance; }
    // The running version: the application's version number.
    static QString versionNumber();

    // The whole start-up: init, the loading screen, onComplete.
    void start();
    void init();
    void onComplete();

    // Screen changes: the enter operations slide the new screen in from the right,
    // the go-back operations from the left. The screen is always built anew.
    void enterLogin();
    void enterDeskList();
    void enterGame();
    void gobackLogin() override;
    void gobackDeskList() override;

    void showExitMsg(const QString& title, const QString& message) override;
    void showAskExitMsg(const QString& title, const QString& message) override;
    void showAbout() override;
    void closeAbout() override;
    void exitGame() override;
    void handleDeactivate();
    void onUncaugthError(const QString& text);

    rt::Stage& stage() { return m_stage; }
    rt::NativeApplication& nativeApplication() { return m_native; }
    rt::ViewNavigator& navigator();
    rt::ViewMenu& viewMenu();
    // The local store; null when it cannot be opened.
    rt::SharedObject* store() const { return m_store; }
    ResourceUtilImp* texts() const { return m_texts.get(); }

    // How the process ends (by default the native application's exit); tests replace it.
    using ExitFunction = std::function<void(int code)>;
    void setExitFunction(ExitFunction exit) { m_exit = std::move(exit); }

private:
    enum class Slide { None, Push, Pop };
    void show(rt::View* screen, Slide slide);

    static inline Tavrino* s_instance = nullptr;
    rt::Stage& m_stage;
    rt::NativeApplication& m_native;
    // Items on the stage's layers; gone already if the stage went first.
    QPointer<rt::ViewNavigator> m_navigator;
    QPointer<rt::ViewMenu> m_menu;
    rt::SharedObject* m_store = nullptr;
    std::unique_ptr<ResourceUtilImp> m_texts;
    // The exit and ask-exit boxes, told apart by their buttons.
    BoxGuard m_exitBoxes;
    QList<QPointer<MessageBox>> m_aboutBoxes;
    ExitFunction m_exit;
};
