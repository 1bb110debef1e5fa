/*
 * Decodes sound files into memory and plays them as voices of one mixer that feeds one audio
 * output. Players take their samples from a store that prefetch() fills ahead of need, and start
 * and stop their voice in the mixer. Ends come from the audio thread as queued calls to onEnded(),
 * which finds the player by its voice number. A failure of the output is kept in m_failure, which
 * also tells players made later.
 */
#include "SoundOutput.h"

#include "AudioDecoder.h"
#include "PulseAudioOutput.h"
#include "SoundPlayer.h"

#include "runtime/system/FfmpegModule.h"

#include <QFile>
#include <QMutex>
#include <QUrl>

#include <algorithm>

namespace rt {

namespace {
QMutex& hookMutex()
{
    static QMutex mutex;
    return mutex;
}

PcmMixer::FirstSample& firstSampleHook()
{
    static PcmMixer::FirstSample hook;
    return hook;
}

// The file behind a sound's URL: a resource or a local file (Sound checked it exists).
QString filePath(const QUrl& source)
{
    return source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
}
} // namespace

// One sound: its file decoded once, then started and stopped in the mixer as a voice.
class SoundOutput::Player : public SoundPlayer
{
public:
    Player(SoundOutput& output, quint64 voice) : m_output(output), m_voice(voice)
    {
        m_output.m_players.insert(m_voice, this);
        // An output that has already failed will not announce it again, so a new player reports it
        // itself, queued so that its maker can connect first.
        if (!m_output.m_failure.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { emit outputFailed(m_output.m_failure); }, Qt::QueuedConnection);
    }

    ~Player() override
    {
        // An end of this voice may still be queued; once the player is out of the map, onEnded()
        // finds none and drops it.
        m_output.m_mixer.stop(m_voice);
        m_output.m_players.remove(m_voice);
    }

    void load(const QUrl& source) override
    {
        // Reported after this call returns, as the contract says.
        QMetaObject::invokeMethod(
            this, [this, source] { decode(source); }, Qt::QueuedConnection);
    }

    void start() override
    {
        if (!m_samples)
            return;
        // Ends arrive as queued calls, so m_start is set before ended() can compare it, even for a
        // very short sound. The wake must follow the start, since wake() mixes at once and needs
        // the voice listed.
        m_start = m_output.m_mixer.start(m_voice, m_samples);
        if (m_output.m_output)
            m_output.m_output->wake();
    }

    void stop() override { m_output.m_mixer.stop(m_voice); }

    // An end of an earlier start, reported after this one began, is not this one's.
    void ended(quint64 start)
    {
        if (start == m_start)
            emit finished();
    }

private:
    void decode(const QUrl& source)
    {
        QString error;
        m_samples = m_output.samples(source, &error);
        if (m_samples)
            emit loaded();
        else
            emit failed(error);
    }

    SoundOutput& m_output;
    const quint64 m_voice;
    PcmMixer::Samples m_samples;
    quint64 m_start = 0;
};

SoundOutput::SoundOutput(QStringList modulePlaces)
    : m_modulePlaces(std::move(modulePlaces)), m_mixer([this](quint64 voice, quint64 start) {
          // From the audio server's thread.
          QMetaObject::invokeMethod(
              this, [this, voice, start] { onEnded(voice, start); }, Qt::QueuedConnection);
      })
{
    QMutexLocker lock(&hookMutex());
    m_mixer.setFirstSampleHook(firstSampleHook());
}

SoundOutput::~SoundOutput()
{
    // The audio server's thread ends here, before the mixer it reads.
    m_output.reset();
}

SoundThread::Backend SoundOutput::backend()
{
    // The functions share one holder, empty until one that needs the output is called. The output
    // is therefore made on the thread that calls them, which is where its queued calls then run.
    // The module places, however, are looked up now, on the thread calling backend().
    auto output = std::make_shared<std::unique_ptr<SoundOutput>>();
    auto made = [output, places = FfmpegModule::places()]() -> SoundOutput& {
        if (!*output)
            *output = std::make_unique<SoundOutput>(places);
        return **output;
    };
    return {[made] { return made().open(); }, [made] { return made().createPlayer(); },
            [output] { output->reset(); }, [made](const QList<QUrl>& sources) { made().prefetch(sources); }};
}

QString SoundOutput::open()
{
    // Opening is tried once; later calls return the stored reason, which is empty as long as
    // nothing has failed.
    if (m_output)
        return m_failure;
    m_output = std::make_unique<PulseAudioOutput>(m_mixer);
    connect(m_output.get(), &PulseAudioOutput::failed, this, &SoundOutput::onFailed);
    QString error;
    if (!m_output->open(&error))
        m_failure = error;
    return m_failure;
}

std::unique_ptr<SoundPlayer> SoundOutput::createPlayer()
{
    // A failure here does not prevent the player: it still loads its file and reports
    // outputFailed().
    open();
    return std::make_unique<Player>(*this, ++m_lastVoice);
}

void SoundOutput::prefetch(const QList<QUrl>& sources)
{
    // decodeAhead() queues itself again while files remain, so a call is posted only if the list
    // was empty; otherwise two chains would run side by side.
    const bool idle = m_ahead.empty();
    for (const QUrl& source : sources) {
        if (!m_decoded.contains(source) && std::find(m_ahead.begin(), m_ahead.end(), source) == m_ahead.end())
            m_ahead.push_back(source);
    }
    if (idle && !m_ahead.empty())
        QMetaObject::invokeMethod(this, &SoundOutput::decodeAhead, Qt::QueuedConnection);
}

void SoundOutput::decodeAhead()
{
    // Nothing will be heard: a player still decodes its own file when it loads.
    if (!m_failure.isEmpty())
        m_ahead.clear();
    if (m_ahead.empty())
        return;
    // One file per call, so that loads and starts queued meanwhile run between two decodes.
    const QUrl source = m_ahead.front();
    m_ahead.pop_front();
    QString error;
    samples(source, &error); // a file that cannot be decoded is reported when a sound loads it
    if (!m_ahead.empty())
        QMetaObject::invokeMethod(this, &SoundOutput::decodeAhead, Qt::QueuedConnection);
}

PcmMixer::Samples SoundOutput::samples(const QUrl& source, QString* error)
{
    // Players of the same URL share one decoded vector, kept as long as this output lives.
    // Failures are not stored, so a later load tries the file again.
    if (const auto it = m_decoded.constFind(source); it != m_decoded.constEnd())
        return *it;
    QFile file(filePath(source));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + source.toString();
        return {};
    }
    AudioDecoder* decoder = AudioDecoder::instance(m_modulePlaces, error);
    std::vector<qint16> decoded;
    // Reads up to one byte past the limit, so an oversized file shows as too long instead of being
    // cut to one that just fits.
    if (decoder)
        decoded = decoder->decode(file.read(AudioDecoder::kMaxFileBytes + 1), error);
    // Covers a missing decoder, a failed decode and a file without samples alike.
    if (decoded.empty()) {
        *error = source.toString() + QStringLiteral(": ") + *error;
        return {};
    }
    auto shared = std::make_shared<const std::vector<qint16>>(std::move(decoded));
    m_decoded.insert(source, shared);
    return shared;
}

void SoundOutput::setFirstSampleHook(PcmMixer::FirstSample hook)
{
    // Reaches only outputs made afterwards, as the constructor copies the hook into its mixer.
    QMutexLocker lock(&hookMutex());
    firstSampleHook() = std::move(hook);
}

void SoundOutput::onEnded(quint64 voice, quint64 start)
{
    if (Player* player = m_players.value(voice))
        player->ended(start);
}

void SoundOutput::onFailed(const QString& reason)
{
    if (!m_failure.isEmpty())
        return;
    // Stored before the signals go out, so a player made in response to one already sees the
    // failure.
    m_failure = reason;
    for (Player* player : std::as_const(m_players))
        emit player->outputFailed(reason);
    emit failed(reason);
}

} // namespace rt
