/*
 * Loads one mp3 file and holds playback back until it has arrived. A finished load is reported to
 * the factory, which may then call play() on this same object.
 */
#include "GameSound.h"

#include "SoundFactory.h"
#include "utils/Logger.h"

#include "runtime/core/Event.h"

GameSound::GameSound(const QString& soundName, QObject* parent)
    : rt::Sound(parent), PATH(QStringLiteral("sound/")), name(soundName)
{}

void GameSound::startLoad(const QString& language)
{
    request = requestFor(language, name);
    // The listeners are in place before load() starts, so an event raised early is not missed.
    addEventListener(COMPLETE, this, [this](rt::Event& e) { completeHandler(e); });
    addEventListener(IO_ERROR, this, [this](rt::Event& e) { ioErrorHandler(e); });
    load(request);
}

QUrl GameSound::requestFor(const QString& language, const QString& soundName) const
{
    return QUrl(PATH + language + QLatin1Char('/') + soundName + QStringLiteral(".mp3"));
}

rt::SoundChannel* GameSound::play(double, int)
{
    if (!loaded)
        return nullptr;
    return rt::Sound::play(0, 0);
}

void GameSound::completeHandler(rt::Event&)
{
    Logger::debug([&] { return QStringLiteral("加载声音完毕: ") + name; });
    // Must be set before the factory is told: it may call play() at once, which returns null while
    // this is false.
    loaded = true;
    SoundFactory::loadCompleted(*this);
}

void GameSound::ioErrorHandler(rt::Event& event)
{
    // The flag stays false after a failure, so play() keeps returning null.
    Logger::error(
        [&] { return QStringLiteral("加载声音失败: ") + name + QLatin1Char(':') + event.data.toString(); });
}
