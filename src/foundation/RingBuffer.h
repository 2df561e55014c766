#pragma once

#include <condition_variable>
#include <mutex>

// Fixed-size byte FIFO between one producer and one consumer on different
// threads (device callback, audio processor thread, encoders, monitor output).
// Writers choose overwrite (mode 0) or refuse (mode 1); readers consume (mode 1)
// or peek. One reader may wait for a fill level. Plain class, results as codes:
// 0 success, >= 0 bytes copied, -1 write refused, -2 read refused,
// -3 no storage or buffer, -4 wait timed out. Allocates only in init().
class RingBuffer
{
public:
    RingBuffer() = default;
    ~RingBuffer();
    RingBuffer(const RingBuffer &) = delete;
    RingBuffer &operator=(const RingBuffer &) = delete;

    int init(int size);
    int filled();
    int space();
    // overwritten, when given, receives how many of the oldest bytes the
    // write replaced (mode 0).
    int write(const void *source, int length, int mode, int *overwritten = nullptr);
    int read(void *destination, int length, int mode);
    int readAll(void *destination);
    int skip(int count);
    int waitForData(int bytes, unsigned int timeoutUs);
    int clear();
    void destroy();
    int size() const { return m_size; }

private:
    int filledLocked() const;

    unsigned char *m_storage = nullptr;
    int m_writePos = 0;
    int m_readPos = 0;
    int m_size = 0;
    bool m_full = false;

    int m_waitThreshold = 0;
    bool m_dataReady = false;
    std::mutex m_waitLock;
    std::condition_variable m_waitCondition;
    std::mutex m_dataLock;
};
