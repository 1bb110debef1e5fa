#pragma once
// Mixes the sounds that play into the one stream of samples the output sends to
// the audio system: signed 16-bit mono, summed and held to the sample range,
// silence where nothing plays. Sounds are started and stopped on the sound
// thread and mixed on the audio system's thread, so every call takes a short
// lock of the mixer's own; nothing here waits on the audio system.
//
// A sound whose first samples have not gone out within kStaleMs of its start
// (the audio system stalled meanwhile) is dropped, not played late: a tick of
// the countdown or a spoken result seconds after its moment would mislead. For
// the same reason a sound under way ends (reported ended) when the audio system
// has taken no samples for more than kStaleMs: its rest would come late.

#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {

class PcmMixer
{
public:
    using Samples = std::shared_ptr<const std::vector<qint16>>;
    // Monotonic time in nanoseconds.
    using Clock = std::function<qint64()>;
    // Called on the mixing thread, outside the lock, with a voice that played to its
    // end or was dropped, and the start that ended (as start() returned it).
    using Ended = std::function<void(quint64 voice, quint64 start)>;
    // Called on the mixing thread when a start's first sample goes out, with how long
    // that took from the start.
    using FirstSample = std::function<void(quint64 voice, qint64 waitedNs)>;

    static constexpr qint64 kStaleMs = 500;

    explicit PcmMixer(Ended ended, Clock clock = {});

    // Plays samples from their beginning as voice, restarting it if it plays; returns
    // this start's number, which its end reports.
    quint64 start(quint64 voice, Samples samples);
    void stop(quint64 voice);
    int playing() const;
    // How long nothing has played, by the mixer's clock: since the last sound ended
    // (was mixed to its end, or stopped) or since the mixer was made; 0 while one plays.
    qint64 silentNs() const;

    // Fills out with the next count samples of every voice, mixed.
    void mix(qint16* out, size_t count);

    void setFirstSampleHook(FirstSample hook);

private:
    struct Voice
    {
        quint64 id;
        quint64 start;
        Samples samples;
        size_t pos = 0;
        qint64 startedNs = 0;
    };

    const Ended m_ended;
    const Clock m_clock;
    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    quint64 m_lastStart = 0;
    qint64 m_lastMixNs = 0; // when samples were last taken; a voice under way was mixed then
    std::optional<qint64> m_silentSinceNs;
    FirstSample m_firstSample;
};

} // namespace rt
