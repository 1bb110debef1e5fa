#pragma once
// The program's sounds on the sound thread (SoundThread): each file decoded once
// (AudioDecoder, in the FFmpeg module), the sounds that play mixed (PcmMixer)
// into one stream that the audio server plays (PulseAudioOutput). Makes the
// players the sound thread drives; lives, and is used, on the sound thread only.

#include "PcmMixer.h"
#include "SoundThread.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

namespace rt {

class PulseAudioOutput;
class SoundPlayer;

class SoundOutput : public QObject
{
    Q_OBJECT
public:
    // modulePlaces: where the FFmpeg module is (asked on the main thread).
    explicit SoundOutput(QStringList modulePlaces);
    ~SoundOutput() override;

    // The sound thread's backend over this output; made on the main thread, the
    // output itself on the sound thread when the first player needs it.
    static SoundThread::Backend backend();

    // Starts the output; why nothing can be heard, or empty.
    QString open();
    std::unique_ptr<SoundPlayer> createPlayer();

    // Measuring: hook is called on the audio server's thread whenever a start's
    // first sample goes out, in every output made after this call.
    static void setFirstSampleHook(PcmMixer::FirstSample hook);

signals:
    // Once: nothing can be heard any more.
    void failed(const QString& reason);

private:
    class Player;
    void onEnded(quint64 voice, quint64 start);
    void onFailed(const QString& reason);

    const QStringList m_modulePlaces;
    PcmMixer m_mixer;
    std::unique_ptr<PulseAudioOutput> m_output;
    QString m_failure;
    quint64 m_lastVoice = 0;
    QHash<quint64, Player*> m_players;
};

} // namespace rt
