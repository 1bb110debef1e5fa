/*
 * Decides where sound players come from: the installed factory, or MediaSoundPlayer when there is
 * none.
 */
#include "SoundPlayer.h"

#include "MediaSoundPlayer.h"

namespace rt {

namespace {
SoundPlayer::Factory& factory()
{
    static SoundPlayer::Factory f;
    return f;
}

SoundPlayer::Prefetch& prefetcher()
{
    static SoundPlayer::Prefetch p;
    return p;
}
} // namespace

SoundPlayer::~SoundPlayer() = default;

std::unique_ptr<SoundPlayer> SoundPlayer::create()
{
    if (factory())
        return factory()();
    return std::make_unique<MediaSoundPlayer>();
}

void SoundPlayer::prefetch(const QList<QUrl>& sources)
{
    // A factory installed without a prefetch drops the request; MediaSoundPlayer does not step in
    // for it.
    if (!factory())
        MediaSoundPlayer::prefetch(sources);
    else if (prefetcher())
        prefetcher()(sources);
}

void SoundPlayer::setFactory(Factory f, Prefetch p)
{
    factory() = std::move(f);
    prefetcher() = std::move(p);
}

} // namespace rt
