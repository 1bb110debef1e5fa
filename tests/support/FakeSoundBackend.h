#pragma once
// Installs FakeSoundPlayer as the sound backend for its lifetime and keeps track
// of the players made, in order.

#include "FakeSoundPlayer.h"

#include <QPointer>
#include <QString>

#include <vector>

class FakeSoundBackend
{
public:
    FakeSoundBackend();
    ~FakeSoundBackend();
    FakeSoundBackend(const FakeSoundBackend&) = delete;
    FakeSoundBackend& operator=(const FakeSoundBackend&) = delete;

    int created() const { return int(m_players.size()); }
    // The player whose source ends with path ("sound/zh/button.mp3"), or null.
    FakeSoundPlayer* find(const QString& path) const;
    // The players that are playing now.
    int playingCount() const;

private:
    std::vector<QPointer<FakeSoundPlayer>> m_players;
};
