#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

// Bounded writer into the caller's output area of one encode call. Bytes that
// do not fit go to the codec's spill array, which leads the next call's output,
// so nothing is written past the area and nothing is dropped. Used under the
// codec encoder's mutex on the Encoder's thread; the spill belongs to the codec.
class EncodedOutput
{
public:
    EncodedOutput(char *out, int capacity, QByteArray &spill)
        : m_out(out)
        , m_capacity(capacity > 0 && out ? capacity : 0)
        , m_spill(spill)
    {
        // What an earlier call could not place comes first.
        if (!m_spill.isEmpty()) {
            const QByteArray held = m_spill;
            m_spill.clear();
            append(held.constData(), int(held.size()));
        }
    }

    void append(const void *data, long length)
    {
        if (length <= 0)
            return;
        const auto *src = static_cast<const char *>(data);
        long fit = 0;
        if (m_spill.isEmpty()) {
            fit = std::min<long>(length, m_capacity - m_length);
            if (fit > 0) {
                std::memcpy(m_out + m_length, src, size_t(fit));
                m_length += int(fit);
            }
        }
        if (fit < length)
            m_spill.append(src + fit, qsizetype(length - fit));
    }

    int length() const { return m_length; }

private:
    char *m_out;
    int m_capacity;
    int m_length = 0;
    QByteArray &m_spill;
};
