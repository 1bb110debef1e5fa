/*
 * Scores how well the opening of each started sound matches a recording near the moment of its
 * start. load() decodes the files and reduces them to short templates; find() reduces the
 * recording by the same factor and slides each template over it with bestMatch(). load() has to
 * come first, as a name without a template stays unheard, and the recording must have the
 * templates' sample rate, since nothing resamples it. countHeard() sums up what find() returns;
 * the level functions work on raw samples alone.
 */
#include "HeardSounds.h"

#include <QDir>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The search runs on every fourth sample, at each of the four phases a sound can
// start at: the phase it did start at gives the template's own values, so a sound
// that played exactly still matches exactly, and a search over seconds of
// recording stays quick.
constexpr int kDecimation = 4;
constexpr int kDecodeRate = 44100;
// Where a start is looked for: from a little before it (the clocks line up within
// milliseconds) to as late as a sound may come.
constexpr int kLookBeforeMs = 30;
constexpr int kLookAfterMs = 300;
constexpr double kHeardScore = 0.8;

// Averages each group of four samples into one, beginning at sample phase; leftover samples that
// fill no group are dropped. A negative maxOut means no limit. 4410 samples at phase 0 give 1102
// values.
std::vector<float> decimated(const QByteArray& s16, int phase = 0, qsizetype maxOut = -1)
{
    const auto* samples = reinterpret_cast<const qint16*>(s16.constData()) + phase;
    const qsizetype count = (s16.size() / 2 - phase) / kDecimation;
    std::vector<float> out(size_t(std::max<qsizetype>(0, maxOut >= 0 ? std::min(count, maxOut) : count)));
    for (size_t i = 0; i < out.size(); ++i) {
        float sum = 0;
        for (int k = 0; k < kDecimation; ++k)
            sum += samples[i * kDecimation + size_t(k)];
        // Divides by the group size and by full scale, which puts values in -1..1: four samples of
        // 16384 give 0.5.
        out[i] = sum / (kDecimation * 32768.0f);
    }
    return out;
}

// One phase of the recording with the running sum of its energy.
struct Phase
{
    std::vector<float> samples;
    std::vector<double> energy; // energy[i]: of the samples before i
};

// The best normalised correlation of t with r at the positions [from, to) of r.
std::pair<double, qsizetype> bestMatch(const Phase& r, const std::vector<float>& t, qsizetype from,
                                       qsizetype to)
{
    const double tEnergy = std::inner_product(t.begin(), t.end(), t.begin(), 0.0);
    // Keeps the template inside the recording, so that the reads below stay in range. If no
    // position is left, the loop does not run and the result is {-1, -1}.
    from = std::max<qsizetype>(from, 0);
    to = std::min<qsizetype>(to, qsizetype(r.samples.size()) - qsizetype(t.size()));
    double best = -1;
    qsizetype at = -1;
    for (qsizetype p = from; p < to; ++p) {
        // The difference of two running sums gives the window's energy without adding up its
        // squares at each position. A copy at a fifth of the template's level has 4 percent of its
        // energy and falls under the limit below.
        const double e = r.energy[size_t(p) + t.size()] - r.energy[size_t(p)];
        // Near silence matches nothing: a sound too quiet to hear was not heard.
        if (e < tEnergy * 0.05)
            continue;
        double dot = 0;
        const float* rp = r.samples.data() + p;
        for (size_t i = 0; i < t.size(); ++i)
            dot += double(rp[i]) * t[i];
        // Dividing by both energies takes the volume out: a copy at half level halves both dot and
        // the root of e, and still scores 1.
        const double score = dot / std::sqrt(e * tEnergy);
        if (score > best) {
            best = score;
            at = p;
        }
    }
    return {best, at};
}

} // namespace

HeardSounds::HeardSounds(const QString& folder) : m_folder(folder) {}

bool HeardSounds::decodeFile(const QString& name, int rate, QByteArray* samples, QString* error) const
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                  QDir(m_folder).filePath(name + QStringLiteral(".mp3")), QStringLiteral("-f"),
                  QStringLiteral("s16le"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                  QString::number(rate), QStringLiteral("-")});
    // A program that cannot be started also ends up here, as waitForFinished() then returns false.
    // samples is left untouched on failure.
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg cannot decode ") + name + QStringLiteral(": ") +
                 QString::fromLocal8Bit(ffmpeg.readAllStandardError());
        return false;
    }
    *samples = ffmpeg.readAllStandardOutput();
    return true;
}

bool HeardSounds::load(const QStringList& names, QString* error)
{
    for (const QString& name : names) {
        if (m_templates.contains(name))
            continue;
        QByteArray samples;
        if (!decodeFile(name, kDecodeRate, &samples, error))
            return false;
        // Integer steps: 44100 / 4 = 11025, times 100 / 1000 gives 1102 values.
        const qsizetype length = kDecodeRate / kDecimation * kTemplateMs / 1000;
        std::vector<float> t = decimated(samples, 0, length);
        // Every stored template therefore has the full length. A failure keeps the templates
        // stored before it, and a later load() skips those names.
        if (qsizetype(t.size()) < length) {
            *error = name + QStringLiteral(" is shorter than the part looked for");
            return false;
        }
        m_templates.insert(name, std::move(t));
    }
    return true;
}

std::vector<HeardSounds::Found> HeardSounds::find(const std::vector<Start>& starts,
                                                  const QByteArray& recording, int rate,
                                                  qint64 recordingStartMs) const
{
    std::vector<Phase> phases(kDecimation);
    for (int phase = 0; phase < kDecimation; ++phase) {
        Phase& p = phases[size_t(phase)];
        p.samples = decimated(recording, phase);
        // One entry more than there are samples, so that a window reaching the last sample still
        // has an end sum to read.
        p.energy.assign(p.samples.size() + 1, 0.0);
        for (size_t i = 0; i < p.samples.size(); ++i)
            p.energy[i + 1] = p.energy[i] + double(p.samples[i]) * p.samples[i];
    }
    // Reduced samples per millisecond, 11.025 at a rate of 44100. A start 100 ms into the
    // recording is then looked for from position 772 (70 ms) up to 4410 (400 ms).
    const double perMs = double(rate) / kDecimation / 1000.0;
    const auto position = [&](qint64 atMs, int laterMs) {
        return qsizetype(std::llround(double(atMs - recordingStartMs + laterMs) * perMs));
    };

    std::vector<Found> found;
    std::vector<double> delays;
    for (size_t i = 0; i < starts.size(); ++i) {
        Found f;
        f.start = starts[i];
        // Only the next start is compared, so starts must be in order of time. A gap of 60 ms cuts
        // the sound, one of exactly 100 ms does not, and the last start is never cut.
        f.cut = i + 1 < starts.size() && starts[i + 1].atMs - starts[i].atMs < kTemplateMs;
        const auto t = m_templates.constFind(f.start.name);
        if (t != m_templates.constEnd()) {
            for (int phase = 0; phase < kDecimation; ++phase) {
                const auto [score, at] =
                    bestMatch(phases[size_t(phase)], *t, position(f.start.atMs, -kLookBeforeMs),
                              position(f.start.atMs, kLookAfterMs));
                // Phase 0 is taken whatever its score; a later phase must be strictly better, so a
                // tie keeps the earlier one.
                if (score > f.score || phase == 0) {
                    f.score = score;
                    // The phase adds a fraction of a reduced sample. At 44100, position 1213 in
                    // phase 2 is 1213.5 / 11.025 = 110.07 ms, a delay of 10.07 ms for a start at
                    // 100 ms.
                    f.delayMs = (double(at) + double(phase) / kDecimation) / perMs -
                                double(f.start.atMs - recordingStartMs);
                }
            }
            f.heard = f.score >= kHeardScore;
            if (f.heard)
                delays.push_back(f.delayMs);
        }
        found.push_back(f);
    }
    std::sort(delays.begin(), delays.end());
    // The upper of the two middle values when their number is even. Each find() replaces the value
    // of the one before, although it is const.
    m_usualDelayMs = delays.empty() ? 0 : delays[delays.size() / 2];
    return found;
}

qsizetype HeardSounds::position(const Found& found, int rate, qint64 recordingStartMs)
{
    // Counts in full-rate samples, not reduced ones: a start at 100 ms with a delay of 10 ms lies
    // at sample 4851 at 44100.
    return qsizetype(
        std::llround((double(found.start.atMs - recordingStartMs) + found.delayMs) * rate / 1000.0));
}

double HeardSounds::levelDb(const QByteArray& s16, qsizetype from, qsizetype count)
{
    // The end is fixed before from is raised to 0, so a negative from shortens the range instead
    // of moving it: from -10 with count 30 measures samples 0 to 19.
    const qsizetype end = std::min(from + count, s16.size() / 2);
    from = std::max<qsizetype>(from, 0);
    return levelDb(reinterpret_cast<const qint16*>(s16.constData()) + from, end - from);
}

double HeardSounds::levelDb(const qint16* samples, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    // Keeps an empty range from dividing by zero and silence from reaching the logarithm.
    if (count <= 0 || sum == 0)
        return -200;
    // Mean power against full scale squared: a constant 16384 gives 10 * log10(0.25), about -6 dB.
    return 10 * std::log10(sum / double(count) / (32768.0 * 32768.0));
}

int HeardSounds::audibleMs(const QByteArray& s16, int rate)
{
    // 441 samples at 44100. The rate must be at least 100, or the slice is 0 and the loop never
    // advances. A tail shorter than a slice is not counted.
    const qsizetype slice = rate / 100;
    int ms = 0;
    for (qsizetype at = 0; at + slice <= s16.size() / 2; at += slice)
        ms += levelDb(s16, at, slice) > kAudibleDb ? 10 : 0;
    return ms;
}

HeardCount countHeard(const std::vector<HeardSounds::Found>& found)
{
    HeardCount count;
    QMap<QString, std::pair<int, int>> byName; // heard, expected
    for (const HeardSounds::Found& f : found) {
        if (f.cut)
            continue;
        ++count.expected;
        // Names beginning with p_ or b_ are pooled, so p_1 and p_2 both count under "p_*". A new
        // entry starts at 0/0, and the map's key order sets the order of the text.
        auto& n = byName[f.start.name.startsWith(QLatin1String("p_")) ||
                                 f.start.name.startsWith(QLatin1String("b_"))
                             ? f.start.name.left(2) + QLatin1Char('*')
                             : f.start.name];
        ++n.second;
        if (f.heard) {
            ++count.heard;
            ++n.first;
        }
    }
    QStringList parts;
    for (auto it = byName.begin(); it != byName.end(); ++it)
        parts << QStringLiteral("%1 %2/%3").arg(it.key()).arg(it->first).arg(it->second);
    count.byName = parts.join(QStringLiteral(", "));
    return count;
}
