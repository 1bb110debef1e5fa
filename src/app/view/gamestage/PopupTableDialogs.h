#pragma once
// The game screen's dialogs as the application shows them: message boxes, the
// busy dialog, the leave-table, hand-result, video-settings and language
// dialogs on the pop-up layer. A box's answer runs after the click that gave
// it, so no screen is replaced inside its own handler. A box asked for again
// while its twin (same buttons, icon, title and message) is open is not opened:
// the open one's id comes back, and its answer stays the first request's. It
// stands behind TableDialogs whenever nothing else is installed. Main thread only.

#include "TableDialogs.h"

#include "BoxGuard.h"

#include <QList>
#include <QPointer>

#include <map>

class MessageBox;
class PopWin;

class PopupTableDialogs : public TableDialogs
{
public:
    PopupTableDialogs();
    ~PopupTableDialogs() override;

    BoxId alert(Icon icon, const QString& title, const QString& message, QObject* context,
                Answer onOk) override;
    BoxId ask(Icon icon, const QString& title, const QString& message, QObject* context,
              Answer onYes) override;
    void closeBox(BoxId box) override;
    void showLoading(const QString& text) override;
    void closeLoading() override;
    void showReturnWin() override;
    void closeReturnWin() override;
    void showGameResult(double value) override;
    void closeGameResult() override;
    void showVideoSetting() override;
    void closeVideoSetting() override;
    void showLangSet() override;
    void closeLangSet() override;

private:
    BoxId open(const QString& type, const QString& answerType, Icon icon, const QString& title,
               const QString& message, QObject* context, Answer answer);

    std::map<BoxId, QPointer<MessageBox>> m_boxes;
    BoxGuard m_open;
    // The hand-result and language dialogs opened here, closed with closeGameResult and closeLangSet.
    QList<QPointer<PopWin>> m_results;
    QList<QPointer<PopWin>> m_langSets;
    BoxId m_next = 1;
};
