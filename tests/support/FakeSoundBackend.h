#pragma once
// Installs FakeSoundPlayer as the sound backend for its lifetime and keeps track
// of the players made, in order, and of the files asked to be decoded ahead.

#include "FakeSoundPlayer.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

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
    // Each request to decode files ahead, in order.
    const std::vector<QList<QUrl>>& prefetched() const { return m_prefetched; }

private:
    std::vector<QPointer<FakeSoundPlayer>> m_players;
    std::vector<QList<QUrl>> m_prefetched;
};
