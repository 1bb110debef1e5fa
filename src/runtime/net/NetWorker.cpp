/*
 * Runs one job on its own thread and queues its results for the receiver until stop() clears that
 * pointer, with retire() sweeping out ended workers each time it parks another.
 */
#include "NetWorker.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace rt {

NetWorker::NetWorker(QObject* receiver) : m_receiver(receiver) {}

NetWorker::~NetWorker()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

void NetWorker::start(std::function<void()> job)
{
    ++s_running;
    m_thread = std::thread([this, job = std::move(job)] {
        job();
        m_finished = true;
        --s_running;
    });
}

void NetWorker::stop()
{
    // Set before the lock is taken, so the job's interrupt callback sees it even while post()
    // holds the mutex; once the lock is released, no further call can be queued.
    m_stopped = true;
    std::lock_guard lock(m_mutex);
    m_receiver = nullptr;
}

int NetWorker::interrupt(void* opaque)
{
    return static_cast<NetWorker*>(opaque)->stopped() ? 1 : 0;
}

void NetWorker::post(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    // A call queued here and still waiting when the receiver goes is dropped with it.
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, std::move(fn), Qt::QueuedConnection);
}

void NetWorker::retire(std::unique_ptr<NetWorker> worker, std::vector<std::unique_ptr<NetWorker>>& stopped)
{
    std::erase_if(stopped, [](const std::unique_ptr<NetWorker>& w) { return w->finished(); });
    if (!worker)
        return;
    worker->stop();
    stopped.push_back(std::move(worker));
}

} // namespace rt
