#pragma once

#include <atomic>
#include <vector>

// Fixed-size FIFO of planar float frames, one vector per channel, for the
// source nodes' decoded audio. Holds no lock: its owner guards every change
// with its decode mutex; fill() alone may be read from any thread. Allocates
// only in init().
class PlanarSampleRing
{
public:
    void init(int channels, int capacityFrames);

    int channels() const { return int(m_channels.size()); }
    int capacity() const { return m_capacity; }
    int fill() const { return m_fill.load(std::memory_order_relaxed); }
    int space() const { return m_capacity - fill(); }
    int readIndex() const { return m_read; }
    int writeIndex() const { return m_write; }

    // Copies min(n, space) frames of in[0..channels-1]; returns that count.
    int write(const float *const *in, int n);
    // Copies min(n, fill) frames into out[0..channels-1]; returns that count.
    int read(float *const *out, int n);
    // Drops min(n, fill) of the oldest frames; returns that count.
    int discard(int n);
    // Empties the ring; the memory stays.
    void clear();

private:
    std::vector<std::vector<float>> m_channels;
    int m_capacity = 0;
    int m_read = 0;
    int m_write = 0;
    std::atomic<int> m_fill { 0 };
};
