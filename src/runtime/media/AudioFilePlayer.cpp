/*
 * Drives one media player through a small state machine: load() enters Loading, and the player's
 * status and error signals then move it to Loaded or Failed. start() works only from Loaded.
 * Errors are sorted by the same state: while loading they mean a bad file, afterwards a lost
 * output.
 */
#include "AudioFilePlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace rt {

AudioFilePlayer::AudioFilePlayer() : m_output(new QAudioOutput(this)), m_player(new QMediaPlayer(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &AudioFilePlayer::onStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &AudioFilePlayer::onError);
}

AudioFilePlayer::~AudioFilePlayer()
{
    m_player->stop();
}

void AudioFilePlayer::load(const QUrl& source)
{
    m_state = State::Loading;
    m_player->setSource(source);
}

void AudioFilePlayer::start()
{
    if (m_state != State::Loaded)
        return;
    // Rewinds first, so a sound still playing restarts instead of carrying on.
    m_player->setPosition(0);
    m_player->play();
}

void AudioFilePlayer::stop()
{
    m_player->stop();
}

void AudioFilePlayer::onStatus()
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        // The status can return to LoadedMedia after playback; only the first one after load() may
        // announce loaded().
        if (m_state == State::Loading) {
            m_state = State::Loaded;
            emit loaded();
        }
        break;
    case QMediaPlayer::InvalidMedia:
        onError();
        break;
    case QMediaPlayer::EndOfMedia:
        emit finished();
        break;
    default:
        break;
    }
}

void AudioFilePlayer::onError()
{
    if (m_state == State::Loaded) {
        // A file that loaded has been decoded once already: what fails now is the output.
        if (m_player->error() == QMediaPlayer::ResourceError)
            emit outputFailed(m_player->errorString());
        return;
    }
    // A bad file can arrive both as InvalidMedia and as an error signal. The first one leaves
    // Loading, so failed() is emitted once per load.
    if (m_state != State::Loading)
        return;
    m_state = State::Failed;
    QString text = m_player->errorString();
    if (text.isEmpty())
        text = QStringLiteral("cannot decode ") + m_player->source().toString();
    emit failed(text);
}

} // namespace rt
