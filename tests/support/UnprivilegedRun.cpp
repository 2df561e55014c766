/*
 * Hands the running test row to a second process of the same program that has given up root, and
 * turns the way that process ends into a verdict. The row is named by the function and data tag Qt
 * Test reports, so a call makes sense only while a test function runs.
 */
#include "UnprivilegedRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;

} // namespace

bool UnprivilegedRun::needed()
{
    return ::geteuid() == 0;
}

UnprivilegedRun::Result UnprivilegedRun::rerunCurrentRow(QString *output)
{
    QString selector = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        selector += QLatin1Char(':') + QString::fromLatin1(QTest::currentDataTag());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child makes its own private home; the caller's may be root's only.
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Groups are dropped first and the user id last, because after setuid the process may no
    // longer change its groups. Exit code 126 reports a failed drop and is read below as
    // CannotRun.
    child.setChildProcessModifier([] {
        // Only async-signal-safe calls here: the child has just forked.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
            ::_exit(126);
    });
    child.start(QCoreApplication::applicationFilePath(), { selector });
    const bool finished = child.waitForFinished(120000);
    if (output)
        *output = QString::fromUtf8(child.readAll());
    if (child.error() == QProcess::FailedToStart
        || (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 126))
        return CannotRun;
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? Passed
                                                                                           : Failed;
}
