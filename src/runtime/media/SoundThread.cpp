/*
 * Runs sound players on a thread of their own and carries requests and reports between it and the
 * main thread. A request changes the player's Wish under a mutex and queues carryOut(), which
 * copies the changed wishes and applies them to the Played entries: creations and closings, then
 * stops, then starts. Reports come back through answer() as calls queued on m_home, where the id
 * is looked up in m_handles, so a closed player hears nothing. The number of the start travels
 * with a report of its end, which tells a replaced start from the current one.
 */
#include "SoundThread.h"

#include "MediaSoundPlayer.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace rt {

namespace {

// What the main thread last asked of one player.
struct Wish
{
    QUrl source;
    quint32 starts = 0; // a change means: play from the beginning
    bool playing = false;
    bool closed = false;
};

// What the sound thread has done with one player.
struct Played
{
    std::unique_ptr<SoundPlayer> player;
    quint32 starts = 0;
    // True from a start until its stop or its reported end; a finished() that arrives while it is
    // false is not passed on.
    bool playing = false;
};

// The main thread's side of one open player.
struct Handle
{
    MediaSoundPlayer* player;
    quint32 starts = 0;
};

SoundThread::Backend& installedBackend()
{
    static SoundThread::Backend backend;
    return backend;
}

} // namespace

class SoundThread::Service
{
public:
    explicit Service(Backend backend);

    // Main thread.
    quint64 open(MediaSoundPlayer* handle, const QUrl& source);
    void start(quint64 id);
    void stop(quint64 id);
    void close(quint64 id);
    void prefetch(const QList<QUrl>& sources);
    bool shutdown(int waitMs);

private:
    // Main thread: records a wish and has the sound thread carry it out soon.
    template <typename Change> void wish(quint64 id, Change&& change);
    // Main thread: what the sound thread reports.
    void loaded(quint64 id);
    void failed(quint64 id, const QString& text);
    void finished(quint64 id, quint32 starts);

    // Sound thread.
    void carryOut();
    void create(quint64 id, const QUrl& source);
    void silence(const QString& reason);
    void reportFinished(quint64 id, Played& played);
    // Runs fn on the main thread, unless shutdown has begun.
    void answer(std::function<void()> fn);

    const Backend m_backend;
    QObject m_home; // main thread: answers run in its context
    QThread m_thread;
    std::unique_ptr<QObject> m_work; // sound thread: wishes are carried out in its context

    QMutex m_mutex; // guards what follows, up to the main thread's own state
    std::map<quint64, Wish> m_wishes;
    std::vector<quint64> m_changed; // players with a wish not carried out yet, in order
    bool m_carryOutQueued = false;
    bool m_closing = false;

    // Main thread only.
    std::map<quint64, Handle> m_handles;
    // Ids are never reused, not even by a later thread: a player made before a
    // shutdown must not reach another's player.
    static inline quint64 s_lastId = 0;

    // Sound thread only.
    std::map<quint64, Played> m_played;
    // missingOutput is asked at most once per service, before the first player is made.
    bool m_probed = false;
    // Does not go back to false in this service; later starts are answered with an end at once.
    bool m_silent = false;
};

SoundThread::Service::Service(Backend backend)
    : m_backend(std::move(backend)), m_work(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("sound"));
    // Calls queued in m_work's context wait for the new thread's event loop, so they may be posted
    // before it runs.
    m_work->moveToThread(&m_thread);
    m_thread.start();
}

quint64 SoundThread::Service::open(MediaSoundPlayer* handle, const QUrl& source)
{
    const quint64 id = ++s_lastId;
    m_handles[id] = Handle{handle};
    {
        // The entry has to exist before wish() is called, which ignores an id it does not find.
        QMutexLocker lock(&m_mutex);
        m_wishes[id].source = source;
    }
    wish(id, [](Wish&) {}); // has the sound thread make the player
    return id;
}

void SoundThread::Service::start(quint64 id)
{
    auto it = m_handles.find(id);
    if (it == m_handles.end())
        return;
    // The count is kept in the handle as well, so finished() can compare it on the main thread
    // without the lock.
    const quint32 starts = ++it->second.starts;
    wish(id, [starts](Wish& w) {
        w.starts = starts;
        w.playing = true;
    });
}

void SoundThread::Service::stop(quint64 id)
{
    wish(id, [](Wish& w) { w.playing = false; });
}

void SoundThread::Service::close(quint64 id)
{
    // With the handle gone, answers already queued for this id find nothing, and the raw player
    // pointer is not used again.
    m_handles.erase(id);
    wish(id, [](Wish& w) { w.closed = true; });
}

void SoundThread::Service::prefetch(const QList<QUrl>& sources)
{
    QMetaObject::invokeMethod(
        m_work.get(),
        [this, sources] {
            if (m_backend.prefetch)
                m_backend.prefetch(sources);
        },
        Qt::QueuedConnection);
}

// Changes made before carryOut() runs overwrite one another: start, stop, start leaves starts = 2
// and playing = true, which the sound thread carries out as a single start.
template <typename Change> void SoundThread::Service::wish(quint64 id, Change&& change)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_wishes.find(id);
    if (it == m_wishes.end())
        return;
    change(it->second);
    if (std::find(m_changed.begin(), m_changed.end(), id) == m_changed.end())
        m_changed.push_back(id);
    // One queued carryOut() serves the wishes recorded until it takes its batch. It resets the
    // flag under the same mutex, so a wish that comes later queues the next call.
    if (!std::exchange(m_carryOutQueued, true))
        QMetaObject::invokeMethod(
            m_work.get(), [this] { carryOut(); }, Qt::QueuedConnection);
}

bool SoundThread::Service::shutdown(int waitMs)
{
    {
        QMutexLocker lock(&m_mutex);
        m_closing = true;
    }
    m_handles.clear();
    // Discards the answers posted before m_closing was set; since later ones are not posted, no
    // report gets through after this.
    QCoreApplication::removePostedEvents(&m_home);
    QMetaObject::invokeMethod(
        m_work.get(),
        [this] {
            // The players go on the thread they live on, and before release() ends what the
            // backend holds for them.
            m_played.clear();
            if (m_backend.release)
                m_backend.release();
            m_thread.quit();
        },
        Qt::QueuedConnection);
    // On a timeout m_work and the whole service must stay alive, because the thread may still be
    // using them.
    if (!m_thread.wait(QDeadlineTimer(waitMs)))
        return false;
    m_work.reset();
    return true;
}

void SoundThread::Service::loaded(quint64 id)
{
    auto it = m_handles.find(id);
    if (it != m_handles.end())
        emit it->second.player->loaded();
}

void SoundThread::Service::failed(quint64 id, const QString& text)
{
    auto it = m_handles.find(id);
    if (it != m_handles.end())
        emit it->second.player->failed(text);
}

void SoundThread::Service::finished(quint64 id, quint32 starts)
{
    auto it = m_handles.find(id);
    // If start 1 ends while the main thread has already asked for start 2, the report carries 1
    // and the handle holds 2, so the end is dropped.
    if (it != m_handles.end() && it->second.starts == starts)
        emit it->second.player->finished();
}

// Works on copies of the wishes, so backend calls that block do so without the mutex and the main
// thread can go on recording.
void SoundThread::Service::carryOut()
{
    std::vector<std::pair<quint64, Wish>> batch;
    {
        QMutexLocker lock(&m_mutex);
        m_carryOutQueued = false;
        for (quint64 id : m_changed) {
            auto it = m_wishes.find(id);
            if (it == m_wishes.end())
                continue;
            batch.emplace_back(id, it->second);
            if (it->second.closed)
                m_wishes.erase(it);
        }
        m_changed.clear();
    }
    if (!std::exchange(m_probed, true) && m_backend.missingOutput) {
        const QString reason = m_backend.missingOutput();
        if (!reason.isEmpty())
            silence(reason);
    }

    // A player opened and closed within one batch is never created: its wish arrives closed, and
    // the erase finds nothing.
    for (const auto& [id, wish] : batch) {
        if (wish.closed)
            m_played.erase(id);
        else if (!m_played.count(id))
            create(id, wish.source);
    }
    for (const auto& [id, wish] : batch) {
        auto it = m_played.find(id);
        if (it != m_played.end() && !wish.playing && std::exchange(it->second.playing, false))
            it->second.player->stop();
    }
    for (const auto& [id, wish] : batch) {
        auto it = m_played.find(id);
        // A stop and a start folded into one wish show only as a new count; start() then restarts
        // the sound without a stop() before it.
        if (it == m_played.end() || !wish.playing || wish.starts == it->second.starts)
            continue;
        Played& played = it->second;
        played.starts = wish.starts;
        // A silent start still reports its end, so whoever waits for finished() goes on.
        if (m_silent) {
            reportFinished(id, played);
            continue;
        }
        // Set before start(), so that an outputFailed() raised inside that call finds the sound
        // playing and reports its end.
        played.playing = true;
        played.player->start();
    }
}

// The signals are connected and the player stored before load(), so its first report finds both in
// place. With m_work as context, the handlers run on the sound thread, where m_played may be used.
void SoundThread::Service::create(quint64 id, const QUrl& source)
{
    std::unique_ptr<SoundPlayer> player = m_backend.createPlayer();
    SoundPlayer* p = player.get();
    QObject* work = m_work.get();
    QObject::connect(p, &SoundPlayer::loaded, work, [this, id] { answer([this, id] { loaded(id); }); });
    QObject::connect(p, &SoundPlayer::failed, work,
                     [this, id](const QString& text) { answer([this, id, text] { failed(id, text); }); });
    QObject::connect(p, &SoundPlayer::finished, work, [this, id] {
        auto it = m_played.find(id);
        if (it != m_played.end() && it->second.playing)
            reportFinished(id, it->second);
    });
    QObject::connect(p, &SoundPlayer::outputFailed, work, [this](const QString& reason) { silence(reason); });
    m_played[id].player = std::move(player);
    p->load(source);
}

void SoundThread::Service::silence(const QString& reason)
{
    // Only the first reason is logged; a failure of further players changes nothing.
    if (std::exchange(m_silent, true))
        return;
    for (auto& [id, played] : m_played) {
        if (played.playing)
            reportFinished(id, played);
    }
    answer([reason] { qWarning().noquote() << "sounds are silent:" << reason; });
}

void SoundThread::Service::reportFinished(quint64 id, Played& played)
{
    played.playing = false;
    answer([this, id, starts = played.starts] { finished(id, starts); });
}

// The check and the post happen under the mutex that shutdown() takes to set m_closing, so no
// answer can slip in after shutdown() has emptied m_home's queue.
void SoundThread::Service::answer(std::function<void()> fn)
{
    QMutexLocker lock(&m_mutex);
    if (!m_closing)
        QMetaObject::invokeMethod(&m_home, std::move(fn), Qt::QueuedConnection);
}

// Owned here rather than by a static object: a thread left stuck in the audio
// system must never be destroyed while it runs, not even at the process's exit.
SoundThread::Service*& SoundThread::running()
{
    static Service* service = nullptr;
    return service;
}

void SoundThread::setBackend(Backend backend)
{
    shutdown();
    installedBackend() = std::move(backend);
}

bool SoundThread::shutdown(int waitMs)
{
    // Cleared before the wait, so the static calls no longer reach the service that is ending, and
    // the next open() makes a new one.
    std::unique_ptr<Service> service(std::exchange(running(), nullptr));
    if (!service || service->shutdown(waitMs))
        return true;
    qWarning().noquote() << "sound thread still busy after" << waitMs << "ms; left to end on its own";
    (void)service.release();
    return false;
}

SoundThread::Service& SoundThread::service()
{
    if (!running()) {
        static bool endsWithApplication = false;
        // Registered once for the process, however many services come and go.
        if (!std::exchange(endsWithApplication, true))
            qAddPostRoutine([] { shutdown(); });
        // A backend without createPlayer counts as none and is replaced whole, its other functions
        // included.
        const Backend& backend = installedBackend();
        running() = new Service(backend.createPlayer ? backend : SoundOutput::backend());
    }
    return *running();
}

quint64 SoundThread::open(MediaSoundPlayer* handle, const QUrl& source)
{
    return service().open(handle, source);
}

void SoundThread::prefetch(const QList<QUrl>& sources)
{
    service().prefetch(sources);
}

void SoundThread::start(quint64 id)
{
    if (running())
        running()->start(id);
}

void SoundThread::stop(quint64 id)
{
    if (running())
        running()->stop(id);
}

void SoundThread::close(quint64 id)
{
    if (running())
        running()->close(id);
}

} // namespace rt
