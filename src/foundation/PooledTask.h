#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Starts work on a Qt thread pool with the hand-off ordered in our own code.
// The pool already orders a task after the code that started it, but through
// a futex mutex inside Qt that ThreadSanitizer cannot see; the release in
// start() and the acquire that opens the task say the same thing in code it
// does see, so the sanitizer reports only real races around pooled work.
// Called on any thread; the task runs on a pool thread. Owns nothing.
class PooledTask
{
public:
    template <typename Fn> static void start(QThreadPool *pool, Fn &&fn)
    {
        // Made before the release, so the task's copy of fn is ordered too.
        std::function<void()> task = [fn = std::forward<Fn>(fn)]() mutable {
            acquire();
            fn();
        };
        release();
        pool->start(std::move(task));
    }

    // The same for work with a result: fn's return value reaches the future,
    // which a watcher may be given after the start, as with QtConcurrent::run.
    template <typename Fn> static auto run(QThreadPool *pool, Fn &&fn)
    {
        using Result = std::invoke_result_t<std::decay_t<Fn> &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        start(pool, [promise, fn = std::forward<Fn>(fn)]() mutable {
            promise->addResult(fn());
            promise->finish();
        });
        return future;
    }

private:
    static void release();
    static void acquire();
};
