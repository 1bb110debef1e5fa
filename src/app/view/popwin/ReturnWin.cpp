/*
 * Offers the ways out of a table and turns a click, or BACK, into a close followed, except for
 * Cancel, by a queued call on ApplicationServices. The buttons are built by one local helper and
 * lead to onClick, which picks the call by comparing button pointers. The dialog made by show is
 * held in s_instance until onClosed clears it.
 */
#include "ReturnWin.h"

#include "ApplicationServices.h"
#include "Param.h"
#include "PlatformRules.h"
#include "utils/TextBinder.h"

#include "runtime/ui/Button.h"

namespace {
constexpr qreal kGapPx = 10;
constexpr qreal kPaddingPx = 10;
} // namespace

ReturnWin::ReturnWin() : PopWin(Layout::Vertical)
{
    rt::Group* col = contentGroup();
    col->setGap(kGapPx);
    col->setPadding(kPaddingPx);
    col->setHorizontalAlign(rt::Group::HAlign::Center);
    auto add = [&](const char* name, const char* key, const QString& styleName) {
        auto* button = new rt::Button;
        button->setObjectName(QLatin1String(name));
        button->setPercentWidth(100);
        if (!styleName.isEmpty())
            button->setStyleName(styleName);
        TextBinder::bind(button, QLatin1String(key),
                         [button](const QString& text) { button->setLabel(text); });
        button->addEventListener(rt::UIComponent::CLICK, this,
                                 [this, button](rt::Event&) { onClick(button); });
        col->addElement(button);
        return button;
    };
    login_btn = add("login_btn", "msg102", {});
    selectDesk_btn = add("selectDesk_btn", "msg103", {});
    exit_btn = add("exit_btn", "msg104", {});
    cancelButton = add("cancelButton", "msg105", QStringLiteral("button2"));
}

ReturnWin::~ReturnWin() = default;

ReturnWin* ReturnWin::show()
{
    if (!s_instance) {
        s_instance = new ReturnWin;
        // The qualified name matters: a plain show() would be the static one, which would find
        // s_instance set and return without opening anything.
        s_instance->PopWin::show();
    }
    return s_instance;
}

void ReturnWin::closeIfOpen()
{
    if (s_instance)
        s_instance->close();
}

void ReturnWin::onComplete()
{
    // Where the application cannot end itself, there is no exit to offer.
    if (PlatformRules::exitsByDialog(Param::platform())) {
        contentGroup()->removeElement(exit_btn);
        exit_btn->deleteLater();
        // Cleared so that the comparison in onClick does not meet a deleted button.
        exit_btn = nullptr;
    }
}

void ReturnWin::onClosed()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ReturnWin::onBackKey()
{
    onClick(cancelButton);
}

void ReturnWin::onClick(rt::Button* button)
{
    if (!isOpen())
        return;
    // Stays null for Cancel, and so for BACK, which only closes the dialog.
    void (ApplicationServices::*go)() = nullptr;
    if (button == login_btn)
        go = &ApplicationServices::gobackLogin;
    else if (button == selectDesk_btn)
        go = &ApplicationServices::gobackDeskList;
    else if (button == exit_btn)
        go = &ApplicationServices::exitGame;
    close();
    // Captures only the member pointer, because the dialog may be destroyed before the call runs.
    if (go)
        later([go] {
            if (ApplicationServices* app = ApplicationServices::instance())
                (app->*go)();
        });
}
