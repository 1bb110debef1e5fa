#pragma once
// The busy dialog: a spinning indicator and one line of text while the user
// waits (the login check, a table's configuration, the connection to the game
// servers). At most one is open: show opens it or only replaces the text of the
// open one, so a wait that spans a change of screen keeps one dialog whose text
// changes. It has no button; whoever opens it closes it, on success and on every
// failure, with close (which does nothing when none is open). The text is a
// finished text: it keeps the language it was fetched in. It keeps touches from
// the screen but not BACK: as the topmost dialog it hands the key on to the
// options menu and the screen, which answer it as they would without it.

#include "PopWin.h"

class MyBusyIndicator;
namespace rt {
class Label;
}

class LoadingWin : public PopWin
{
    Q_OBJECT
public:
    LoadingWin();
    ~LoadingWin() override;

    // Opens the busy dialog, or gives the open one this text; returns the open dialog.
    static LoadingWin* show(const QString& message);
    // Closes the open busy dialog, if any.
    static void close();
    static LoadingWin* instance() { return s_instance; }

    const QString& message() const { return m_message; }
    void setMessage(const QString& message);

    MyBusyIndicator* busy;
    rt::Label* _txt;

protected:
    void onClosed() override;
    void onBackKey() override;

private:
    QString m_message;
    static inline QPointer<LoadingWin> s_instance;
};
