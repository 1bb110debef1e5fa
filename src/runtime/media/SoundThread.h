#pragma once
// The thread that owns the program's real sound players (SoundOutput's). Loading
// the FFmpeg module and decoding a file take milliseconds, and a sound backend may
// wait on the audio system, so none of that runs on the main thread:
// MediaSoundPlayer hands its requests here and the answers come back as queued
// calls.
//
// What the main thread asks of one player folds into its latest wish (playing or
// not, and how many starts so far), so a backend that stalls falls behind by one
// step per player rather than by a queue of stale starts and stops. The wishes
// that came in together are carried out stops first: sounds never overlap where
// the main thread stopped one before it started the other. An end reported for
// a start that has since been replaced is dropped.
//
// When the backend finds no output device, or an output fails while playing,
// every sound is silent from then on and one warning says why.
//
// The first player starts the thread; the application object's end (or
// shutdown()) ends it, waiting only a moment for a backend stuck in the audio
// system, so the program still exits.

#include <QString>

#include <functional>
#include <memory>

#include <QList>

class QUrl;

namespace rt {

class MediaSoundPlayer;
class SoundPlayer;

class SoundThread
{
public:
    // Each runs on the sound thread.
    struct Backend
    {
        // Why nothing can be heard (no output device), or empty.
        std::function<QString()> missingOutput;
        std::function<std::unique_ptr<SoundPlayer>()> createPlayer;
        // As the thread ends, after its players are gone; may be empty.
        std::function<void()> release;
        // Decodes these files ahead of need, so their players load at once; may be empty.
        std::function<void(const QList<QUrl>&)> prefetch;
    };

    static constexpr int kShutdownWaitMs = 1000;

    // Replaces the backend (tests); an empty one restores SoundOutput's. Ends the
    // thread if it runs; the next player starts a new one with this backend.
    static void setBackend(Backend backend);
    // Releases every player on the thread and joins it. False when it has not ended
    // within waitMs: it is then left to end on its own, and nothing it reports is
    // delivered. Players made before stay silent.
    static bool shutdown(int waitMs = kShutdownWaitMs);

    SoundThread() = delete;

private:
    friend class MediaSoundPlayer;
    class Service;
    static Service*& running();
    // The running service; the first call starts it.
    static Service& service();

    // For MediaSoundPlayer, on the main thread; an id of 0 is no player.
    static quint64 open(MediaSoundPlayer* handle, const QUrl& source);
    static void start(quint64 id);
    static void stop(quint64 id);
    static void close(quint64 id);
    static void prefetch(const QList<QUrl>& sources);
};

} // namespace rt
