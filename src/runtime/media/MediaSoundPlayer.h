#pragma once
// The program's sound backend: a handle, on the main thread, to a player on the
// sound thread (SoundThread). Every call returns at once; the player's answers
// arrive later as this object's signals.

#include "SoundPlayer.h"

namespace rt {

class MediaSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    MediaSoundPlayer() = default;
    ~MediaSoundPlayer() override;

    void load(const QUrl& source) override;
    void start() override;
    void stop() override;

    // Has the sound thread decode these files ahead of need.
    static void prefetch(const QList<QUrl>& sources);

private:
    quint64 m_id = 0;
};

} // namespace rt
