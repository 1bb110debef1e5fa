#pragma once
// What the rest of the client needs of the application object: its exit
// messages, the About box, the two go-back navigations and leaving the
// application. The application object implements it and installs itself at
// start-up; tools and tests install their own. Every call returns at once; a
// screen change is carried out by the navigator afterwards.

#include <QString>

class ApplicationServices
{
public:
    virtual ~ApplicationServices();

    // Opens a modal OK box with the alert icon; OK exits the game.
    virtual void showExitMsg(const QString& title, const QString& message) = 0;
    // Opens a modal Yes/No box with the alert icon; Yes exits the game, No only closes it.
    virtual void showAskExitMsg(const QString& title, const QString& message) = 0;
    // Opens the About box.
    virtual void showAbout() = 0;
    // Closes every About box still open (a screen that opened one is leaving).
    virtual void closeAbout() {}
    // Replaces the current screen with a new login screen / table list (pop slide).
    virtual void gobackLogin() = 0;
    virtual void gobackDeskList() = 0;
    // Leaves the application by the platform's rule (on iOS: the exit dialog).
    virtual void exitGame() = 0;

    // The installed application object, or null.
    static ApplicationServices* instance() { return s_instance; }
    static void setInstance(ApplicationServices* app) { s_instance = app; }

private:
    static inline ApplicationServices* s_instance = nullptr;
};
