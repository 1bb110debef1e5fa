#pragma once
// The game screen's dialogs for tests: records every call as one line
// ("alert|Alert|title|message", "loading|text", "closeLoading", ...), keeps the
// open boxes and the busy dialog's state, and answers a box as a player would.
// Installs itself for its lifetime.

#include "view/gamestage/TableDialogs.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <map>

class FakeTableDialogs : public TableDialogs
{
public:
    struct Box
    {
        QString kind; // "alert" or "ask"
        Icon icon;
        QString title;
        QString message;
        QPointer<QObject> context;
        bool hasContext;
        Answer answer;
    };

    FakeTableDialogs();
    ~FakeTableDialogs() override;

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

    // OK or Yes on an open box: it closes, then its answer runs (while its context lives).
    void accept(BoxId box);
    // No: the box only closes.
    void decline(BoxId box);
    // The open boxes, oldest first.
    QList<BoxId> openBoxes() const;
    const Box& box(BoxId id) const { return m_boxes.at(id); }
    // The newest open box, 0 when none.
    BoxId top() const;

    QStringList calls;
    bool loadingOpen = false;
    QString loadingText;
    bool returnWinOpen = false;
    bool videoSettingOpen = false;
    bool gameResultOpen = false;
    bool langSetOpen = false;

private:
    BoxId open(const QString& kind, Icon icon, const QString& title, const QString& message, QObject* context,
               Answer answer);

    std::map<BoxId, Box> m_boxes;
    BoxId m_next = 1;
};
