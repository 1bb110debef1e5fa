#pragma once
// A sound file that loads itself and plays on demand. load() reports "complete"
// or "ioError" (data: the error text) asynchronously, after the call returns.
// Relative URLs resolve against baseUrl(), the application's own files
// ("qrc:/" unless set), so "sound/zh/button.mp3" is :/sound/zh/button.mp3.
// Each sound owns one backend player and one channel: playing it again restarts
// it. Main thread only.

#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace rt {

class SoundChannel;
class SoundPlayer;

class Sound : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    explicit Sound(QObject* parent = nullptr);
    ~Sound() override;

    // Loads one file; a sound loads only once, later calls are ignored.
    void load(const QUrl& url);
    // Plays the loaded sound once from its beginning and returns its channel (owned by
    // this sound); null before the file has loaded. Only the start 0 and a single pass
    // are supported, which is all the client asks for.
    virtual SoundChannel* play(double startTime = 0, int loops = 0);

    bool isLoaded() const { return m_state == State::Loaded; }
    // The resolved location of the file; empty before load().
    QUrl url() const { return m_url; }

    static QUrl baseUrl();
    static void setBaseUrl(const QUrl& base);
    // Has the backend decode these files (resolved as load() does) ahead of need, so
    // that a sound loading one of them later is ready at once.
    static void prefetch(const QList<QUrl>& urls);

private:
    void reportError(const QString& text);

    enum class State { Empty, Loading, Loaded, Failed };
    State m_state = State::Empty;
    QUrl m_url;
    std::unique_ptr<SoundPlayer> m_player;
    // Declared after the player it drives, so it is destroyed first.
    std::unique_ptr<SoundChannel> m_channel;
};

} // namespace rt
