#pragma once
// The leave-table dialog: back to the login screen, back to the table list,
// exit (not on iOS), or cancel. At most one is open: show returns the open one.
// A choice closes the dialog at once and asks the application to navigate or
// exit right after the click, so the game screen is never replaced inside its
// own handler. BACK is Cancel. The game screen closes an open one with
// closeIfOpen when it leaves by another path.

#include "PopWin.h"

namespace rt {
class Button;
}

class ReturnWin : public PopWin
{
    Q_OBJECT
public:
    ReturnWin();
    ~ReturnWin() override;

    static ReturnWin* show();
    static ReturnWin* instance() { return s_instance; }
    static void closeIfOpen();

    rt::Button* login_btn;
    rt::Button* selectDesk_btn;
    rt::Button* exit_btn; // null once removed on iOS
    rt::Button* cancelButton;

protected:
    void onComplete() override;
    void onClosed() override;
    void onBackKey() override;

private:
    void onClick(rt::Button* button);

    static inline QPointer<ReturnWin> s_instance;
};
