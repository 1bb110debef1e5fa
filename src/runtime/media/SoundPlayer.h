#pragma once
// The playback backend behind rt::Sound: loads one sound file and plays it from
// the start. The program uses Qt Multimedia (MediaSoundPlayer); tests install a
// factory that makes fakes, so nothing needs a sound card. Main thread only.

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

    ~SoundPlayer() override;

    // Starts loading; reports loaded() or failed() later, never from inside this call.
    virtual void load(const QUrl& source) = 0;
    // Plays the loaded sound once from its beginning, restarting it if it is playing.
    virtual void start() = 0;
    virtual void stop() = 0;

    // A new backend from the installed factory, or a MediaSoundPlayer when none is installed.
    static std::unique_ptr<SoundPlayer> create();
    // An empty factory restores Qt Multimedia.
    static void setFactory(Factory factory);

signals:
    void loaded();
    void failed(const QString& text);
    // Played to its end (not emitted by stop()).
    void finished();

protected:
    SoundPlayer() = default;
};

} // namespace rt
