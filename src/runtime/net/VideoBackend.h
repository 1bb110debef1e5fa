#pragma once
// The FFmpeg work of NetConnection and NetStream, behind an interface. FFmpeg and
// the hundred libraries it brings cost tens of milliseconds when the process
// starts, so they live in a module (tavrino-ffmpeg) that is loaded when the
// first video connection is made, not linked into the program.
//
// Every call blocks and runs on a NetWorker thread; interrupt (FFmpeg's
// interrupt callback) ends a blocked call at once when it returns non-zero.
// Only value types and interfaces cross into the module: no FFmpeg type and no
// function of the program's own libraries, so the module needs nothing of the
// program but Qt.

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

    // Where the module is looked for: beside the program, then where the build put it,
    // unless setModulePlaces named other places (an empty list: the default again).
    // Main thread (it asks the application where the program is).
    static QStringList modulePlaces();
    static void setModulePlaces(const QStringList& places);
    // Whether a module file is there to be loaded (it is not loaded here).
    static bool moduleInstalled();
    // The backend of the module in places. The first call that finds it loads it, on
    // whichever thread makes it (a worker, so that the main thread never waits for the
    // dynamic loader); a call meanwhile waits for it, later ones return the same. Null
    // when the module cannot be loaded, with the reason in error; the next call tries
    // again (the module may have been put in place since). Once the process is ending
    // none is loaded any more.
    static VideoBackend* instance(const QStringList& places, QString* error);
    // Loads the first of the module files in places that exists; null with the reason
    // in error when none gives a backend.
    static VideoBackend* load(const QStringList& places, QString* error);
};

} // namespace rt

// The module's entry point: the backend, which lives as long as the process. Its
// name carries the interface's version, so a module built against another version
// of this header (one left from an older build) is refused instead of called.
using TavrinoVideoBackendEntry = rt::VideoBackend* (*)();
inline constexpr const char* kTavrinoVideoBackendEntry = "tavrino_video_backend_2";
