#pragma once
// The program's sounds on the sound thread (SoundThread): each file decoded once
// (AudioDecoder, in the FFmpeg module) and kept, the sounds that play mixed
// (PcmMixer) into one stream that the audio server plays (PulseAudioOutput).
// Makes the players the sound thread drives; lives, and is used, on the sound
// thread only.
//
// Files asked for ahead of need (prefetch) are decoded one per turn of the
// thread's event loop, so a request to start or stop a sound waits for one
// file's decoding at most, and a player of such a file loads at once.

#include "PcmMixer.h"
#include "SoundThread.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <deque>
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
    void prefetch(const QList<QUrl>& sources);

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
    // The samples of the file behind source, decoded on the first call; null, with
    // the reason in error, when it cannot be.
    PcmMixer::Samples samples(const QUrl& source, QString* error);
    // Decodes the next file asked for ahead, then lets the loop run before the one after.
    void decodeAhead();

    const QStringList m_modulePlaces;
    PcmMixer m_mixer;
    std::unique_ptr<PulseAudioOutput> m_output;
    QString m_failure;
    quint64 m_lastVoice = 0;
    QHash<quint64, Player*> m_players;
    QHash<QUrl, PcmMixer::Samples> m_decoded;
    std::deque<QUrl> m_ahead;
};

} // namespace rt
