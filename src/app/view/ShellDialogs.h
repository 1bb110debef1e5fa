#pragma once
// The dialogs the shell opens: message boxes, the busy dialog, the iOS exit
// note and the update dialog. A message box reports its answer as a
// MessageBoxEvent on the box returned, then closes. Main thread only.

#include <QString>

namespace rt {
class Stage;
class UIComponent;
} // namespace rt

class ShellDialogs
{
public:
    static inline const QString MB_OK = QStringLiteral("ST_OK");
    static inline const QString MB_YESNO = QStringLiteral("ST_YESNO");
    enum class Icon { Alert, Info, Close };

    // The stage dialogs open on; the application sets it at start-up.
    static void setStage(rt::Stage* stage);

    static rt::UIComponent* messageBox(const QString& type, Icon icon, const QString& title,
                                       const QString& message);
    // The one busy dialog: opens it or changes its text.
    static void showBusy(const QString& text);
    static void closeBusy();
    static bool busyOpen();
    static void showIosExit();
    static void showUpdate();

    ShellDialogs() = delete;
};
