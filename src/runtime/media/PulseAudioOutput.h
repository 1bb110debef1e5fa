#pragma once
// The sound output over PulseAudio (or PipeWire's PulseAudio server): one
// playback stream, opened once, that PulseAudio's own thread fills from a
// PcmMixer whenever the server asks for samples, silence where nothing plays. A
// sound then starts within one request of the server (about kRequestMs), and a
// replay costs nothing but the mixing.
//
// After kCorkAfterSilenceMs with nothing to play the stream is corked, so that
// neither this process nor the server wakes for it and the server may suspend
// the device; wake() runs it again at once, the sound that woke it written
// first. The silence it held is kept: dropping it makes the server rewind to fit
// the sound in, which a recording of the speaker shows as a cut start.
//
// Nothing here waits on the server: connecting, the stream's set-up and the
// teardown are all asynchronous, so a server that stalls or dies never holds the
// calling thread, and destroying the output ends at once. A server is never
// started on the program's behalf. When there is none, or it fails or goes away,
// failed() is emitted once with the reason; the output then stays silent.

#include <QObject>
#include <QString>

#include <memory>

namespace rt {

class PcmMixer;

class PulseAudioOutput : public QObject
{
    Q_OBJECT
public:
    // Signed 16-bit mono at AudioDecoder::kSampleRate, the mixer's format.
    static constexpr int kLatencyMs = 50; // samples held by the server ahead of the speaker
    static constexpr int kRequestMs = 10; // the least the server asks for at a time
    static constexpr int kCorkAfterSilenceMs = 3000;

    // The mixer must outlive the output.
    explicit PulseAudioOutput(PcmMixer& mixer, QObject* parent = nullptr);
    ~PulseAudioOutput() override;

    // Starts connecting to the audio server; false, with the reason in error, when
    // that cannot even begin.
    bool open(QString* error);
    // A sound has started in the mixer: a stream corked after a silence runs again.
    // Any thread; takes PulseAudio's lock only for as long as its own thread holds it.
    void wake();

signals:
    // Emitted once, in this object's thread: nothing can be heard from now on.
    void failed(const QString& reason);

private:
    struct Pulse;
    std::unique_ptr<Pulse> d;
};

} // namespace rt
