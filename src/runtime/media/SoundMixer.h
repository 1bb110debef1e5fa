#pragma once
// Global control over every sound channel that exists. Main thread only.

#include <vector>

namespace rt {

class SoundChannel;

class SoundMixer
{
public:
    // Stops every channel that is playing.
    static void stopAll();
    // Channels that are playing now.
    static int playingCount();

    SoundMixer() = delete;

private:
    friend class SoundChannel;
    static void add(SoundChannel* channel);
    static void remove(SoundChannel* channel);
    static std::vector<SoundChannel*>& channels();
};

} // namespace rt
