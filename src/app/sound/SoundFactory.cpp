/*
 * Looks sounds up in a shared map, making and loading each on its first request. A play request
 * stops current playback, records its sound as the latest and tries to play it. If the file is
 * still loading, that attempt does nothing and the load's completion plays it instead, provided it
 * is still the latest.
 */
#include "SoundFactory.h"

#include "GameSound.h"

#include "runtime/core/Timing.h"
#include "runtime/media/SoundMixer.h"

#include <QCoreApplication>

std::map<QString, std::unique_ptr<GameSound>> SoundFactory::sounds;

void SoundFactory::playSound(const QString& name)
{
    if (!soundOn)
        return;
    // Before the sound is made: its making must not put anything ahead of the stop.
    rt::SoundMixer::stopAll();
    GameSound* sound = gameSound(soundlang, name);
    // Recorded even when the sound is not loaded yet, since loadCompleted() compares against this
    // pointer.
    s_latest = sound;
    sound->play();
}

rt::Sound* SoundFactory::getSound(const QString& language, const QString& name)
{
    return gameSound(language, name);
}

GameSound* SoundFactory::gameSound(const QString& language, const QString& name)
{
    const QString key = language + name;
    auto it = sounds.find(key);
    if (it != sounds.end())
        return it->second.get();

    static bool cleanupRegistered = false;
    // Without an application object nothing is registered and the flag stays false, so a later
    // first request tries again.
    if (!cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(&SoundFactory::reset);
        cleanupRegistered = true;
    }
    auto sound = std::make_unique<GameSound>(name);
    sound->startLoad(language);
    if (!s_prefetched.contains(language)) {
        // Marked before the list is built, so later sounds in this language skip the prefetch.
        s_prefetched << language;
        QList<QUrl> files;
        for (const QString& other : tableSounds())
            files << sound->requestFor(language, other);
        rt::Sound::prefetch(files);
    }
    // The map owns the sound; the returned pointer is good until reset().
    return sounds.emplace(key, std::move(sound)).first->second.get();
}

QStringList SoundFactory::tableSounds()
{
    QStringList names = {QStringLiteral("button"), QStringLiteral("dindin"), QStringLiteral("yf_over"),
                         QStringLiteral("can_yf"), QStringLiteral("w1"),     QStringLiteral("w2"),
                         QStringLiteral("w3")};
    // Adds twenty names, "p_0" and "b_0" up to "p_9" and "b_9", to the seven fixed ones.
    for (int points = 0; points <= 9; ++points)
        names << QStringLiteral("p_%1").arg(points) << QStringLiteral("b_%1").arg(points);
    return names;
}

void SoundFactory::loadCompleted(GameSound& sound)
{
    if (!soundOn || s_latest != &sound)
        return;
    rt::SoundMixer::stopAll();
    sound.play();
}

void SoundFactory::delayPlay(const QString& name, double delayMs)
{
    // The sound switch and language are read when the delay ends, not when it is requested.
    rt::setTimeout(qint64(delayMs), nullptr, [name] { playSound(name); });
}

void SoundFactory::reset()
{
    // This pointer refers into the map without owning, so it must not outlast the clearing below.
    s_latest = nullptr;
    s_prefetched.clear();
    sounds.clear();
    soundOn = true;
    soundlang.clear();
}
