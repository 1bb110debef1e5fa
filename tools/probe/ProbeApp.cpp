// tavrino-probe app [--control PORT] [--window] [--audible] [--platform CODE] [--languages TAGS]
//                   [--touchscreen | --no-touchscreen] [--no-streaming-video]
//                   [--startup-report] [client settings]
// Runs the client as tavrino does, headless unless --window, and serves the
// driver on 127.0.0.1:PORT (0: any free port). The first line on stdout is
// {"type":"listening","port":N}. Device overrides: the platform code ("AND",
// "IOS", "LNX", ...), the preferred languages (comma separated BCP-47 tags), a
// touch screen claimed or denied (by default the device's own: none headless),
// no streaming video. Sounds play through the sound output with --window or
// --audible, silently otherwise. --startup-report prints when the loading
// screen's first frame was painted and when the login screen took input, as
// milliseconds since the epoch, then quits.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "AppSettings.h"
#include "Tavrino.h"
#include "TavrinoMain.h"
#include "driver/AppDriver.h"
#include "driver/SoundRecorder.h"
#include "view/login/LoginView.h"

#include "runtime/display/Stage.h"
#include "runtime/system/Capabilities.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QTimer>

#include <chrono>

namespace {

// Now, in milliseconds since the epoch, to the microsecond.
double epochMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000;
}

// Prints the two start-up moments, then quits.
class StartupReport : public QObject
{
public:
    StartupReport(TavrinoMain& client) : m_client(client)
    {
        client.stage().view().viewport()->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            rt::ViewNavigator& nav = m_client.tavrino().navigator();
            if (qobject_cast<LoginView*>(nav.activeView()) && !nav.inTransition() && m_painted) {
                probe::printLine({{"type", "loginInteractive"}, {"epochMs", epochMs()}});
                m_poll.stop();
                QCoreApplication::quit();
            }
        });
        m_poll.start(2);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Reported once the frame has been drawn.
            QTimer::singleShot(0, this, [] {
                probe::printLine({{"type", "firstFrame"}, {"epochMs", epochMs()}});
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TavrinoMain& m_client;
    QTimer m_poll;
    bool m_painted = false;
};

} // namespace

QString appUsage()
{
    return QStringLiteral(
               "usage: tavrino-probe app [--control PORT] [--window] [--audible] [--platform CODE]\n"
               "                         [--languages TAGS]\n"
               "                         [--touchscreen | --no-touchscreen] [--no-streaming-video]\n"
               "                         [--startup-report] [client settings]\n"
               "  the client under its driver, JSON lines on 127.0.0.1:PORT (0: any free port)\n"
               "  --window              show the window (headless otherwise)\n"
               "  --audible             play the sounds through the sound output (always with --window)\n"
               "  --platform CODE       run as on that platform: AND, IOS, LNX, ...\n"
               "  --languages TAGS      the device's preferred languages, e.g. zh-CN,en\n"
               "  --touchscreen         claim a touch screen; --no-touchscreen denies one\n"
               "                        (by default the device's own: none headless)\n"
               "  --no-streaming-video  a device that cannot play video streams\n"
               "  --startup-report      print the first frame's and the login screen's times, then quit\n"
               "  client settings, each --KEY VALUE: ") +
           AppSettings::KEYS.join(QStringLiteral(", "));
}

int runApp(const QStringList& args)
{
    bool ok = true;
    const int port = probe::option(args, "--control", "0").toInt(&ok);
    if (!ok || port < 0 || port > 65535 ||
        (probe::flag(args, "--touchscreen") && probe::flag(args, "--no-touchscreen")))
        return probe::usage(appUsage());
    QCoreApplication::setApplicationName(QStringLiteral("tavrino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRINO_VERSION));
    if (const QString platform = probe::option(args, "--platform"); !platform.isEmpty())
        rt::Capabilities::setVersion(platform.toUpper() + QStringLiteral(" 0,0,0"));
    if (const QString languages = probe::option(args, "--languages"); !languages.isEmpty())
        rt::Capabilities::setLanguages(languages.split(QLatin1Char(',')));
    if (probe::flag(args, "--touchscreen"))
        rt::Capabilities::setTouchscreenType(rt::Capabilities::TOUCHSCREEN_FINGER);
    if (probe::flag(args, "--no-touchscreen"))
        rt::Capabilities::setTouchscreenType(rt::Capabilities::TOUCHSCREEN_NONE);
    if (probe::flag(args, "--no-streaming-video"))
        rt::Capabilities::setHasStreamingVideo(false);

    SoundRecorder sounds(probe::flag(args, "--window") || probe::flag(args, "--audible"));
    TavrinoMain client(QStringList{QCoreApplication::applicationFilePath()} + args);
    AppDriver driver(AppDriver::Target{&client.stage(),
                                       [&client] { return client.tavrino().navigator().activeView(); },
                                       [&client] { return client.tavrino().navigator().inTransition(); },
                                       [&client] { return client.tavrino().viewMenu().viewMenuOpen(); },
                                       [] { QCoreApplication::quit(); }},
                     &sounds);
    QString error;
    if (!driver.listen(quint16(port), &error)) {
        probe::printLine({{"type", "error"}, {"text", error}});
        return 1;
    }
    probe::printLine({{"type", "listening"}, {"port", driver.port()}});
    std::unique_ptr<StartupReport> report;
    if (probe::flag(args, "--startup-report"))
        report = std::make_unique<StartupReport>(client);
    client.start();
    return QCoreApplication::exec();
}
