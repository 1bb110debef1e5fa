#include "SoundMixer.h"

#include "SoundChannel.h"

#include <algorithm>

namespace rt {

std::vector<SoundChannel*>& SoundMixer::channels()
{
    static std::vector<SoundChannel*> list;
    return list;
}

void SoundMixer::add(SoundChannel* channel)
{
    channels().push_back(channel);
}

void SoundMixer::remove(SoundChannel* channel)
{
    auto& list = channels();
    list.erase(std::remove(list.begin(), list.end(), channel), list.end());
}

void SoundMixer::stopAll()
{
    // Stopping never creates or destroys a channel, so the list is stable here.
    for (SoundChannel* channel : channels())
        channel->stop();
}

int SoundMixer::playingCount()
{
    const auto& list = channels();
    return int(std::count_if(list.begin(), list.end(), [](const SoundChannel* c) { return c->isPlaying(); }));
}

} // namespace rt
