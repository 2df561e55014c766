/*
 * Checks that one instance directory can be held by one owner at a time, using real lock files in
 * temporary folders. Two lock objects on the same folder play the competing programs, and a
 * handwritten file plays one that has died. Short retry plans keep the failing cases quick.
 */
#include "TestGuard.h"
#include "foundation/InstanceLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/time.h>

namespace {

// A lock file as QLockFile writes it, owned by the given process id.
void writeLockFile(const QString &path, qint64 pid)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The host name has to be this machine's, because QLockFile can only tell whether a process is
    // still alive on its own host.
    f.write(QByteArray::number(pid) + "\norvix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

qint64 deadPid()
{
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void retryPlans()
    {
        // The longest wait is the first wait plus all retries: 100 + 10 * 150 = 1600 ms normally,
        // and 100 + 40 * 200 = 8100 ms for a relaunch.
        const auto normal = InstanceLock::retryPlan(false);
        QCOMPARE(normal.firstWaitMs, 100);
        QCOMPARE(normal.retries, 10);
        QCOMPARE(normal.retryWaitMs, 150);
        const auto relaunch = InstanceLock::retryPlan(true);
        QCOMPARE(relaunch.firstWaitMs, 100);
        QCOMPARE(relaunch.retries, 40);
        QCOMPARE(relaunch.retryWaitMs, 200);
    }

    void liveOwnerKeepsItsLock()
    {
        QTemporaryDir dir;
        InstanceLock first(dir.path());
        QCOMPARE(first.acquire(false), InstanceLock::Acquired);
        QCOMPARE(first.filePath(), dir.filePath("instance.lock"));

        // Age alone never makes a live owner's lock stale.
        const QString path = first.filePath();
        struct timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(utimes(QFile::encodeName(path).constData(), old), 0);

        InstanceLock second(dir.path());
        QElapsedTimer timer;
        timer.start();
        // The plan waits 20 + 3 * 20 = 80 ms in all, the lower bound checked next; giving up
        // sooner would mean skipped retries.
        QCOMPARE(second.acquire(InstanceLock::RetryPlan {20, 3, 20}), InstanceLock::HeldByOther);
        QVERIFY(timer.elapsed() >= 80);
        QVERIFY(!second.isLocked());
        QVERIFY(first.isLocked());
        // The failed attempt must leave the owner's file in place.
        QVERIFY(QFileInfo::exists(path));
    }

    void deadOwnersLockIsTakenOver()
    {
        QTemporaryDir dir;
        writeLockFile(dir.filePath("instance.lock"), deadPid());
        InstanceLock lock(dir.path());
        QCOMPARE(lock.acquire(false), InstanceLock::Acquired);
        QVERIFY(lock.isLocked());
    }

    void unwritableFolderIsAnotherError()
    {
        // No folder can be created under /proc, so the lock file can't be written, whichever user
        // runs the test.
        InstanceLock lock(QStringLiteral("/proc/orvix-no-such-folder"));
        QCOMPARE(lock.acquire(InstanceLock::RetryPlan {10, 3, 10}), InstanceLock::OtherError);
    }

    void failureTexts()
    {
        // With no instance folder the message is the general one; otherwise it names the folder,
        // or the lock file for other errors.
        QVERIFY(InstanceLock::failureText(InstanceLock::HeldByOther, {}, "/x/instance.lock")
                    .startsWith("ORVIX is already running.\n\nYou can't start a second copy"));
        QCOMPARE(InstanceLock::failureText(InstanceLock::HeldByOther, "/inst", "/inst/instance.lock"),
                 QString("Another ORVIX instance is already using:\n/inst"));
        QCOMPARE(InstanceLock::failureText(InstanceLock::OtherError, "/inst", "/inst/instance.lock"),
                 QString("Could not acquire instance lock at:\n/inst/instance.lock"));
    }
};

ORVIX_TEST_MAIN_APP(TestInstanceLock, QCoreApplication)
#include "tst_InstanceLock.moc"
