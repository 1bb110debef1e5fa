/*
 * Replaces the sound thread's backend with players that make no sound and just book what they are
 * asked to do. The test and the sound thread meet in one State guarded by one mutex; the test
 * object, the backend's functions and the players share its ownership, so it lasts as long as any
 * of them. holdStops() and stall() make the sound thread wait in hold() until release() or the
 * time limit, while playToEnd() has players finish and waits for the result.
 */
#include "FakeSoundOutput.h"

#include "runtime/media/SoundPlayer.h"
#include "runtime/media/SoundThread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

class FakeThreadPlayer;

struct FakeSoundOutput::State
{
    mutable std::mutex mutex;
    // Signalled when a hold begins, when holds are released and when a player has ended, so a
    // waiter must check its own condition on waking.
    std::condition_variable changed;
    QString missing;
    QString failNextStart;
    bool holding = false;
    int held = 0;
    QStringList started;
    int playing = 0;
    int maxPlaying = 0;
    int onMainThread = 0;
    int ended = 0;
    std::vector<FakeThreadPlayer*> players;

    // Call with the lock held, because the counter is a plain int.
    void noteCall()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++onMainThread;
    }

    // With the lock held: waits until release(), within the limit.
    void hold(std::unique_lock<std::mutex>& lock)
    {
        ++held;
        changed.notify_all();
        // Waiting gives up the mutex, so the test can still call held() and release(). The limit
        // keeps a forgotten release() from hanging the run.
        changed.wait_for(lock, std::chrono::milliseconds(FakeSoundOutput::kHoldLimitMs),
                         [&] { return !holding; });
        --held;
    }
};

class FakeThreadPlayer : public rt::SoundPlayer
{
public:
    explicit FakeThreadPlayer(std::shared_ptr<FakeSoundOutput::State> state) : m_state(std::move(state))
    {
        std::lock_guard lock(m_state->mutex);
        m_state->players.push_back(this);
    }
    ~FakeThreadPlayer() override
    {
        // Leaving the list under the lock means that whoever holds the lock can post to any listed
        // player without it vanishing meanwhile.
        std::lock_guard lock(m_state->mutex);
        auto& players = m_state->players;
        players.erase(std::remove(players.begin(), players.end(), this), players.end());
        if (m_playing)
            --m_state->playing;
    }

    const QString& name() const { return m_name; }

    void load(const QUrl& source) override
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->noteCall();
            // A path ending in sound/zh/button.mp3 gives the name "button". It is set under the
            // lock because playToEnd() reads it from another thread.
            m_name = QFileInfo(source.path()).completeBaseName();
        }
        // Queued, so loaded() comes after load() has returned, and not at all if the player is
        // destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { emit loaded(); }, Qt::QueuedConnection);
    }

    void start() override
    {
        std::unique_lock lock(m_state->mutex);
        m_state->noteCall();
        if (!m_state->failNextStart.isEmpty()) {
            // Taking the reason out makes the failure happen once. The lock is dropped before the
            // signal because a slot may call back into the player, and locking this mutex twice on
            // one thread would deadlock.
            const QString reason = std::exchange(m_state->failNextStart, {});
            lock.unlock();
            emit outputFailed(reason);
            return;
        }
        m_state->started << m_name;
        // Starting a player that already plays adds to started but not to playing: two starts of
        // one player give two entries and a count of 1.
        if (!std::exchange(m_playing, true))
            m_state->maxPlaying = std::max(m_state->maxPlaying, ++m_state->playing);
    }

    void stop() override
    {
        std::unique_lock lock(m_state->mutex);
        m_state->noteCall();
        // The hold comes before the flag is cleared, so a player whose stop is held still counts
        // as playing.
        if (m_state->holding)
            m_state->hold(lock);
        if (std::exchange(m_playing, false))
            --m_state->playing;
    }

    // On the sound thread.
    void end()
    {
        {
            std::lock_guard lock(m_state->mutex);
            if (std::exchange(m_playing, false))
                --m_state->playing;
        }
        // Sent without the lock, for slots may call the player. ended goes up afterwards, so
        // directly connected slots have run by the time playToEnd() wakes.
        emit finished();
        std::lock_guard lock(m_state->mutex);
        ++m_state->ended;
        m_state->changed.notify_all();
    }

private:
    std::shared_ptr<FakeSoundOutput::State> m_state;
    QString m_name;
    bool m_playing = false;
};

FakeSoundOutput::FakeSoundOutput() : m_state(std::make_shared<State>())
{
    // The functions capture this copy and not the object, so they stay valid after it is gone.
    std::shared_ptr<State> state = m_state;
    rt::SoundThread::setBackend({[state] {
                                     std::lock_guard lock(state->mutex);
                                     return state->missing;
                                 },
                                 [state] { return std::make_unique<FakeThreadPlayer>(state); },
                                 {},
                                 {}});
}

FakeSoundOutput::~FakeSoundOutput()
{
    // Frees a sound thread still waiting in hold(), so it need not sit out the limit.
    release();
    rt::SoundThread::setBackend({});
}

void FakeSoundOutput::setMissing(const QString& reason)
{
    std::lock_guard lock(m_state->mutex);
    m_state->missing = reason;
}

void FakeSoundOutput::failOnNextStart(const QString& reason)
{
    std::lock_guard lock(m_state->mutex);
    m_state->failNextStart = reason;
}

void FakeSoundOutput::holdStops()
{
    std::lock_guard lock(m_state->mutex);
    m_state->holding = true;
}

void FakeSoundOutput::stall()
{
    std::lock_guard lock(m_state->mutex);
    m_state->holding = true;
    // holding stays set even with no player to post to, so a later stop() waits as well.
    if (m_state->players.empty())
        return;
    // Posted while the list's lock keeps the player alive; it runs on the sound thread.
    std::shared_ptr<State> state = m_state;
    QMetaObject::invokeMethod(
        m_state->players.front(),
        [state] {
            std::unique_lock held(state->mutex);
            // If release() came before this ran, holding is already false and the wait returns at
            // once.
            state->hold(held);
        },
        Qt::QueuedConnection);
}

void FakeSoundOutput::release()
{
    std::lock_guard lock(m_state->mutex);
    m_state->holding = false;
    m_state->changed.notify_all();
}

void FakeSoundOutput::playToEnd(const QString& name)
{
    std::unique_lock lock(m_state->mutex);
    // Read under the lock before anything is posted, so no end can slip by uncounted. The wait
    // below frees the lock for end(), returns after the first end if several players share the
    // name, and lasts the full limit if none has it. Calling this on the sound thread would block
    // the very events it waits for.
    const int ended = m_state->ended;
    for (FakeThreadPlayer* player : m_state->players) {
        // Posted while the list's lock keeps the player alive.
        if (player->name() == name)
            QMetaObject::invokeMethod(
                player, [player] { player->end(); }, Qt::QueuedConnection);
    }
    m_state->changed.wait_for(lock, std::chrono::milliseconds(kHoldLimitMs),
                              [&] { return m_state->ended > ended; });
}

int FakeSoundOutput::held() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->held;
}

QStringList FakeSoundOutput::started() const
{
    // Returns a copy, since the sound thread may append to the list as soon as the lock is gone.
    std::lock_guard lock(m_state->mutex);
    return m_state->started;
}

int FakeSoundOutput::playing() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->playing;
}

int FakeSoundOutput::maxPlaying() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->maxPlaying;
}

// Covers load(), start() and stop(); creating, destroying or ending a player is not counted.
int FakeSoundOutput::callsOnMainThread() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->onMainThread;
}
