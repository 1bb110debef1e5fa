#pragma once
// Installs a sound backend whose sounds are all loaded up front (both language
// folders, on the given manual clock) and records every sound started, by name
// ("p_8"), in order. Resets the sound service before and after.

#include <QStringList>

namespace rt {
class ManualClock;
}

class SoundJournal
{
public:
    explicit SoundJournal(rt::ManualClock& clock);
    ~SoundJournal();
    SoundJournal(const SoundJournal&) = delete;
    SoundJournal& operator=(const SoundJournal&) = delete;

    const QStringList& played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QStringList m_played;
};
