/*
 * Builds an alert or question box and turns a button click into one event for its caller. The
 * constructor lays out the title row, separator, message and button row with the default texts and
 * type, and the setters then change only what differs. The type takes effect in applyType, which
 * looks up the roles from buttonsFor, makes missing buttons through makeButton and hides those the
 * type does not use. A click ends in answer, which dispatches the result and then closes the box.
 */
#include "MessageBox.h"

#include "DialogLine.h"
#include "SymbolImage.h"

#include "events/MessageBoxEvent.h"
#include "utils/TextBinder.h"
#include "view/msgbox/MsgBoxBg.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/VGroup.h"

namespace {
constexpr qreal kBoxGapPx = 10;
constexpr qreal kBoxPaddingTopPx = 10;
constexpr qreal kTitleGapPx = 15;
constexpr qreal kTitlePaddingPx = 15;
constexpr qreal kTitlePaddingBottomPx = 10;
constexpr qreal kTextPaddingTopPx = 12;
constexpr qreal kMessagePaddingSidePx = 15;
constexpr qreal kMessagePaddingBottomPx = 12;
constexpr qreal kButtonRowPaddingPx = 10;
constexpr qreal kButtonGapPx = 6;
constexpr QRgb kWhite = 0xFFFFFF;

const QString kOkay = QStringLiteral("okayBtn");
const QString kCancel = QStringLiteral("cancelBtn");
const QString kYes = QStringLiteral("yesBtn");
const QString kNo = QStringLiteral("noBtn");
const QString kButton2 = QStringLiteral("button2");

// A label that wraps at the width it is given, with room above it.
rt::Label* paddedLabel(rt::Group* into, const QString& name, qreal left, qreal top, qreal right, qreal bottom)
{
    auto* box = new rt::VGroup;
    box->setPercentWidth(100);
    box->setPadding(left, top, right, bottom);
    auto* label = new rt::Label;
    label->setObjectName(name);
    label->setPercentWidth(100);
    label->setStyle(QStringLiteral("color"), kWhite);
    box->addElement(label);
    into->addElement(box);
    return label;
}

} // namespace

QList<MessageBox::ButtonRole> MessageBox::buttonsFor(const QString& type)
{
    static const ButtonRole okay{kOkay, QStringLiteral("msg39"), QString(), MessageBoxEvent::MESSAGEBOX_OK};
    static const ButtonRole cancel{kCancel, QStringLiteral("msg52"), kButton2,
                                   MessageBoxEvent::MESSAGEBOX_CANCEL};
    static const ButtonRole yes{kYes, QStringLiteral("msg53"), QString(), MessageBoxEvent::MESSAGEBOX_YES};
    static const ButtonRole no{kNo, QStringLiteral("msg54"), kButton2, MessageBoxEvent::MESSAGEBOX_NO};
    if (type == MB_OK)
        return {okay};
    if (type == MB_OKCANCEL)
        return {okay, cancel};
    if (type == MB_YESNO)
        return {yes, no};
    // The empty list is also the validity test in setType, so a new type must be added here before
    // setType accepts it.
    return {};
}

MessageBox::MessageBox() : PopWin(Layout::Vertical)
{
    rt::Group* box = contentGroup();
    box->setGap(kBoxGapPx);
    box->setPadding(0, kBoxPaddingTopPx, 0, 0);

    auto* titleRow = new rt::HGroup;
    titleRow->setPercentWidth(100);
    titleRow->setGap(kTitleGapPx);
    titleRow->setPadding(kTitlePaddingPx, kTitlePaddingPx, kTitlePaddingPx, kTitlePaddingBottomPx);
    m_iconImage = new SymbolImage;
    m_iconImage->setObjectName(QStringLiteral("_MessageBox_Image1"));
    titleRow->addElement(m_iconImage);
    m_titleLabel = paddedLabel(titleRow, QStringLiteral("_MessageBox_Label1"), 0, kTextPaddingTopPx, 0, 0);
    box->addElement(titleRow);

    box->addElement(new DialogLine);

    m_messageLabel = paddedLabel(box, QStringLiteral("_MessageBox_Label2"), kMessagePaddingSidePx,
                                 kTextPaddingTopPx, kMessagePaddingSidePx, kMessagePaddingBottomPx);

    auto* buttonRow = new rt::Group;
    buttonRow->setPercentWidth(100);
    auto* bar = new SymbolImage;
    bar->setObjectName(QStringLiteral("_MessageBox_Image2"));
    bar->setSource([] { return new MsgBoxBg; });
    bar->setStretch(true);
    bar->setPercentWidth(100);
    bar->setPercentHeight(100);
    buttonRow->addElement(bar);
    buttonGroup = new rt::HGroup;
    buttonGroup->setObjectName(QStringLiteral("_MessageBox_HGroup2"));
    buttonGroup->setPercentWidth(100);
    buttonGroup->setPercentHeight(100);
    buttonGroup->setPadding(kButtonRowPaddingPx);
    buttonGroup->setGap(kButtonGapPx);
    buttonGroup->setHorizontalAlign(rt::Group::HAlign::Center);
    buttonGroup->setVerticalAlign(rt::Group::VAlign::Middle);
    buttonRow->addElement(buttonGroup);
    box->addElement(buttonRow);

    // The setters skip a value equal to the stored one, so the defaults must reach the labels
    // here; otherwise show() with the title "Information" would leave the title blank.
    m_titleLabel->setText(m_title);
    m_messageLabel->setText(m_message);
    applyType();
}

MessageBox::~MessageBox() = default;

MessageBox* MessageBox::show(const QString& type, IconClass icon, const QString& title,
                             const QString& message)
{
    auto* box = new MessageBox;
    box->setType(type);
    box->setIcon(icon);
    box->setTitle(title);
    box->setMessage(message);
    // Called last, so the pop-up is opened with the caller's texts already in place. The qualified
    // name is needed because the static show hides the inherited one.
    box->PopWin::show();
    return box;
}

void MessageBox::setType(const QString& type)
{
    // An unknown type must not reach applyType, which divides by the number of roles.
    if (type == m_type || buttonsFor(type).isEmpty())
        return;
    m_type = type;
    applyType();
}

void MessageBox::setIcon(IconClass icon)
{
    // IC_CANCEL, IC_CLOSE and IC_DELETE are the same function, so switching among them keeps the
    // picture already there.
    if (icon == m_icon)
        return;
    m_icon = icon;
    m_iconImage->setSource(icon ? SymbolImage::SymbolClass(icon) : SymbolImage::SymbolClass());
}

void MessageBox::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    m_titleLabel->setText(title);
}

void MessageBox::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    m_messageLabel->setText(message);
}

// Returns a reference to the field itself so that applyType can store a new button in it. A name
// other than the cancel, yes and no names falls through to okayBtn.
rt::Button*& MessageBox::slotFor(const QString& name)
{
    if (name == kCancel)
        return cancelBtn;
    if (name == kYes)
        return yesBtn;
    if (name == kNo)
        return noBtn;
    return okayBtn;
}

rt::Button* MessageBox::makeButton(const ButtonRole& role)
{
    auto* button = new rt::Button;
    button->setObjectName(role.name);
    if (!role.styleName.isEmpty())
        button->setStyleName(role.styleName);
    TextBinder::bind(button, role.key, [button](const QString& text) { button->setLabel(text); });
    // The click handler keeps its own copy because role refers to an entry of applyType's local
    // list, which is gone when a click comes.
    const QString result = role.result;
    button->addEventListener(rt::UIComponent::CLICK, this, [this, result](rt::Event&) { answer(result); });
    return button;
}

void MessageBox::applyType()
{
    const QList<ButtonRole> roles = buttonsFor(m_type);
    // One role gives 100 percent, two give 50 each; setType keeps the list from being empty.
    const qreal share = 100.0 / roles.size();
    // The buttons of every role in the group's order; those of other types stay, hidden.
    for (const QString& name : {kOkay, kCancel, kYes, kNo}) {
        rt::Button*& slot = slotFor(name);
        auto role =
            std::find_if(roles.begin(), roles.end(), [&](const ButtonRole& r) { return r.name == name; });
        const bool shown = role != roles.end();
        // A button is made once and reused: an OK box switched to Yes/No hides okayBtn and makes
        // the other two, and switching back only changes visibility and width.
        if (shown && !slot) {
            slot = makeButton(*role);
            buttonGroup->addElement(slot);
        }
        if (!slot)
            continue;
        slot->setVisible(shown);
        slot->setIncludeInLayout(shown);
        if (shown)
            slot->setPercentWidth(share);
    }
}

QList<rt::Button*> MessageBox::visibleButtons() const
{
    // Uses a fixed order instead of the order of creation, in which Cancel may come after Yes and
    // No.
    QList<rt::Button*> out;
    for (rt::Button* b : {okayBtn, cancelBtn, yesBtn, noBtn})
        if (b && b->isVisible())
            out << b;
    return out;
}

void MessageBox::answer(const QString& result)
{
    if (!isOpen())
        return;
    MessageBoxEvent event(result);
    // Dispatched while the box is still open, so listeners run before it goes. A listener may
    // close the box itself; the close below then does nothing.
    dispatchEvent(event);
    close();
}
