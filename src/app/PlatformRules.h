#pragma once
// The shell's decisions that depend on the platform name (Param::platform()):
// how the application is left, whether it ends when sent to the background,
// whether the login screen shows its store-review row, and the About text.

#include <QString>

class PlatformRules
{
public:
    // iOS cannot end an application: leaving opens the dialog that asks the user
    // to press the home button. Every other platform ends the process.
    static bool exitsByDialog(const QString& platform);
    // Android ends the application whenever it is deactivated.
    static bool exitsOnDeactivate(const QString& platform);
    // The login screen's review row and About box: iOS, running the review version.
    static bool isReviewMode(const QString& platform, const QString& reviewVersion,
                             const QString& currentVersion);
    // The product title, a line feed, "Version" and the number run together, and on
    // iOS the store notice right after it.
    static QString aboutText(const QString& platform, const QString& version);

    PlatformRules() = delete;
};
