/*
 * Guards a folder with a QLockFile: the constructor only prepares the lock, acquire() takes it,
 * and destroying the object gives it up. A first attempt is followed by a bounded series of
 * retries, so a process that is just ending has time to let go. The result of acquire() also
 * selects the wording in failureText().
 */
#include "InstanceLock.h"

#include "platform/OwnerOnlyFileCreation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

InstanceLock::InstanceLock(const QString &folder)
    : m_path(QDir(folder).filePath(QStringLiteral("instance.lock")))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // A lock held by a running process is never stale, however old it is.
    m_lock->setStaleLockTime(0);
}

// Defaulted here because unique_ptr needs the complete QLockFile to delete it, and the header only
// declares it.
InstanceLock::~InstanceLock() = default;

InstanceLock::RetryPlan InstanceLock::retryPlan(bool relaunch)
{
    // The waits add up to about 100 + 40 * 200 = 8100 ms for a relaunch, otherwise 100 + 10 * 150
    // = 1600 ms.
    return relaunch ? RetryPlan {100, 40, 200} : RetryPlan {100, 10, 150};
}

InstanceLock::Result InstanceLock::acquire(bool relaunch)
{
    return acquire(retryPlan(relaunch));
}

InstanceLock::Result InstanceLock::acquire(const RetryPlan &plan)
{
    // The lock file lies among the instance's private files.
    const OwnerOnlyFileCreation ownerOnly;
    if (m_lock->tryLock(plan.firstWaitMs))
        return Acquired;
    // Only a lock held elsewhere is worth waiting for; any other error, such as missing write
    // permission, ends the loop at once.
    for (int i = 0; i < plan.retries && m_lock->error() == QLockFile::LockFailedError; ++i) {
        // Succeeds only when the owner no longer runs.
        m_lock->removeStaleLockFile();
        if (m_lock->tryLock(plan.retryWaitMs))
            return Acquired;
    }
    return m_lock->error() == QLockFile::LockFailedError ? HeldByOther : OtherError;
}

bool InstanceLock::isLocked() const
{
    return m_lock->isLocked();
}

QString InstanceLock::filePath() const
{
    return m_path;
}

QString InstanceLock::failureText(Result result, const QString &instanceDirectory,
                                  const QString &lockFilePath)
{
    // Without an instance directory there is no folder to name, so this text explains how to set
    // one up.
    if (result == HeldByOther && instanceDirectory.isEmpty())
        return QCoreApplication::translate(
            "InstanceLock",
            "ORVIX is already running.\n\nYou can't start a second copy from the same folder - "
            "running two copies on the same configuration and library leads to inconsistent "
            "behaviour.\n\nTo run more than one ORVIX at the same time, open the running ORVIX "
            "and choose File -> Create instance directory... to set up a separate instance, then "
            "launch that.");
    if (result == HeldByOther)
        return QCoreApplication::translate("InstanceLock", "Another ORVIX instance is already using:\n%1")
            .arg(instanceDirectory);
    return QCoreApplication::translate("InstanceLock", "Could not acquire instance lock at:\n%1")
        .arg(lockFilePath);
}
