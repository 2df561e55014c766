#include "foundation/BlockingCall.h"

#include <QObject>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// One lock for every call: the receiving thread takes it before it reads
// anything of the call, which a lock inside the call could not offer.
std::mutex s_lock;

struct PendingCall
{
    const std::function<void()> *work = nullptr;
    std::thread::id caller;
    std::condition_variable done;
    bool finished = false;
};

// The functor Qt queues: it ends the caller's wait once the work has run, or
// when it is destroyed unrun.
class Delivery
{
public:
    explicit Delivery(PendingCall *call) : m_call(call) {}
    Delivery(Delivery &&other) noexcept : m_call(std::exchange(other.m_call, nullptr)) {}
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;
    Delivery &operator=(Delivery &&) = delete;
    ~Delivery()
    {
        if (!m_call)
            return;
        // Dropped unrun. On the caller's thread that happens inside its own
        // post, where the caller already holds the lock.
        if (std::this_thread::get_id() == m_call->caller) {
            m_call->finished = true;
            return;
        }
        const std::lock_guard<std::mutex> guard(s_lock);
        m_call->finished = true;
        m_call->done.notify_all();
    }

    void operator()()
    {
        std::unique_lock<std::mutex> lock(s_lock);
        PendingCall *call = std::exchange(m_call, nullptr);
        lock.unlock();
        (*call->work)();
        lock.lock();
        call->finished = true;
        call->done.notify_all();
    }

private:
    PendingCall *m_call;
};

} // namespace

void BlockingCall::run(QObject *context, const std::function<void()> &work)
{
    QThread *home = context ? context->thread() : nullptr;
    if (!home || home == QThread::currentThread() || !home->isRunning()) {
        work();
        return;
    }
    PendingCall call;
    call.work = &work;
    call.caller = std::this_thread::get_id();
    // Held until the wait: the work cannot start before the post is complete,
    // so a functor that runs is freed on the receiving side, after the lock,
    // never by this thread's reference beside the work.
    std::unique_lock<std::mutex> lock(s_lock);
    QMetaObject::invokeMethod(context, Delivery(&call), Qt::QueuedConnection);
    call.done.wait(lock, [&call] { return call.finished; });
}
