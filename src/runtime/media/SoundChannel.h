#pragma once
// The playback of a sound: stop() ends it; "soundComplete" is dispatched when it
// plays to its end. Made and owned by its Sound; every live channel is known to
// SoundMixer, which can stop them all.

#include "runtime/core/EventDispatcher.h"

#include <QString>

namespace rt {

class SoundPlayer;

class SoundChannel : public EventDispatcher
{
public:
    static inline const QString SOUND_COMPLETE = QStringLiteral("soundComplete");

    ~SoundChannel() override;

    void stop();
    bool isPlaying() const { return m_playing; }

private:
    friend class Sound;
    explicit SoundChannel(SoundPlayer& player);
    void start();
    void onFinished();

    SoundPlayer& m_player;
    bool m_playing = false;
};

} // namespace rt
