/*
 * Forwards each call to SoundThread under the id that open() returned; load() closes the previous
 * player first, so a handle never keeps two open.
 */
#include "MediaSoundPlayer.h"

#include "SoundThread.h"

namespace rt {

MediaSoundPlayer::~MediaSoundPlayer()
{
    SoundThread::close(m_id);
}

void MediaSoundPlayer::load(const QUrl& source)
{
    SoundThread::close(m_id);
    m_id = SoundThread::open(this, source);
}

void MediaSoundPlayer::start()
{
    SoundThread::start(m_id);
}

void MediaSoundPlayer::stop()
{
    SoundThread::stop(m_id);
}

void MediaSoundPlayer::prefetch(const QList<QUrl>& sources)
{
    SoundThread::prefetch(sources);
}

} // namespace rt
