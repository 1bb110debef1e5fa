// tavrino-probe video --url rtmp://HOST:PORT/APP/STREAM [--seconds N] [--png FILE]
// Splits the URL at its last "/" like the video view, connects and plays as the
// view does, prints every status and event as a JSON line, then a summary.

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "data/NetClient.h"
#include "net/VideoConnection.h"
#include "net/VideoStream.h"
#include "view/gamestage/video/VideoMC.h"

#include "runtime/core/Timing.h"
#include "runtime/display/Video.h"
#include "runtime/net/NetStatusEvent.h"
#include "runtime/net/URLLoader.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cmath>
#include <memory>

namespace {
constexpr int kDefaultSeconds = 5;
constexpr int kMsPerSecond = 1000;
constexpr int kVideoWidthPx = 640;
constexpr int kVideoHeightPx = 360;

// Flattens the status info into the printed line, next to type and target; an info entry of the
// same key would replace one of those. An event of another type prints just the two fixed fields.
void printStatus(const char* target, rt::Event& e)
{
    const auto* status = e.as<rt::NetStatusEvent>();
    QJsonObject line{{"type", "netStatus"}, {"target", target}};
    if (status) {
        for (auto it = status->info.cbegin(); it != status->info.cend(); ++it)
            line.insert(it.key(), it.value().toString());
    }
    probe::printLine(line);
}
} // namespace

QString videoUsage()
{
    return QStringLiteral(
               "usage: tavrino-probe video --url rtmp://HOST:PORT/APP/STREAM [--seconds N] [--png FILE]\n"
               "  plays the stream for N seconds (default %1), then writes its last frame to FILE")
        .arg(kDefaultSeconds);
}

int runVideo(const QStringList& args)
{
    const QString url = probe::option(args, "--url");
    // Text that is not a number converts to 0, which the check below refuses.
    const int seconds = probe::option(args, "--seconds", QString::number(kDefaultSeconds)).toInt();
    const QString png = probe::option(args, "--png");
    const VideoMC::UrlParts parts = VideoMC::splitUrl(url);
    if (parts.rtmp.isEmpty() || parts.streamName.isEmpty() || seconds <= 0)
        return probe::usage(videoUsage());

    QObject context;
    VideoConnection connection;
    connection.setClient(std::make_unique<NetClient>());
    rt::Video video(kVideoWidthPx, kVideoHeightPx);
    // Declared after connection and video, so it is destroyed before them; it is built on a
    // pointer to the connection and attached to the video.
    std::unique_ptr<VideoStream> stream;

    connection.addEventListener(
        rt::NetConnection::NET_STATUS, &context, [](rt::Event& e) { printStatus("connection", e); }, 1);
    connection.addEventListener(VideoConnection::ON_CONNECT, &context, [&](rt::Event&) {
        probe::printLine({{"type", "onConnect"}});
        // If ON_CONNECT comes again, the old stream is released before a new one takes its place.
        if (stream)
            stream->release();
        stream = std::make_unique<VideoStream>(&connection, QStringLiteral("connectToFMS"));
        stream->addEventListener(rt::NetStream::NET_STATUS, &context,
                                 [](rt::Event& e) { printStatus("stream", e); });
        video.attachNetStream(stream.get());
        stream->play(parts.streamName);
        stream->setClient(std::make_unique<NetClient>());
    });
    connection.addEventListener(VideoConnection::ON_ERROR, &context, [&](rt::Event&) {
        probe::printLine({{"type", "onError"},
                          {"isManualClose", connection.isManualClose()},
                          {"isOverTime", connection.isOverTime()}});
        QCoreApplication::quit();
    });

    connection.manualClose();
    connection.connect(parts.rtmp);
    // Counts from connect(), so connecting uses up part of the seconds. The cast widens the
    // product to 64 bits. An ON_ERROR can end the loop earlier, and the summary is printed in both
    // cases.
    rt::setTimeout(qint64(seconds) * kMsPerSecond, &context, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();

    // The play time is rounded to milliseconds: 4.98765 is printed as 4.988. It is read before the
    // stream is released, and is 0 when no stream was created.
    probe::printLine({{"frames", qint64(video.framesShown())},
                      {"playTime", stream ? std::round(stream->time() * 1000) / 1000 : 0.0},
                      {"width", video.videoWidth()},
                      {"height", video.videoHeight()}});
    // save() is reached only with a file name and a frame to write. Without a frame no file
    // appears, and a failed write is printed but does not change the exit code.
    if (!png.isEmpty() && !video.frame().isNull() && !video.frame().save(png, "PNG"))
        probe::printLine({{"type", "error"}, {"text", "cannot write " + png}});
    if (stream)
        stream->release();
    connection.manualClose();
    // Success means at least one frame was shown, even if an error ended the run afterwards.
    return video.framesShown() > 0 ? 0 : 1;
}
