#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Writes of the library's own connection that met another connection's write
// lock (an import's or a consolidation's batch), kept in their order and
// tried again until they are stored. GUI thread only.
class LibraryWriteQueue : public QObject
{
    Q_OBJECT
public:
    enum class Result { Stored, Busy, Failed };
    using Write = std::function<Result()>;

    static constexpr int RetryIntervalMs = 250;

    explicit LibraryWriteQueue(QObject *parent = nullptr);

    bool isEmpty() const { return m_writes.isEmpty(); }
    int size() const { return int(m_writes.size()); }
    // Queued behind the others; retried on the timer until stored.
    void append(const QString &what, Write write);
    // Runs the queued writes in order until one meets the lock again. A write
    // that fails for another reason is dropped (its error is recorded by it).
    // True when nothing is left.
    bool flush();
    // What is left is given up; the descriptions of the dropped writes.
    QStringList clear();

signals:
    // A flush stored the last waiting write.
    void drained();

private:
    struct Entry
    {
        QString what;
        Write write;
    };
    QList<Entry> m_writes;
    QTimer *m_retry;
    bool m_flushing = false;
};
