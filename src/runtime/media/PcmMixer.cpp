/*
 * Keeps a list of voices, each with its samples and a read position, which start() and stop() edit
 * and mix() advances under one mutex. mix() adds the voices into the buffer and notes which began
 * or ended, but calls the callbacks only after releasing the lock, so they may use the mixer
 * without deadlock. m_silentSinceNs is empty exactly while a voice is listed, which is what
 * silentNs() relies on.
 */
#include "PcmMixer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace rt {

namespace {
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

PcmMixer::PcmMixer(Ended ended, Clock clock)
    : m_ended(std::move(ended)), m_clock(clock ? clock : steadyNs), m_silentSinceNs(m_clock())
{}

quint64 PcmMixer::start(quint64 voice, Samples samples)
{
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    auto it =
        std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == m_voices.end())
        it = m_voices.insert(m_voices.end(), Voice{voice, 0, {}});
    // A fresh number for each start lets the receiver tell a late end of an earlier run from the
    // end of this one.
    it->start = ++m_lastStart;
    it->samples = std::move(samples);
    it->pos = 0;
    it->startedNs = now;
    m_silentSinceNs.reset();
    return it->start;
}

void PcmMixer::stop(quint64 voice)
{
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    m_voices.erase(
        std::remove_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; }),
        m_voices.end());
    // An earlier silence keeps its time: stopping a voice that is not listed must not restart the
    // count.
    if (m_voices.empty() && !m_silentSinceNs)
        m_silentSinceNs = now;
}

int PcmMixer::playing() const
{
    std::lock_guard lock(m_mutex);
    return int(m_voices.size());
}

qint64 PcmMixer::silentNs() const
{
    const qint64 now = m_clock();
    std::lock_guard lock(m_mutex);
    return m_silentSinceNs ? now - *m_silentSinceNs : 0;
}

void PcmMixer::setFirstSampleHook(FirstSample hook)
{
    std::lock_guard lock(m_mutex);
    m_firstSample = std::move(hook);
}

void PcmMixer::mix(qint16* out, size_t count)
{
    std::fill(out, out + count, qint16(0));
    std::vector<std::pair<quint64, quint64>> ended;
    std::vector<std::pair<quint64, qint64>> begun;
    FirstSample firstSample;
    {
        const qint64 now = m_clock();
        std::lock_guard lock(m_mutex);
        // Stores this mix's time and compares it with the last one; a gap over 500 ms (500 *
        // 1000000 ns) counts as a stall. It ends only voices already under way. A voice at
        // position 0 is judged by its own wait below, because a gap before it may just be a long
        // silence in which nothing was asked for.
        const bool stalled = now - std::exchange(m_lastMixNs, now) > kStaleMs * 1000000;
        firstSample = m_firstSample;
        for (auto it = m_voices.begin(); it != m_voices.end();) {
            Voice& v = *it;
            if (v.pos > 0 && stalled) {
                ended.emplace_back(v.id, v.start);
                it = m_voices.erase(it);
                continue;
            }
            if (v.pos == 0) {
                const qint64 waited = now - v.startedNs;
                if (waited > kStaleMs * 1000000) {
                    ended.emplace_back(v.id, v.start);
                    it = m_voices.erase(it);
                    continue;
                }
                if (firstSample)
                    begun.emplace_back(v.id, waited);
            }
            const std::vector<qint16>& samples = *v.samples;
            const size_t n = std::min(count, samples.size() - v.pos);
            for (size_t i = 0; i < n; ++i) {
                // Added as int and then clamped: 30000 + 10000 gives 40000, which would not fit 16
                // bits and is held to 32767.
                const int sum = int(out[i]) + samples[v.pos + i];
                out[i] = qint16(std::clamp(sum, int(std::numeric_limits<qint16>::min()),
                                           int(std::numeric_limits<qint16>::max())));
            }
            v.pos += n;
            if (v.pos >= samples.size()) {
                ended.emplace_back(v.id, v.start);
                it = m_voices.erase(it);
            } else {
                ++it;
            }
        }
        if (m_voices.empty() && !m_silentSinceNs)
            m_silentSinceNs = now;
    }
    for (const auto& [voice, waited] : begun)
        firstSample(voice, waited);
    for (const auto& [voice, start] : ended)
        m_ended(voice, start);
}

} // namespace rt
