#pragma once
// SoundPlayer over Qt Multimedia: one QMediaPlayer with its own QAudioOutput.
// "qrc:" sources are read from the resources by Qt itself.

#include "SoundPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace rt {

class MediaSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    void load(const QUrl& source) override;
    void start() override;
    void stop() override;

private:
    void onStatus();
    void onError();

    enum class State { Idle, Loading, Loaded, Failed };
    State m_state = State::Idle;
    // Children of this object; the output must outlive the player's use of it.
    QAudioOutput* m_output;
    QMediaPlayer* m_player;
};

} // namespace rt
