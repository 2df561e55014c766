/*
 * Creates a named pipe, holds it open itself, and feeds it from a thread that ends the pipe when
 * done. The descriptor has one owner at a time: m_fd until feedAndClose(), then the writer thread,
 * which closes it. readerCount() leaves out both, and the writer uses it to notice that its reader
 * has gone.
 */
#include "FifoFeeder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

FifoFeeder::FifoFeeder(const QString &path)
    : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    ::unlink(native.constData());
    // On failure m_fd stays -1, and isValid() reports it.
    if (::mkfifo(native.constData(), 0600) != 0)
        return;
    // Read-write, so the open does not wait for a reader and the pipe stays
    // open for writing until close().
    m_fd = ::open(native.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

FifoFeeder::~FifoFeeder()
{
    // Must come before join(): the writer may be waiting for room in a full pipe and leaves its
    // loop only on seeing this.
    m_stop = true;
    join();
    close();
    ::unlink(QFile::encodeName(m_path).constData());
}

void FifoFeeder::join()
{
    if (m_writer.joinable())
        m_writer.join();
}

void FifoFeeder::close()
{
    join();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int FifoFeeder::readerCount() const
{
    struct stat target;
    if (::stat(QFile::encodeName(m_path).constData(), &target) != 0)
        return 0;
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        // The feeder's own descriptor can read as well and would otherwise count as a reader.
        if (fd == m_fd || fd == m_writerFd.load())
            continue;
        struct stat st;
        const QByteArray link = QFile::encodeName(fds.filePath(name));
        // An inode number is unique only within one file system, so the device must match too.
        if (::stat(link.constData(), &st) == 0 && st.st_ino == target.st_ino
            && st.st_dev == target.st_dev)
            ++count;
    }
    return count;
}

bool FifoFeeder::waitForReaders(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (readerCount() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

void FifoFeeder::feedAndClose(const QByteArray &data)
{
    join();
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    // From here isValid() is false, and a second feed returns without writing.
    m_fd = -1;
    m_writerFd = fd;
    m_writer = std::thread([this, fd, data] {
        qsizetype done = 0;
        bool readerSeen = false;
        while (done < data.size() && !m_stop) {
            const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            // Our end reads too, so a reader that went away never ends the
            // write by itself: stop once the one we saw has closed the pipe.
            const bool reading = readerCount() > 0;
            if (readerSeen && !reading)
                break;
            // Stays true once set; before that, a missing reader just means it has not opened the
            // pipe yet.
            readerSeen = readerSeen || reading;
            pollfd p { fd, POLLOUT, 0 };
            ::poll(&p, 1, 20);
        }
        m_writerFd = -1;
        ::close(fd);
    });
}
