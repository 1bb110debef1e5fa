/*
 * Shows the update notice with two ways to fetch the update and ends the application after either.
 * Both buttons lead to openAndExit, which tries to open an address outside the application. If
 * that works, closeAndExit runs at once; if not, an alert box opens on top and its OK runs
 * closeAndExit instead. BACK does nothing here, since the handler inherited from PopWin is empty.
 */
#include "UpdateWin.h"

#include "DialogLine.h"
#include "MessageBox.h"

#include "ApplicationServices.h"
#include "Param.h"
#include "events/MessageBoxEvent.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"
#include "utils/TextBinder.h"

#include "runtime/system/UrlOpener.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/VGroup.h"

namespace {
constexpr qreal kPaddingPx = 10;
constexpr qreal kLabelPaddingTopPx = 12;
constexpr qreal kButtonPercent = 80;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr const char* kClassName = "com.zorvane.vrell.view.popwin::UpdateWin";
} // namespace

UpdateWin::UpdateWin() : PopWin(Layout::Vertical)
{
    rt::Group* col = contentGroup();
    col->setPadding(kPaddingPx);
    col->setGap(6);
    col->setHorizontalAlign(rt::Group::HAlign::Center);
    col->setVerticalAlign(rt::Group::VAlign::Middle);

    auto* labelBox = new rt::VGroup;
    labelBox->setPercentWidth(100);
    labelBox->setPadding(0, kLabelPaddingTopPx, 0, 0);
    m_label = new rt::Label;
    m_label->setObjectName(QStringLiteral("_UpdateWin_Label1"));
    m_label->setPercentWidth(100);
    m_label->setStyle(QStringLiteral("color"), kWhite);
    TextBinder::bindText(m_label, QStringLiteral("msg76"));
    labelBox->addElement(m_label);
    col->addElement(labelBox);
    col->addElement(new DialogLine);

    // Takes the handler as a member pointer, so one form of click listener serves both buttons.
    auto add = [&](const char* name, const char* key, void (UpdateWin::*handler)()) {
        auto* button = new rt::Button;
        button->setObjectName(QLatin1String(name));
        button->setPercentWidth(kButtonPercent);
        TextBinder::bind(button, QLatin1String(key),
                         [button](const QString& text) { button->setLabel(text); });
        button->addEventListener(rt::UIComponent::CLICK, this,
                                 [this, handler](rt::Event&) { (this->*handler)(); });
        col->addElement(button);
        return button;
    };
    // The Android store; the iOS text of the same meaning is another key.
    m_market = add("_UpdateWin_Button1", "msg97", &UpdateWin::onMarketUpdate);
    m_download = add("_UpdateWin_Button2", "msg78", &UpdateWin::onDownload);
}

UpdateWin::~UpdateWin() = default;

UpdateWin* UpdateWin::show()
{
    auto* win = new UpdateWin;
    // Qualified because a plain show() would call this static function again and make dialogs
    // without end.
    win->PopWin::show();
    return win;
}

void UpdateWin::onMarketUpdate()
{
    openAndExit(Param::ANDROID_MARKET_URL, {});
}

void UpdateWin::onDownload()
{
    openAndExit(Param::ANDROID_DOWNLOAD_URL, DOWNLOAD_WINDOW);
}

void UpdateWin::openAndExit(const QString& url, const QString& window)
{
    // Once a click has closed the dialog, a further one must not open another address.
    if (!isOpen())
        return;
    if (!rt::navigateToURL(url, window)) {
        Logger::warn(QStringLiteral("update address could not be opened"), kClassName);
        // This dialog stays open beneath the alert, which closeAndExit needs: it does nothing on a
        // closed dialog.
        MessageBox* box = MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT,
                                           ResourceUtil::text(QStringLiteral("msg71")),
                                           ResourceUtil::text(QStringLiteral("msg12")));
        // The other address would fail alike and the update cannot happen here: once the player
        // has read why, the application ends as after any choice, rather than leave a dialog that
        // nothing closes.
        box->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, this, [this](rt::Event&) { closeAndExit(); });
        return;
    }
    closeAndExit();
}

void UpdateWin::closeAndExit()
{
    if (!isOpen())
        return;
    // When the alert's OK leads here, the alert is still open; it closes itself after the event is
    // dispatched, before the queued exit runs.
    close();
    // The exit waits until the current click has been handled, and the lambda captures nothing
    // because this dialog may be gone by then.
    later([] {
        if (ApplicationServices* app = ApplicationServices::instance())
            app->exitGame();
    });
}
