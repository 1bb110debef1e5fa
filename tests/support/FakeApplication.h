/*
 * Takes the place of the application object behind ApplicationServices::instance(), so that code
 * asking for a message, a screen change or an exit can be checked by reading calls afterwards.
 */
#pragma once
// An application object for tests: records every call as one line
// ("showExitMsg|title|message", "gobackLogin", ...) and does nothing else.
// Installs itself for its lifetime.

#include "ApplicationServices.h"

#include <QStringList>

class FakeApplication : public ApplicationServices
{
public:
    FakeApplication() { ApplicationServices::setInstance(this); }
    ~FakeApplication() override
    {
        // Another instance may have taken the slot meanwhile; clearing it then would remove that
        // one.
        if (ApplicationServices::instance() == this)
            ApplicationServices::setInstance(nullptr);
    }

    void showExitMsg(const QString& title, const QString& message) override
    {
        // The parts are joined without escaping: title "Quit" and message "Sure?" give
        // "showExitMsg|Quit|Sure?", and a "|" inside a title looks like a separator.
        calls << QStringLiteral("showExitMsg|") + title + QLatin1Char('|') + message;
    }
    void showAskExitMsg(const QString& title, const QString& message) override
    {
        calls << QStringLiteral("showAskExitMsg|") + title + QLatin1Char('|') + message;
    }
    void showAbout() override { calls << QStringLiteral("showAbout"); }
    void closeAbout() override { calls << QStringLiteral("closeAbout"); }
    void gobackLogin() override { calls << QStringLiteral("gobackLogin"); }
    void gobackDeskList() override { calls << QStringLiteral("gobackDeskList"); }
    void exitGame() override { calls << QStringLiteral("exitGame"); }

    QStringList calls;
};
