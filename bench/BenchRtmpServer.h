#pragma once
// The RTMP stream the video benchmarks play: TAVRINO_RTMP_URL, or a private
// scripts/rtmp-server on a free port, stopped at the end. url is empty when
// neither works. Also the event-loop helpers those benchmarks share.

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <functional>

namespace benchrtmp {

inline constexpr int kStartTimeoutMs = 60000;

inline QString script()
{
    const QString fromEnv = qEnvironmentVariable("TAVRINO_RTMP_SERVER");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .absoluteFilePath(QStringLiteral("../scripts/rtmp-server"));
}

class Server
{
public:
    Server()
    {
        url = qEnvironmentVariable("TAVRINO_RTMP_URL");
        if (!url.isEmpty())
            return;
        QProcess p;
        p.start(script(), {QStringLiteral("start"), QStringLiteral("auto")});
        if (!p.waitForFinished(kStartTimeoutMs) || p.exitCode() != 0)
            return;
        port = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n').last();
        url = QStringLiteral("rtmp://127.0.0.1:%1/test/pattern/main").arg(port);
    }
    ~Server()
    {
        if (!port.isEmpty())
            QProcess::execute(script(), {QStringLiteral("stop"), port});
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    QString url;
    QString port;
};

// ffmpeg's input arguments for a stream URL. The application name may hold "/": ffmpeg gets
// the parts separately, as the client gives them.
inline QStringList ffmpegInput(const QString& url)
{
    const qsizetype slash = url.lastIndexOf('/');
    const QString app = url.left(slash).section('/', 3);
    return {QStringLiteral("-rtmp_app"),
            app,
            QStringLiteral("-rtmp_playpath"),
            url.mid(slash + 1),
            QStringLiteral("-rtmp_live"),
            QStringLiteral("live"),
            QStringLiteral("-i"),
            url};
}

inline void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the loop until done() holds (checked every few ms) or timeoutMs passed.
inline bool runLoopUntil(const std::function<bool()>& done, int timeoutMs, int checkMs = 20)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(checkMs);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace benchrtmp
