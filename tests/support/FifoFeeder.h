#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// A named pipe that holds back whoever reads it: it is created with its write
// end open, so a decoder that opens it blocks in its first read until the test
// feeds data (written on a thread of the feeder's own) or ends the pipe. Lets a
// test keep a background decode waiting for as long as it likes. Made and
// dropped on the test thread; the destructor ends the pipe, so no reader stays
// blocked, joins the writer and removes the pipe.
class FifoFeeder
{
public:
    explicit FifoFeeder(const QString &path);
    ~FifoFeeder();
    FifoFeeder(const FifoFeeder &) = delete;
    FifoFeeder &operator=(const FifoFeeder &) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString path() const { return m_path; }

    // How many descriptors of this process besides the feeder's have the pipe open.
    int readerCount() const;
    bool waitForReaders(int count, int timeoutMs) const;

    // Writes the bytes on the writer thread, then ends the pipe (the reader
    // sees the end of its input). A reader that stops early only ends the write.
    void feedAndClose(const QByteArray &data);
    // Ends the pipe without data.
    void close();

private:
    void join();

    QString m_path;
    int m_fd = -1;
    std::atomic<int> m_writerFd { -1 };
    std::thread m_writer;
    std::atomic<bool> m_stop { false };
};
