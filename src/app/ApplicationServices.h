#pragma once
// What the protocol layer needs of the application object: the game-over exit
// message. The application installs itself at start-up; tools install their own.

#include <QString>

class ApplicationServices
{
public:
    virtual ~ApplicationServices();

    // Opens a modal OK box with the alert icon; OK exits the game. Returns at once.
    virtual void showExitMsg(const QString& title, const QString& message) = 0;

    // The installed application object, or null.
    static ApplicationServices* instance() { return s_instance; }
    static void setInstance(ApplicationServices* app) { s_instance = app; }

private:
    static inline ApplicationServices* s_instance = nullptr;
};
