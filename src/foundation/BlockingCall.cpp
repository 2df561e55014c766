#include "foundation/BlockingCall.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// One lock for every call: the receiving thread takes it before it reads
// anything of the call, which a lock inside the call could not offer.
std::mutex s_lock;

// Shared by the caller and the queued functor, so that a call delivered after
// a bounded caller gave up finds it still there. All but work and caller are
// read and written under s_lock.
struct PendingCall
{
    // The caller's own work for an unbounded call, the copy below otherwise.
    const std::function<void()> *work = nullptr;
    std::function<void()> ownWork;
    std::thread::id caller;
    std::condition_variable done;
    // True while the caller is inside its post, holding the lock.
    bool posting = false;
    bool started = false;
    bool finished = false;
    // The caller stopped waiting before the work started: it never runs.
    bool abandoned = false;
};

// The functor Qt queues: it ends the caller's wait once the work has run, or
// when it is destroyed unrun.
class Delivery
{
public:
    explicit Delivery(std::shared_ptr<PendingCall> call) : m_call(std::move(call)) {}
    Delivery(Delivery &&other) noexcept = default;
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;
    Delivery &operator=(Delivery &&) = delete;
    ~Delivery()
    {
        if (!m_call)
            return;
        // Dropped unrun. On the caller's thread that happens inside its own
        // post, where the caller already holds the lock.
        if (std::this_thread::get_id() == m_call->caller && m_call->posting) {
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
        const std::shared_ptr<PendingCall> call = std::exchange(m_call, nullptr);
        if (call->abandoned)
            return;
        call->started = true;
        lock.unlock();
        (*call->work)();
        lock.lock();
        call->finished = true;
        call->done.notify_all();
    }

private:
    std::shared_ptr<PendingCall> m_call;
};

bool runsAtOnce(QObject *context)
{
    QThread *home = context ? context->thread() : nullptr;
    return !home || home == QThread::currentThread() || !home->isRunning();
}

// Posts the call and waits for it, without a limit for a negative timeout.
bool postAndWait(QObject *context, const std::shared_ptr<PendingCall> &call, int timeoutMs)
{
    call->caller = std::this_thread::get_id();
    // Held until the wait: the work cannot start before the post is complete,
    // so a functor that runs is freed on the receiving side, after the lock,
    // never by this thread's reference beside the work.
    std::unique_lock<std::mutex> lock(s_lock);
    call->posting = true;
    QMetaObject::invokeMethod(context, Delivery(call), Qt::QueuedConnection);
    call->posting = false;
    const auto finished = [&call] { return call->finished; };
    if (timeoutMs < 0) {
        call->done.wait(lock, finished);
        return true;
    }
    if (call->done.wait_for(lock, std::chrono::milliseconds(timeoutMs), finished))
        return call->started;
    if (!call->started) {
        call->abandoned = true;
        return false;
    }
    // Begun in time: it runs on the caller's data, so its end is waited for.
    call->done.wait(lock, finished);
    return true;
}

} // namespace

void BlockingCall::run(QObject *context, const std::function<void()> &work)
{
    if (runsAtOnce(context)) {
        work();
        return;
    }
    auto call = std::make_shared<PendingCall>();
    call->work = &work;
    (void)postAndWait(context, call, -1);
}

bool BlockingCall::runFor(QObject *context, std::function<void()> work, int timeoutMs)
{
    if (runsAtOnce(context)) {
        work();
        return true;
    }
    auto call = std::make_shared<PendingCall>();
    call->ownWork = std::move(work);
    call->work = &call->ownWork;
    return postAndWait(context, call, qMax(0, timeoutMs));
}
