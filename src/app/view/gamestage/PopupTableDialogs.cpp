/*
 * Turns each dialog request into a call on the pop-up window classes and remembers what it opened
 * through weak pointers, since a window may close and be freed by itself. Both kinds of message
 * box go through open(), which files the box under an id in m_boxes and reports it to m_open, the
 * guard that finds twins. Hand-result and language dialogs are kept in lists so that closing
 * reaches just those opened here. The busy, leave-table and video-settings dialogs leave no trace
 * here: their own classes find and close them.
 */
#include "PopupTableDialogs.h"

#include "events/MessageBoxEvent.h"
#include "view/popwin/GameResultWin.h"
#include "view/popwin/LangSetWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/ReturnWin.h"
#include "view/popwin/VideoSettingWin.h"

#include <utility>

namespace {
// Alert leaves the switch and shares the last return, so a value outside the enum also gets the
// alert icon.
MessageBox::IconClass iconClass(TableDialogs::Icon icon)
{
    switch (icon) {
    case TableDialogs::Icon::Info:
        return MessageBox::IC_INFO;
    case TableDialogs::Icon::Help:
        return MessageBox::IC_HELP;
    case TableDialogs::Icon::Alert:
        break;
    }
    return MessageBox::IC_ALERT;
}

void closeAll(QList<QPointer<PopWin>>& dialogs)
{
    // The list is emptied before the first close, so code that runs during a close and opens or
    // closes dialogs works on the fresh list, not on the one being walked.
    const auto open = std::exchange(dialogs, {});
    for (const QPointer<PopWin>& dialog : open)
        if (dialog)
            dialog->close();
}
} // namespace

PopupTableDialogs::PopupTableDialogs() = default;
PopupTableDialogs::~PopupTableDialogs() = default;

TableDialogs::BoxId PopupTableDialogs::open(const QString& type, const QString& answerType, Icon icon,
                                            const QString& title, const QString& message, QObject* context,
                                            Answer answer)
{
    // Boxes that closed themselves are forgotten here.
    std::erase_if(m_boxes, [](const auto& entry) { return entry.second.isNull(); });
    // A box like one still open would only bury the table: the open one stands for it.
    const QString kind = type + QLatin1Char('/') + QString::number(int(icon));
    // When the guard knows a twin but m_boxes holds no id for it, the code falls through and opens
    // a new box, so the caller gets a usable id either way. Callers that share a twin share its
    // id: closeBox from one closes it for both.
    if (QObject* twin = m_open.openBox(kind, title, message)) {
        for (const auto& [id, open] : m_boxes) {
            if (open == twin)
                return id;
        }
    }
    MessageBox* box = MessageBox::show(type, iconClass(icon), title, message);
    m_open.opened(kind, title, message, box);
    // Each button reports to the guard, not just the one with an answer, so a box closed with No
    // stops counting as open too.
    for (const MessageBox::ButtonRole& button : MessageBox::buttonsFor(type))
        box->addEventListener(button.result, box, [this, box](rt::Event&) { m_open.answered(box); });
    if (answer) {
        box->addEventListener(answerType, context,
                              [context = QPointer<QObject>(context), answer](rt::Event&) {
                                  // The answer waits until the click has been handled, and the
                                  // context may be destroyed in between. The listener being tied
                                  // to the context does not cover that gap, so the weak pointer is
                                  // tested again just before the call.
                                  PopWin::later([context, answer] {
                                      if (context)
                                          answer();
                                  });
                              });
    }
    // Ids count up from 1 and are not handed out again, so an id kept after its box has closed
    // cannot close a later box.
    const BoxId id = m_next++;
    m_boxes[id] = box;
    return id;
}

TableDialogs::BoxId PopupTableDialogs::alert(Icon icon, const QString& title, const QString& message,
                                             QObject* context, Answer onOk)
{
    return open(MessageBox::MB_OK, MessageBoxEvent::MESSAGEBOX_OK, icon, title, message, context,
                std::move(onOk));
}

TableDialogs::BoxId PopupTableDialogs::ask(Icon icon, const QString& title, const QString& message,
                                           QObject* context, Answer onYes)
{
    return open(MessageBox::MB_YESNO, MessageBoxEvent::MESSAGEBOX_YES, icon, title, message, context,
                std::move(onYes));
}

void PopupTableDialogs::closeBox(BoxId id)
{
    auto it = m_boxes.find(id);
    if (it == m_boxes.end())
        return;
    if (it->second) {
        // The guard is told before the close, as no button is clicked here to do it. Otherwise an
        // equal request could be matched with the box that is going away.
        m_open.answered(it->second);
        it->second->close();
    }
    m_boxes.erase(it);
}

void PopupTableDialogs::showLoading(const QString& text)
{
    LoadingWin::show(text);
}

void PopupTableDialogs::closeLoading()
{
    LoadingWin::close();
}

void PopupTableDialogs::showReturnWin()
{
    ReturnWin::show();
}

void PopupTableDialogs::closeReturnWin()
{
    ReturnWin::closeIfOpen();
}

void PopupTableDialogs::showGameResult(double value)
{
    // Dialogs that have closed themselves leave null pointers behind. Dropping them at each
    // opening keeps the list from growing with every hand.
    m_results.removeAll(nullptr);
    m_results << GameResultWin::show(value);
}

void PopupTableDialogs::closeGameResult()
{
    closeAll(m_results);
}

void PopupTableDialogs::showVideoSetting()
{
    VideoSettingWin::show();
}

void PopupTableDialogs::closeVideoSetting()
{
    VideoSettingWin::closeAll();
}

void PopupTableDialogs::showLangSet()
{
    m_langSets.removeAll(nullptr);
    m_langSets << LangSetWin::show();
}

void PopupTableDialogs::closeLangSet()
{
    closeAll(m_langSets);
}
