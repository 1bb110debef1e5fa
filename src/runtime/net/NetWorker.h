#pragma once
// One worker thread running a blocking FFmpeg job (a connect attempt, a play) for
// an owner on the main thread. The job passes interrupt() to FFmpeg as its
// interrupt callback, so stop() ends its blocking calls at once; what it posts
// reaches the owner's thread as a queued call, and nothing more is posted once
// the worker is stopped. The owner keeps the worker, stopped ones too, until the
// thread has ended: destroying a worker stops it and joins its thread, so no
// thread outlives the object that started it. State the job shares with the
// owner is held by both (a shared_ptr), not by the worker. Internal to the
// runtime's video classes; FFmpeg itself stays in the video module (VideoBackend).

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

namespace rt {

class NetWorker
{
public:
    // receiver: the owner whose thread runs what the job posts.
    explicit NetWorker(QObject* receiver);
    ~NetWorker();
    NetWorker(const NetWorker&) = delete;
    NetWorker& operator=(const NetWorker&) = delete;

    // Runs job on the worker's thread; once per worker.
    void start(std::function<void()> job);
    // Interrupts the job's FFmpeg calls and drops what it posts from now on. Does not wait.
    void stop();
    bool stopped() const { return m_stopped.load(); }
    // The job has returned; joining the thread will not block.
    bool finished() const { return m_finished.load(); }

    // FFmpeg's interrupt callback; opaque is the worker.
    static int interrupt(void* opaque);
    // Queues fn on the receiver's thread, unless the worker has been stopped.
    void post(std::function<void()> fn);

    // Stops worker and keeps it among stopped until its thread has ended; those that
    // have ended are dropped (joined without waiting) on the way.
    static void retire(std::unique_ptr<NetWorker> worker, std::vector<std::unique_ptr<NetWorker>>& stopped);

    // Jobs started and not yet returned, in the whole process (tests).
    static int running() { return s_running.load(); }

private:
    std::mutex m_mutex; // guards m_receiver
    QObject* m_receiver;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
    static inline std::atomic<int> s_running{0};
};

} // namespace rt
