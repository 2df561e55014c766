#pragma once

#include <QFile>
#include <QIODevice>

#include <atomic>
#include <functional>

// A read-only device over a real file that misbehaves where a test says: a
// read error or a stall (nothing read, not at the end) from a chosen offset,
// and a call-back after every read. Handed to the library workers through
// their device opener; read on the worker's thread, inspected by the test
// after the worker ended. Owned by the worker that opened it.
class ScriptedReadDevice : public QIODevice
{
public:
    explicit ScriptedReadDevice(const QString &path);
    ~ScriptedReadDevice() override;

    // From this offset on, reads fail (-1).
    void failAt(qint64 offset) { m_failAt = offset; }
    // From this offset on, reads return nothing although the end is not reached.
    void stallAt(qint64 offset) { m_stallAt = offset; }
    // Called after each read with the number of reads so far.
    void setAfterRead(std::function<void(int reads)> afterRead)
    {
        m_afterRead = std::move(afterRead);
    }

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool atEnd() const override;
    bool seek(qint64 pos) override;

    int reads() const { return m_reads.load(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QFile m_file;
    qint64 m_failAt = -1;
    qint64 m_stallAt = -1;
    std::function<void(int)> m_afterRead;
    std::atomic<int> m_reads { 0 };
};
