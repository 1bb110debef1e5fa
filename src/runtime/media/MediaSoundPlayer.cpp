#include "MediaSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace rt {

MediaSoundPlayer::MediaSoundPlayer() : m_output(new QAudioOutput(this)), m_player(new QMediaPlayer(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaSoundPlayer::onStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaSoundPlayer::onError);
}

MediaSoundPlayer::~MediaSoundPlayer()
{
    m_player->stop();
}

void MediaSoundPlayer::load(const QUrl& source)
{
    m_state = State::Loading;
    m_player->setSource(source);
}

void MediaSoundPlayer::start()
{
    if (m_state != State::Loaded)
        return;
    m_player->setPosition(0);
    m_player->play();
}

void MediaSoundPlayer::stop()
{
    m_player->stop();
}

void MediaSoundPlayer::onStatus()
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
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

void MediaSoundPlayer::onError()
{
    if (m_state != State::Loading)
        return;
    m_state = State::Failed;
    QString text = m_player->errorString();
    if (text.isEmpty())
        text = QStringLiteral("cannot decode ") + m_player->source().toString();
    emit failed(text);
}

} // namespace rt
