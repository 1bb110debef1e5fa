#pragma once
// The table's sound service: plays a sound by name from the current sound
// language's folder, creating and loading each sound on first use and keeping it
// for the run. Starting a sound stops whatever plays. A sound still loading when
// asked for plays when its file arrives, but only if sound is still on and no
// other sound was asked for since. Static; main thread only.

#include <QString>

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
};
