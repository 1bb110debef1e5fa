#pragma once
// The FFmpeg work of NetConnection and NetStream, behind an interface, in the
// program's FFmpeg module (FfmpegModule), loaded when the first video connection
// is made.
//
// Every call blocks and runs on a NetWorker thread; interrupt (FFmpeg's
// interrupt callback) ends a blocked call at once when it returns non-zero.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace rt {

class VideoBackend
{
public:
    // Asked by blocking calls whether to give up; opaque is passed back.
    struct Interrupt
    {
        int (*callback)(void* opaque);
        void* opaque;
    };

    struct HandshakeRequest
    {
        QByteArray transportUrl; // "tcp://host:port" or "tls://host:port"
        const char* protocolWhitelist;
        qint64 timeoutMs;
    };

    struct PlayRequest
    {
        QByteArray url; // the connection's stream base URL
        QByteArray app;
        QByteArray playPath;
        const char* protocolWhitelist;
        qint64 readTimeoutMs;
        int maxFrameSidePx;
    };

    // What one play reports, on the play's thread.
    class PlaySink
    {
    public:
        // The stream is open (before its first frame).
        virtual void opened() = 0;
        virtual void metadata(const QVariantMap& metadata) = 0;
        // The size frames are wanted at from now on (empty: the picture's own); asked
        // for every frame, so that it is converted and scaled to it in one pass.
        virtual QSize frameSize() const = 0;
        // A decoded picture; time in seconds from the stream's first frame; source is
        // the picture's own size.
        virtual void frame(QImage image, double time, QSize source) = 0;
        // The play ended or could not start; not called once interrupted.
        virtual void lost(const QString& description) = 0;

    protected:
        ~PlaySink() = default;
    };

    virtual ~VideoBackend() = default;

    // Opens the transport and makes the RTMP handshake; empty when an RTMP server
    // answered, else what went wrong.
    virtual QString handshake(const HandshakeRequest& request, Interrupt interrupt) = 0;
    // Reads and decodes one play until it ends, fails or is interrupted.
    virtual void play(const PlayRequest& request, PlaySink& sink, Interrupt interrupt) = 0;

    // The module's places, as FfmpegModule has them.
    static QStringList modulePlaces();
    static void setModulePlaces(const QStringList& places);
    static bool moduleInstalled();
    // The backend of the module in places, loaded by the first call (FfmpegModule::resolve);
    // null when the module cannot be loaded, with the reason in error.
    static VideoBackend* instance(const QStringList& places, QString* error);
    // Loads the first of the module files in places that exists; null with the reason
    // in error when none gives a backend.
    static VideoBackend* load(const QStringList& places, QString* error);
};

} // namespace rt

// The module's entry point: the backend, which lives as long as the process. Its
// name carries the interface's version (see FfmpegModule).
using TavrinoVideoBackendEntry = rt::VideoBackend* (*)();
inline constexpr const char* kTavrinoVideoBackendEntry = "tavrino_video_backend_2";
