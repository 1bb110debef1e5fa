#pragma once
// The table's sound service: plays a sound by name from the current sound
// language's folder, creating and loading each sound on first use and keeping it
// for the run. Asking for a sound stops whatever plays, then and there. A sound
// still loading when asked for plays when its file arrives, but only if sound is
// still on and no other sound was asked for since. Static; main thread only.
//
// The first sound made in a language has the sound backend decode the files of
// every table sound of that language ahead of need: a sound's first play then
// starts as soon as asked, and cuts the one before it at once.

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class GameSound;

namespace rt {
class Sound;
}

class SoundFactory
{
public:
    static inline bool soundOn = true;
    // Every sound made so far, keyed by language folder followed by name ("zhbutton").
    static std::map<QString, std::unique_ptr<GameSound>> sounds;
    // "zh" or "en"; written by the string-resource service.
    static inline QString soundlang;

    static void playSound(const QString& name);
    static rt::Sound* getSound(const QString& language, const QString& name);
    // playSound(name) once, delayMs later.
    static void delayPlay(const QString& name, double delayMs);
    // The names of every sound the table plays, as their files are named in each
    // language folder.
    static QStringList tableSounds();

    // Forgets every sound and restores the initial state. Runs when the application
    // object goes away, so no player outlives it; tests call it between cases.
    static void reset();

    SoundFactory() = delete;

private:
    friend class GameSound;
    static GameSound* gameSound(const QString& language, const QString& name);
    static void loadCompleted(GameSound& sound);

    // The sound of the latest playSound; a load that completes for another one stays silent.
    static inline GameSound* s_latest = nullptr;
    // The languages whose table sounds were asked to be decoded ahead.
    static inline QStringList s_prefetched;
};
