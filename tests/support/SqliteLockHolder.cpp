/*
 * Keeps a transaction open in a child sqlite3 process by leaving its standard input open after the
 * statements. A marker printed by the shell tells hold() that they ran, and release() rolls back
 * and ends the process.
 */
#include "SqliteLockHolder.h"

#include <QElapsedTimer>

SqliteLockHolder::~SqliteLockHolder()
{
    release();
}

bool SqliteLockHolder::hold(const QString &file, const QString &statements)
{
    m_shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), file });
    if (!m_shell.waitForStarted(10000))
        return false;
    // The shell answers the marker only after it ran the statements before it.
    m_shell.write(statements.toUtf8() + "\n.print lock-held\n");
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    // Output is collected because the marker may arrive in pieces.
    while (!seen.contains("lock-held") && timer.elapsed() < 10000) {
        m_shell.waitForReadyRead(200);
        seen += m_shell.readAllStandardOutput();
        if (m_shell.state() == QProcess::NotRunning)
            return false;
    }
    // Any error text, such as a refused lock, counts as failure.
    return seen.contains("lock-held") && m_shell.readAllStandardError().isEmpty();
}

void SqliteLockHolder::release()
{
    if (m_shell.state() == QProcess::NotRunning)
        return;
    m_shell.write("ROLLBACK;\n.quit\n");
    m_shell.closeWriteChannel();
    if (!m_shell.waitForFinished(5000)) {
        m_shell.kill();
        m_shell.waitForFinished(2000);
    }
}
