/*
 * Turns a URL into a playable sound on top of a backend player. load() resolves the URL, checks
 * the file and hands it to the player, whose signals settle the state and become events. play()
 * then drives the one channel, which also learns of the player's end. The state leaves Loading
 * only once, so a sound reports a single result.
 */
#include "Sound.h"

#include "SoundChannel.h"
#include "SoundPlayer.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timing.h"

#include <QFile>

namespace rt {

namespace {
QUrl& base()
{
    static QUrl url(QStringLiteral("qrc:/"));
    return url;
}

// Only our own files are played: resources and local files, checked before the
// backend sees them so a missing file fails the same way on every backend.
bool fileExists(const QUrl& url)
{
    // A resource path needs a leading colon: qrc:/sound/a.mp3 is looked up as :/sound/a.mp3.
    if (url.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + url.path());
    if (url.isLocalFile())
        return QFile::exists(url.toLocalFile());
    return false;
}
} // namespace

Sound::Sound(QObject* parent) : QObject(parent) {}

Sound::~Sound() = default;

QUrl Sound::baseUrl()
{
    return base();
}

void Sound::setBaseUrl(const QUrl& url)
{
    base() = url;
}

void Sound::prefetch(const QList<QUrl>& urls)
{
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        // Resolved as in load(), so both hand the backend the same URL. Missing files are skipped
        // silently here; load() reports them.
        const QUrl file = base().resolved(url);
        if (fileExists(file))
            files << file;
    }
    if (!files.isEmpty())
        SoundPlayer::prefetch(files);
}

void Sound::load(const QUrl& url)
{
    if (m_state != State::Empty)
        return;
    m_state = State::Loading;
    m_url = base().resolved(url);
    if (!fileExists(m_url)) {
        const QString text = QStringLiteral("Stream error: cannot open ") + m_url.toString();
        // Put off so that listeners added right after load() returns still get the error.
        setTimeout(0, this, [this, text] { reportError(text); });
        return;
    }
    m_player = SoundPlayer::create();
    m_channel.reset(new SoundChannel(*m_player));
    connect(m_player.get(), &SoundPlayer::loaded, this, [this] {
        if (m_state != State::Loading)
            return;
        m_state = State::Loaded;
        dispatchEvent(COMPLETE);
    });
    connect(m_player.get(), &SoundPlayer::failed, this, &Sound::reportError);
    connect(m_player.get(), &SoundPlayer::finished, this, [this] { m_channel->onFinished(); });
    m_player->load(m_url);
}

SoundChannel* Sound::play(double, int)
{
    if (m_state != State::Loaded)
        return nullptr;
    m_channel->start();
    return m_channel.get();
}

void Sound::reportError(const QString& text)
{
    // A late error must not spoil a sound that has loaded, nor report a failed one twice.
    if (m_state != State::Loading)
        return;
    m_state = State::Failed;
    Event event(IO_ERROR, text);
    dispatchEvent(event);
}

} // namespace rt
