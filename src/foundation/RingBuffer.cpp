/*
 * Keeps bytes in a circular array between a write and a read position, copying in two pieces where
 * a block crosses the end. Equal positions mean either empty or full and m_full tells which, so
 * code that moves a position must also keep the flag right. m_dataLock guards the positions and
 * m_full; m_waitLock guards the threshold and the ready flag that link write() to waitForData().
 * write() takes the two locks one after the other, never nested.
 */
#include "RingBuffer.h"

#include <chrono>
#include <cstring>
#include <new>

RingBuffer::~RingBuffer()
{
    destroy();
}

int RingBuffer::init(int size)
{
    destroy();
    if (size <= 0)
        return -3;
    auto *storage = new (std::nothrow) unsigned char[size_t(size)];
    if (!storage)
        return -3;
    std::scoped_lock lock(m_dataLock, m_waitLock);
    m_storage = storage;
    m_size = size;
    m_writePos = 0;
    m_readPos = 0;
    m_full = false;
    m_waitThreshold = 0;
    m_dataReady = false;
    return 0;
}

// The caller must hold m_dataLock. With size 8, write position 2 and read position 6 the level is
// (2 - 6 + 8) % 8 = 4.
int RingBuffer::filledLocked() const
{
    if (m_writePos != m_readPos)
        return (m_writePos - m_readPos + m_size) % m_size;
    return m_full ? m_size : 0;
}

int RingBuffer::filled()
{
    std::lock_guard lock(m_dataLock);
    return filledLocked();
}

int RingBuffer::space()
{
    std::lock_guard lock(m_dataLock);
    return m_size - filledLocked();
}

int RingBuffer::write(const void *source, int length, int mode, int *overwritten)
{
    if (overwritten)
        *overwritten = 0;
    if (!m_storage || !source)
        return -3;
    // Has to return here: on an empty ring a write of nothing would leave the positions equal and
    // so mark the ring full.
    if (length == 0)
        return 0;
    // A block larger than the whole ring is refused in overwrite mode too.
    if (length < 0 || length > m_size)
        return -1;

    int level;
    {
        std::lock_guard lock(m_dataLock);
        const int freeSpace = m_size - filledLocked();
        if (mode == 1 && freeSpace < length)
            return -1;

        const auto *src = static_cast<const unsigned char *>(source);
        const int first = std::min(length, m_size - m_writePos);
        std::memcpy(m_storage + m_writePos, src, size_t(first));
        if (first < length)
            std::memcpy(m_storage, src + first, size_t(length - first));
        m_writePos = (m_writePos + length) % m_size;

        // Example with size 8, read position 0, write position 6 and 4 bytes to write: 2 were
        // free, the write position wraps to 2, the 2 oldest bytes are lost and reading resumes at
        // 2.
        if (freeSpace < length) {
            if (overwritten)
                *overwritten = length - freeSpace;
            // Oldest bytes overwritten: the ring now holds exactly its capacity.
            m_readPos = m_writePos;
            m_full = true;
        } else if (m_writePos == m_readPos) {
            m_full = true;
        }
        level = filledLocked();
    }

    {
        std::lock_guard lock(m_waitLock);
        if (level >= m_waitThreshold) {
            m_dataReady = true;
            m_waitCondition.notify_one();
        }
    }
    return 0;
}

int RingBuffer::read(void *destination, int length, int mode)
{
    if (!m_storage || !destination)
        return -3;
    if (length < 0)
        return -2;
    std::lock_guard lock(m_dataLock);
    if (filledLocked() < length)
        return -2;
    // On a full ring a consuming read of nothing would find the positions equal, clear m_full and
    // so lose the whole content.
    if (length == 0)
        return 0;

    auto *dst = static_cast<unsigned char *>(destination);
    const int first = std::min(length, m_size - m_readPos);
    std::memcpy(dst, m_storage + m_readPos, size_t(first));
    if (first < length)
        std::memcpy(dst + first, m_storage, size_t(length - first));

    if (mode == 1) {
        m_readPos = (m_readPos + length) % m_size;
        if (m_readPos == m_writePos)
            m_full = false;
    }
    return length;
}

int RingBuffer::readAll(void *destination)
{
    if (!m_storage || !destination)
        return -3;
    int length;
    {
        // The lock is released before read() takes it again, as the mutex is not recursive. The
        // level cannot fall in between as long as no other thread consumes or clears.
        std::lock_guard lock(m_dataLock);
        length = filledLocked();
    }
    if (length == 0)
        return 0;
    return read(destination, length, 1);
}

int RingBuffer::skip(int count)
{
    if (!m_storage)
        return -3;
    std::lock_guard lock(m_dataLock);
    // Never skip past the written data: that would hand stale bytes to the reader.
    const int level = filledLocked();
    if (count > level)
        count = level;
    if (count <= 0)
        return 0;
    m_readPos = (m_readPos + count) % m_size;
    if (m_readPos == m_writePos)
        m_full = false;
    return count;
}

int RingBuffer::waitForData(int bytes, unsigned int timeoutUs)
{
    if (!m_storage)
        return -3;
    {
        // The threshold is set before the level is checked: a write that comes after the check
        // then finds it and sets m_dataReady, so its wake-up is not missed.
        std::lock_guard lock(m_waitLock);
        m_waitThreshold = bytes;
        m_dataReady = false;
    }
    if (filled() >= bytes)
        return 0;

    std::unique_lock lock(m_waitLock);
    // A timeout of 0 waits without limit.
    if (timeoutUs == 0) {
        m_waitCondition.wait(lock, [this] { return m_dataReady; });
    } else {
        const bool ready = m_waitCondition.wait_for(lock, std::chrono::microseconds(timeoutUs),
                                                    [this] { return m_dataReady; });
        if (!ready)
            return -4;
    }
    m_dataReady = false;
    return 0;
}

int RingBuffer::clear()
{
    std::lock_guard lock(m_dataLock);
    m_writePos = 0;
    m_readPos = 0;
    m_full = false;
    return 0;
}

void RingBuffer::destroy()
{
    std::scoped_lock lock(m_dataLock, m_waitLock);
    delete[] m_storage;
    m_storage = nullptr;
    m_size = 0;
    m_writePos = 0;
    m_readPos = 0;
    m_full = false;
}
