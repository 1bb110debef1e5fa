#include "SoundPlayer.h"

#include "MediaSoundPlayer.h"

namespace rt {

namespace {
SoundPlayer::Factory& factory()
{
    static SoundPlayer::Factory f;
    return f;
}
} // namespace

SoundPlayer::~SoundPlayer() = default;

std::unique_ptr<SoundPlayer> SoundPlayer::create()
{
    if (factory())
        return factory()();
    return std::make_unique<MediaSoundPlayer>();
}

void SoundPlayer::setFactory(Factory f)
{
    factory() = std::move(f);
}

} // namespace rt
