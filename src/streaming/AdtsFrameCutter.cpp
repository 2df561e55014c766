/*
 * Turns an arbitrary byte stream into ADTS frames by keeping one buffer and a read offset into it.
 * A caller appends a chunk, then alternates next and consume until next returns false. Consuming a
 * frame marks the cutter as in step, which lets the following header be accepted on its own.
 */
#include "AdtsFrameCutter.h"

namespace {

constexpr int kAdtsRates[]
    = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };

// Compacting on every dropped byte would make junk input quadratic.
constexpr qsizetype kCompactThreshold = 64 * 1024;

} // namespace

int AdtsFrameCutter::rateOfIndex(int index)
{
    return index >= 0 && index <= 12 ? kAdtsRates[index] : 0;
}

int AdtsFrameCutter::frameLength(const uchar *p)
{
    if (p[0] != 0xFF || (p[1] & 0xF0) != 0xF0)
        return 0;
    // The 13-bit length spans three bytes and includes the header: low bits 1 of p[3], 0x20 in
    // p[4] and 0x60 in p[5] give 2048 + 256 + 3 = 2307.
    const int length = ((p[3] & 0x03) << 11) | (p[4] << 3) | (p[5] >> 5);
    const int headerSize = (p[1] & 0x01) ? kHeaderSize : kHeaderSizeWithCrc;
    return length >= headerSize ? length : 0;
}

int AdtsFrameCutter::configKeyOf(const uchar *p)
{
    // Mask 0xFD leaves out the private bit, so a change in it alone does not count as a new
    // configuration.
    return ((p[2] & 0xFD) << 8) | (p[3] & 0xC0);
}

int AdtsFrameCutter::samplesInFrame(const uchar *p, int stationRate)
{
    const int blocks = (p[6] & 0x03) + 1;
    const int index = (p[2] >> 2) & 0x0F;
    const int rate = rateOfIndex(index);
    // With a 48000 station, a 24000 header carrying two blocks yields 2 * 2048 = 4096 samples. A
    // reserved rate index gives rate 0 and falls back to 1024 per block.
    const int perBlock
        = rate > 0 && qint64(rate) * 2 == stationRate ? 2 * kSamplesPerBlock : kSamplesPerBlock;
    return blocks * perBlock;
}

void AdtsFrameCutter::append(const QByteArray &data)
{
    compact();
    m_buffer.append(data);
}

bool AdtsFrameCutter::next(Frame &frame)
{
    // Forgetting the earlier frame first makes a consume after a false return remove nothing.
    m_pendingSize = 0;
    while (buffered() >= kHeaderSize) {
        const auto *p = reinterpret_cast<const uchar *>(m_buffer.constData() + m_offset);
        const int length = frameLength(p);
        if (length == 0) {
            ++m_offset;
            ++m_dropped;
            m_inStep = false;
            continue;
        }
        if (buffered() < length)
            break;
        if (!m_inStep) {
            if (buffered() < length + kHeaderSize)
                break;
            const uchar *following = p + length;
            if (frameLength(following) == 0 || configKeyOf(following) != configKeyOf(p)) {
                ++m_offset;
                ++m_dropped;
                continue;
            }
        }
        frame.data = reinterpret_cast<const char *>(p);
        frame.size = length;
        frame.samples = samplesInFrame(p, m_stationRate);
        frame.configKey = configKeyOf(p);
        frame.rateIndex = (p[2] >> 2) & 0x0F;
        m_pendingSize = length;
        return true;
    }
    if (m_offset >= kCompactThreshold)
        compact();
    return false;
}

void AdtsFrameCutter::consume()
{
    // Only a consumed frame puts the cutter in step; calling next again without consuming returns
    // the same frame.
    if (m_pendingSize > 0)
        m_inStep = true;
    m_offset += m_pendingSize;
    m_pendingSize = 0;
    if (m_offset >= kCompactThreshold)
        compact();
}

void AdtsFrameCutter::clear()
{
    m_buffer.clear();
    m_offset = 0;
    m_pendingSize = 0;
    m_dropped = 0;
    m_inStep = false;
}

void AdtsFrameCutter::compact()
{
    if (m_offset == 0)
        return;
    // Removing the front shifts the remaining bytes, so pointers handed out in a Frame no longer
    // hold.
    m_buffer.remove(0, m_offset);
    m_offset = 0;
    m_pendingSize = 0;
}
