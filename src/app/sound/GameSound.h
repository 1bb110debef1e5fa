#pragma once
// One of the table's sounds: loads "sound/<language>/<name>.mp3" when asked and
// remembers when the file is there. play() before then plays nothing; the
// factory decides whether a sound that finishes loading is still wanted.

#include "runtime/media/Sound.h"

#include <QString>
#include <QUrl>

namespace rt {
class Event;
}

class GameSound : public rt::Sound
{
    Q_OBJECT
public:
    QString PATH;
    // The location of the file being loaded, relative to the application's files.
    QUrl request;
    QString name;
    bool loaded = false;

    explicit GameSound(const QString& name, QObject* parent = nullptr);

    virtual void startLoad(const QString& language);
    // The file of the named sound in a language folder, as this sound's is found.
    QUrl requestFor(const QString& language, const QString& soundName) const;
    // Starts from the beginning, once, when loaded; null before. The arguments are not used.
    rt::SoundChannel* play(double startTime = 0, int loops = 0) override;

protected:
    virtual void completeHandler(rt::Event& event);
    virtual void ioErrorHandler(rt::Event& event);
};
