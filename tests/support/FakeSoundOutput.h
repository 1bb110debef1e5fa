#pragma once
// Stands in for the sound thread's backend (rt::SoundThread) for its lifetime:
// players that load at once and play nothing, made and driven on the sound
// thread while the test watches from the main thread. A test can take the output
// device away, have it fail, or hold the sound thread in the backend until it
// lets go, as an audio system that does not answer would. Names are the files'
// ("p_1").

#include <QString>
#include <QStringList>

#include <memory>

class FakeSoundOutput
{
public:
    // How long a held stop() waits at most, so that a test of a fault ends.
    static constexpr int kHoldLimitMs = 3000;

    FakeSoundOutput();
    // Lets held stops go, ends the sound thread and restores the program's sound output.
    ~FakeSoundOutput();
    FakeSoundOutput(const FakeSoundOutput&) = delete;
    FakeSoundOutput& operator=(const FakeSoundOutput&) = delete;

    // Before the first player: the backend reports no output device, for this reason.
    void setMissing(const QString& reason);
    // The next start() reports the output failed, for this reason, instead of playing.
    void failOnNextStart(const QString& reason);
    // Every stop() waits until release(), as does the sound thread after stall().
    void holdStops();
    void stall();
    void release();
    // Has the named sound's player play to its end; returns once the sound thread
    // has reported it, before the main thread hears of it.
    void playToEnd(const QString& name);

    // Safe to read while the sound thread runs.
    // Calls waiting for release() now.
    int held() const;
    QStringList started() const;
    int playing() const;
    int maxPlaying() const;
    // Player calls made on the main thread; the sound thread makes them all.
    int callsOnMainThread() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
