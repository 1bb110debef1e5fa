#pragma once
// The first screen: the logo art while the start-up configuration is fetched.
// It records the stage size and the running version, shows the version line,
// copies the configuration into Param, asks for an update when the published
// version for the platform differs from the running one, adds a notice for a
// device without touch screen or streaming video, and hands over to the login
// screen two ticks of a 1000 ms timer later (five after a notice). A
// configuration that cannot be fetched or read (a failed request, a status
// other than 2xx, a body that is not URL variables, a timeout) ends in the
// exit message. BACK does nothing here.

#include "view/GView.h"

class LoadingBg;
namespace rt {
class Timer;
class URLLoader;
} // namespace rt

class LoadingView : public GView
{
    Q_OBJECT
public:
    static constexpr qint64 kTickMs = 1000;
    static constexpr double kDelayTicks = 2;
    static constexpr double kNoticeDelayTicks = 5;

    explicit LoadingView(QGraphicsItem* parent = nullptr);
    ~LoadingView() override;

    LoadingBg* bg_loader;
    rt::Timer* timer = nullptr;
    rt::URLLoader* cfgloader = nullptr;
    // Ticks to wait before the hand-over.
    double DELAY_TIME = kDelayTicks;

    void onCfgComplete();
    void onCfgError();
    void onUpateYes();
    void onNext();
    void onTimer();
    void goLogin();

protected:
    void onCreateComplete(rt::Event& event) override;

private:
    void detectVersion();
    void detectInput();
};
