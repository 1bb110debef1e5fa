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
    GameSound* sound = gameSound(soundlang, name);
    s_latest = sound;
    rt::SoundMixer::stopAll();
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
    if (!cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(&SoundFactory::reset);
        cleanupRegistered = true;
    }
    auto sound = std::make_unique<GameSound>(name);
    sound->startLoad(language);
    return sounds.emplace(key, std::move(sound)).first->second.get();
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
    rt::setTimeout(qint64(delayMs), nullptr, [name] { playSound(name); });
}

void SoundFactory::reset()
{
    s_latest = nullptr;
    sounds.clear();
    soundOn = true;
    soundlang.clear();
}
