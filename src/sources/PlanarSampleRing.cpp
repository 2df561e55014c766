/*
 * Keeps planar frames in a circular buffer per channel, with one read index, one write index and
 * one fill count shared by all channels. Equal indexes can mean empty or full, and only the fill
 * tells the two apart. init must come first, since a ring without capacity accepts and returns
 * nothing.
 */
#include "sources/PlanarSampleRing.h"

#include <algorithm>
#include <cstring>

void PlanarSampleRing::init(int channels, int capacityFrames)
{
    m_capacity = std::max(capacityFrames, 0);
    m_channels.assign(size_t(std::max(channels, 0)), std::vector<float>(size_t(m_capacity), 0.0f));
    clear();
}

int PlanarSampleRing::write(const float *const *in, int n)
{
    const int m = std::min(std::max(n, 0), space());
    if (m <= 0)
        return 0;
    // The copy splits where the buffer ends. With capacity 8, write index 6 and 5 frames, 2 go to
    // the end and 3 to the start, and the index becomes 3.
    const int first = std::min(m, m_capacity - m_write);
    for (size_t c = 0; c < m_channels.size(); ++c) {
        float *dst = m_channels[c].data();
        std::memcpy(dst + m_write, in[c], size_t(first) * sizeof(float));
        if (m > first)
            std::memcpy(dst, in[c] + first, size_t(m - first) * sizeof(float));
    }
    // A capacity of 0 never gets here, because space() is then 0 and the call has returned, so the
    // modulo has a divisor.
    m_write = (m_write + m) % m_capacity;
    m_fill += m;
    return m;
}

int PlanarSampleRing::read(float *const *out, int n)
{
    const int m = std::min(std::max(n, 0), fill());
    if (m <= 0)
        return 0;
    const int first = std::min(m, m_capacity - m_read);
    for (size_t c = 0; c < m_channels.size(); ++c) {
        const float *src = m_channels[c].data();
        std::memcpy(out[c], src + m_read, size_t(first) * sizeof(float));
        if (m > first)
            std::memcpy(out[c] + first, src, size_t(m - first) * sizeof(float));
    }
    m_read = (m_read + m) % m_capacity;
    m_fill -= m;
    return m;
}

int PlanarSampleRing::discard(int n)
{
    const int m = std::min(std::max(n, 0), fill());
    if (m <= 0)
        return 0;
    // Moving the read index is enough: the skipped samples stay in memory until later writes cover
    // them.
    m_read = (m_read + m) % m_capacity;
    m_fill -= m;
    return m;
}

void PlanarSampleRing::clear()
{
    m_read = 0;
    m_write = 0;
    m_fill = 0;
}
