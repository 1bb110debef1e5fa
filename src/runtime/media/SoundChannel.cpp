/*
 * Tracks whether a sound is playing; stop() and onFinished() act only while it is, so an end
 * arriving after a stop dispatches nothing.
 */
#include "SoundChannel.h"

#include "SoundMixer.h"
#include "SoundPlayer.h"

namespace rt {

SoundChannel::SoundChannel(SoundPlayer& player) : m_player(player)
{
    SoundMixer::add(this);
}

SoundChannel::~SoundChannel()
{
    SoundMixer::remove(this);
}

void SoundChannel::start()
{
    m_playing = true;
    m_player.start();
}

void SoundChannel::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_player.stop();
}

void SoundChannel::onFinished()
{
    if (!m_playing)
        return;
    // Cleared before the dispatch, so a listener can start the sound again.
    m_playing = false;
    dispatchEvent(SOUND_COMPLETE);
}

} // namespace rt
