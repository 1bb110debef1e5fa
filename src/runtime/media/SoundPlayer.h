#pragma once
// The playback backend behind rt::Sound: loads one sound file and plays it from
// the start. The program uses MediaSoundPlayer, which hands the work to the sound
// thread (SoundThread), where SoundOutput's players do it; tests install a
// factory that makes fakes, so nothing needs a sound card. A player is used only
// on the thread it lives on.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUrl;

namespace rt {

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<SoundPlayer>()>;
    using Prefetch = std::function<void(const QList<QUrl>& sources)>;

    ~SoundPlayer() override;

    // Starts loading; reports loaded() or failed() later, never from inside this call.
    virtual void load(const QUrl& source) = 0;
    // Plays the loaded sound once from its beginning, restarting it if it is playing.
    virtual void start() = 0;
    virtual void stop() = 0;

    // A new backend from the installed factory, or a MediaSoundPlayer when none is installed.
    static std::unique_ptr<SoundPlayer> create();
    // Has the backend decode these files ahead of need: MediaSoundPlayer's, or the
    // installed factory's prefetch (none unless given).
    static void prefetch(const QList<QUrl>& sources);
    // An empty factory restores MediaSoundPlayer.
    static void setFactory(Factory factory, Prefetch prefetch = {});

signals:
    void loaded();
    void failed(const QString& text);
    // Played to its end (not emitted by stop()).
    void finished();
    // The sound output failed while playing (a device gone, a server that refuses):
    // nothing can be heard from now on.
    void outputFailed(const QString& reason);

protected:
    SoundPlayer() = default;
};

} // namespace rt
