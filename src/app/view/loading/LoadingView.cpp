/*
 * Runs the start-up sequence. Once created, the screen starts the configuration request and adds
 * any device notices; the request's result then decides between an update box, the exit message
 * and the hand-over timer. The timer is created early but started only after a good configuration,
 * at once or when a box is answered. DELAY_TIME, raised by the notices, sets how many ticks pass
 * before goLogin().
 */
#include "LoadingView.h"

#include "LoadingBg.h"
#include "StartupConfig.h"

#include "Param.h"
#include "Tavrino.h"
#include "events/MessageBoxEvent.h"
#include "utils/ResourceUtil.h"
#include "view/logo/LogoMC.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/UpdateWin.h"

#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"
#include "runtime/system/Capabilities.h"
#include "runtime/ui/UIComponent.h"

LoadingView::LoadingView(QGraphicsItem* parent) : GView(parent)
{
    bg_loader = new LoadingBg;
    bg_loader->setObjectName(QStringLiteral("bg_loader"));
    bg_loader->setPercentWidth(100);
    bg_loader->setPercentHeight(100);
    bg_loader->scaleMode = QStringLiteral("zoom");
    bg_loader->setSource(MCLoader::classOf<LogoMC>());
    addElement(bg_loader);
}

LoadingView::~LoadingView() = default;

void LoadingView::onCreateComplete(rt::Event& event)
{
    GView::onCreateComplete(event);
    timer = new rt::Timer(kTickMs, 0, this);
    timer->addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onTimer(); });
    if (rt::Stage* s = stage()) {
        Param::stageWidth = s->stageWidth();
        Param::stageHeight = s->stageHeight();
    }
    detectVersion();
    detectInput();
    if (!rt::Capabilities::hasStreamingVideo()) {
        bg_loader->appendInfo(ResourceUtil::text(QStringLiteral("msg40")));
        // Set rather than added: a device that gets both this notice and the touch screen one
        // still waits 5 ticks, not 10.
        DELAY_TIME = kNoticeDelayTicks;
    }
}

// Starts the request and shows the running version without waiting for the reply.
void LoadingView::detectVersion()
{
    cfgloader = new rt::URLLoader(this);
    cfgloader->dataFormat = rt::URLLoader::VARIABLES;
    // Both listeners are in place before load(), so neither outcome can be missed.
    cfgloader->addEventListener(rt::URLLoader::COMPLETE, this, [this](rt::Event&) { onCfgComplete(); });
    cfgloader->addEventListener(rt::URLLoader::IO_ERROR, this, [this](rt::Event&) { onCfgError(); });
    cfgloader->load(rt::URLRequest(Param::CONFIG_URL));
    // onCfgComplete() compares the published version with this value.
    Param::CURRENT_VERSION = Tavrino::versionNumber();
    bg_loader->setVersion(ResourceUtil::text(QStringLiteral("msg41")) + Param::CURRENT_VERSION);
}

void LoadingView::detectInput()
{
    if (rt::Capabilities::touchscreenType() == rt::Capabilities::TOUCHSCREEN_NONE) {
        bg_loader->appendInfo(ResourceUtil::text(QStringLiteral("msg42")));
        DELAY_TIME = kNoticeDelayTicks;
    }
}

void LoadingView::onCfgComplete()
{
    const auto config = cfgloader->data.value<rt::URLVariables>();
    // Param is filled before any box opens, so the addresses are set whichever way the user
    // answers.
    StartupConfig::apply(config);
    const QString platform = Param::platform();
    const QString published = StartupConfig::publishedVersion(config, platform);
    switch (StartupConfig::updatePrompt(published, Param::CURRENT_VERSION, platform)) {
    case StartupConfig::UpdatePrompt::Question: {
        // The timer stays stopped while the box is open. No starts it through onNext(); Yes opens
        // the update dialog and leaves it stopped.
        MessageBox* box = MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_ALERT,
                                           ResourceUtil::text(QStringLiteral("msg73")),
                                           ResourceUtil::text(QStringLiteral("msg74")));
        box->addEventListener(MessageBoxEvent::MESSAGEBOX_YES, this, [this](rt::Event&) { onUpateYes(); });
        box->addEventListener(MessageBoxEvent::MESSAGEBOX_NO, this, [this](rt::Event&) { onNext(); });
        break;
    }
    case StartupConfig::UpdatePrompt::Notice: {
        MessageBox* box = MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT,
                                           ResourceUtil::text(QStringLiteral("msg73")),
                                           ResourceUtil::text(QStringLiteral("msg75")));
        box->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, this, [this](rt::Event&) { onNext(); });
        break;
    }
    case StartupConfig::UpdatePrompt::None:
        timer->start();
        break;
    }
}

// The timer is not started on this path, so a failed request never leads on to the login screen.
void LoadingView::onCfgError()
{
    if (Tavrino* app = Tavrino::instance())
        app->showExitMsg(ResourceUtil::text(QStringLiteral("msg71")),
                         ResourceUtil::text(QStringLiteral("msg72")));
}

void LoadingView::onUpateYes()
{
    UpdateWin::show();
}

void LoadingView::onNext()
{
    // The timer is null once goLogin() has run, so a late answer does nothing.
    if (timer)
        timer->start();
}

void LoadingView::onTimer()
{
    // Ticks count from timer->start(), so time spent fetching or answering a box is not included.
    // With the usual delay the first tick does nothing and the second goes on.
    if (timer && timer->currentCount() >= DELAY_TIME)
        goLogin();
}

void LoadingView::goLogin()
{
    if (Tavrino* app = Tavrino::instance())
        app->enterLogin();
    timer->reset();
    timer->removeEventListeners(this);
    // This runs inside the timer's own TIMER event, so the object is deleted later instead of
    // under its caller. Clearing the pointer makes onNext() and onTimer() do nothing from then on.
    timer->deleteLater();
    timer = nullptr;
}
