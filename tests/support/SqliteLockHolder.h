#pragma once

#include <QProcess>
#include <QString>

// A second sqlite3 shell that holds a lock on a database file until release():
// "BEGIN IMMEDIATE;" keeps writers out, "BEGIN; SELECT ...;" keeps a read lock
// that makes a commit wait. For tests of busy time-outs and failed commits.
// Test thread; the shell ends with release() or the destructor.
class SqliteLockHolder
{
public:
    SqliteLockHolder() = default;
    ~SqliteLockHolder();
    SqliteLockHolder(const SqliteLockHolder &) = delete;
    SqliteLockHolder &operator=(const SqliteLockHolder &) = delete;

    // Runs the statements and returns once the shell has run them (the lock is held).
    bool hold(const QString &file, const QString &statements);
    void release();

private:
    QProcess m_shell;
};
