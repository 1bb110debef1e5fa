#pragma once
// SoundPlayer over Qt Multimedia: one QMediaPlayer with its own QAudioOutput.
// "qrc:" sources are read from the resources by Qt itself. Opening, starting and
// stopping may wait on the audio system, so these players live on the sound
// thread (SoundThread), never on the main thread.

#include "SoundPlayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace rt {

class AudioFilePlayer : public SoundPlayer
{
    Q_OBJECT
public:
    AudioFilePlayer();
    ~AudioFilePlayer() override;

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
