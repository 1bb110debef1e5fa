/*
 * Gives out fake players through the factory and watches them by guarded pointers, since the
 * factory's caller owns them. A deleted player leaves a null entry, which lookups skip but
 * created() still counts.
 */
#include "FakeSoundBackend.h"

FakeSoundBackend::FakeSoundBackend()
{
    rt::SoundPlayer::setFactory(
        [this] {
            auto player = std::make_unique<FakeSoundPlayer>();
            // Counted before the new player joins the list, so it covers earlier players only.
            player->playingWhenMade = playingCount();
            m_players.emplace_back(player.get());
            return player;
        },
        [this](const QList<QUrl>& sources) { m_prefetched.push_back(sources); });
}

FakeSoundBackend::~FakeSoundBackend()
{
    rt::SoundPlayer::setFactory({});
}

FakeSoundPlayer* FakeSoundBackend::find(const QString& path) const
{
    for (const auto& p : m_players) {
        if (p && p->source.toString().endsWith(path))
            return p;
    }
    return nullptr;
}

int FakeSoundBackend::playingCount() const
{
    int n = 0;
    for (const auto& p : m_players)
        n += (p && p->playing) ? 1 : 0;
    return n;
}
