#pragma once
// What the game screen opens over itself: message boxes, the busy dialog, the
// leave-table, hand-result, video-settings and language dialogs. The real
// dialogs stand behind it unless another is installed (tests install a
// recorder). Every dialog is modal and every call returns at once.
//
// A box's answer runs only while its context object lives, so an answer can never
// reach a screen that has gone. closeBox and the close calls do nothing for a
// dialog that is not open. Main thread only.

#include <QString>

#include <functional>

class QObject;

class TableDialogs
{
public:
    enum class Icon { Alert, Info, Help };
    using BoxId = quint64;
    using Answer = std::function<void()>;

    virtual ~TableDialogs();

    // A box with one OK button; onOk runs when OK closes it.
    virtual BoxId alert(Icon icon, const QString& title, const QString& message, QObject* context,
                        Answer onOk) = 0;
    // A box with Yes and No; onYes runs when Yes closes it, No only closes it.
    virtual BoxId ask(Icon icon, const QString& title, const QString& message, QObject* context,
                      Answer onYes) = 0;
    virtual void closeBox(BoxId box) = 0;

    // The single busy dialog: opened if none is, then given the text.
    virtual void showLoading(const QString& text) = 0;
    virtual void closeLoading() = 0;

    // The leave-table dialog: back to login, back to the table list, exit, cancel.
    virtual void showReturnWin() = 0;
    virtual void closeReturnWin() = 0;
    // The hand's win, shown for a moment.
    virtual void showGameResult(double value) = 0;
    virtual void closeGameResult() = 0;
    virtual void showVideoSetting() = 0;
    virtual void closeVideoSetting() = 0;
    virtual void showLangSet() = 0;
    virtual void closeLangSet() = 0;

    // The installed dialogs, else the application's own.
    static TableDialogs& instance();
    // Installs dialogs (not owned); null returns to the application's own.
    static void setInstance(TableDialogs* dialogs) { s_instance = dialogs; }

private:
    static inline TableDialogs* s_instance = nullptr;
};
