#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The single-instance lock "instance.lock", held through QLockFile for the
// whole life of the process. A live owner's lock is never taken as stale
// (stale time 0: only a dead owner's PID makes it stale). Main thread; owned
// by the entry function, never released before the process ends.
class InstanceLock
{
public:
    enum Result : int { Acquired = 0, HeldByOther = 1, OtherError = 2 };

    struct RetryPlan
    {
        int firstWaitMs = 100;
        int retries = 10;
        int retryWaitMs = 150;
    };

    explicit InstanceLock(const QString &folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // One try of 100 ms; then, with relaunch, 40 tries of 200 ms, else 10 of
    // 150 ms, each after removing a stale lock file.
    static RetryPlan retryPlan(bool relaunch);

    Result acquire(bool relaunch);
    Result acquire(const RetryPlan &plan);
    bool isLocked() const;
    QString filePath() const;

    // The text the user is shown when acquire() failed.
    static QString failureText(Result result, const QString &instanceDirectory,
                               const QString &lockFilePath);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
