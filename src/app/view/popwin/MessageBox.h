#pragma once
// The general alert and question dialog: an icon and a title, a separator, the
// message, and a row of one or two buttons: OK; OK and Cancel; or Yes and No.
// show() opens a new box on top of any open ones (they stack, nothing queues).
// A button dispatches its MessageBoxEvent from the box (not bubbling), then
// closes it; a caller hears the answer by listening on the box it was given.
//
// Title and message are the caller's finished texts, shown as plain text (a
// server's text never renders markup), and do not follow a language switch;
// the button labels do. A long title or message makes the box scroll as every
// dialog does, so it is never taller than the stage and its buttons stay within
// reach. BACK is swallowed: only a button answers.

#include "PopWin.h"

#include "view/msgbox/AddIcon.h"
#include "view/msgbox/AlertIcon.h"
#include "view/msgbox/CancelIcon.h"
#include "view/msgbox/HelpIcon.h"
#include "view/msgbox/InfoIcon.h"
#include "view/msgbox/MoreIcon.h"

class SymbolImage;
namespace rt {
class Button;
class HGroup;
class Label;
class Sprite;
} // namespace rt

class MessageBox : public PopWin
{
    Q_OBJECT
    Q_PROPERTY(QString type READ boxType WRITE setType)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString message READ message WRITE setMessage)
public:
    static inline const QString MB_OK = QStringLiteral("ST_OK");
    static inline const QString MB_OKCANCEL = QStringLiteral("ST_OKCANCEL");
    static inline const QString MB_YESNO = QStringLiteral("ST_YESNO");

    // An icon is the class of a message-box symbol: a function that makes one.
    using IconClass = rt::Sprite* (*)();
    template <class T> static rt::Sprite* make() { return new T; }
    static constexpr IconClass IC_ADD = &make<AddIcon>;
    static constexpr IconClass IC_ALERT = &make<AlertIcon>;
    static constexpr IconClass IC_CANCEL = &make<CancelIcon>;
    static constexpr IconClass IC_CLOSE = &make<CancelIcon>;
    static constexpr IconClass IC_DELETE = &make<CancelIcon>;
    static constexpr IconClass IC_HELP = &make<HelpIcon>;
    static constexpr IconClass IC_INFO = &make<InfoIcon>;
    static constexpr IconClass IC_MORE = &make<MoreIcon>;

    // One button of the box: its name, label key, style name and answer.
    struct ButtonRole
    {
        QString name;
        QString key;
        QString styleName;
        QString result;
    };
    // The buttons a type shows, left to right; a value that is not a type has none.
    static QList<ButtonRole> buttonsFor(const QString& type);

    MessageBox();
    ~MessageBox() override;

    static MessageBox* show(const QString& type, IconClass icon, const QString& title,
                            const QString& message);

    // The type ("type" clashes with the graphics item's own type()).
    const QString& boxType() const { return m_type; }
    // Only the three types are taken; any other value leaves the type as it is.
    void setType(const QString& type);
    IconClass icon() const { return m_icon; }
    void setIcon(IconClass icon);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const QString& message() const { return m_message; }
    void setMessage(const QString& message);

    // The buttons, each made the first time a type shows it (null until then).
    rt::Button* okayBtn = nullptr;
    rt::Button* cancelBtn = nullptr;
    rt::Button* yesBtn = nullptr;
    rt::Button* noBtn = nullptr;
    // The row that holds the buttons (objectName "_MessageBox_HGroup2").
    rt::HGroup* buttonGroup;

    // The buttons shown now, left to right.
    QList<rt::Button*> visibleButtons() const;

private:
    rt::Button*& slotFor(const QString& name);
    rt::Button* makeButton(const ButtonRole& role);
    void applyType();
    void answer(const QString& result);

    QString m_type = MB_OK;
    IconClass m_icon = nullptr;
    QString m_title = QStringLiteral("Information");
    QString m_message = QStringLiteral("Default Message");
    SymbolImage* m_iconImage;
    rt::Label* m_titleLabel;
    rt::Label* m_messageLabel;
};
