#pragma once

#include <QThreadPool>

#include <functional>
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

private:
    static void release();
    static void acquire();
};
