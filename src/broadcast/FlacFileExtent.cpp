/*
 * Recognises FLAC frame headers in the encoded blocks and keeps the offset and number of the
 * latest one, which is where a cut would end the file. noteBlock() has to see each block before it
 * is written, since cut() returns the start of the block that failed if that block began on a
 * frame. The same frame's number then gives streamInfoFor() the count of samples that lie before
 * the cut. Once cut, the state stays frozen until reset().
 */
#include "broadcast/FlacFileExtent.h"

namespace {

// Four bytes of metadata block header and 34 of content.
constexpr int kStreamInfoBlockSize = 38;

// The CRC-8 of FLAC frame headers: polynomial 0x07, starting from 0, highest bit first.
quint8 crc8(const quint8 *data, int length)
{
    quint8 crc = 0;
    for (int i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = quint8((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

} // namespace

void FlacFileExtent::reset()
{
    *this = FlacFileExtent();
}

qint64 FlacFileExtent::frameHeaderNumber(const QByteArray &bytes, bool &variable)
{
    const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
    // A header takes at most 16 bytes: 4 fixed, 7 for the number, 2 each for block size and sample
    // rate, 1 for the CRC.
    const int size = int(qMin<qsizetype>(bytes.size(), 16));
    if (size < 6 || b[0] != 0xFF || (b[1] & 0xFE) != 0xF8)
        return -1;
    variable = b[1] & 0x01;
    const int blockSizeCode = b[2] >> 4;
    const int rateCode = b[2] & 0x0F;
    // Reserved or invalid codes rule a header out, so audio data that happens to contain the sync
    // pattern is less likely to pass.
    if (blockSizeCode == 0 || rateCode == 0x0F || (b[3] >> 4) > 10 || ((b[3] >> 1) & 0x07) == 3
        || (b[3] & 0x01))
        return -1;
    // The number in FLAC's UTF-8-like coding: up to 36 bits in seven bytes.
    int at = 4;
    const quint8 lead = b[at++];
    int more = 0;
    qint64 number = 0;
    if (lead < 0x80) {
        number = lead;
    } else {
        // Each set bit after the top one announces a further byte with six bits. C4 80 gives more
        // = 1, then 4, then 4 * 64 + 0 = 256. A lead of the form 10xxxxxx is a continuation byte
        // and is refused.
        for (quint8 mask = 0x40; lead & mask && more < 6; mask >>= 1)
            ++more;
        if (more == 0 || (lead & (0x40 >> more)))
            return -1;
        number = lead & (0x3F >> more);
        for (int i = 0; i < more; ++i, ++at) {
            if (at >= size || (b[at] & 0xC0) != 0x80)
                return -1;
            number = (number << 6) | (b[at] & 0x3F);
        }
    }
    // Frame numbers have at most 31 bits, which fit six bytes; only sample numbers may use the
    // seventh.
    if (!variable && more > 5)
        return -1;
    // These codes put the block size or the rate itself behind the number; the bytes are skipped
    // to reach the CRC, which covers everything before it.
    at += blockSizeCode == 6 ? 1 : blockSizeCode == 7 ? 2 : 0;
    at += rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0;
    if (at >= size || crc8(b, at) != b[at])
        return -1;
    return number;
}

void FlacFileExtent::noteBlock(const QByteArray &block, qint64 offset)
{
    if (m_cut)
        return;
    if (block.startsWith("fLaC")) {
        // The marker, then STREAMINFO first of the metadata.
        if (block.size() >= 4 + kStreamInfoBlockSize)
            m_fileStreamInfo = block.mid(4, kStreamInfoBlockSize);
        // A cut back to the marker leaves no samples; marked as variable, the 0 is taken as a
        // sample count.
        m_wholeOffset = offset;
        m_wholeNumber = 0;
        m_wholeVariable = true;
        return;
    }
    bool variable = false;
    const qint64 number = frameHeaderNumber(block, variable);
    // A block that starts inside a frame or in metadata leaves the earlier start in force.
    if (number < 0)
        return;
    m_wholeOffset = offset;
    m_wholeNumber = number;
    m_wholeVariable = variable;
}

qint64 FlacFileExtent::cut()
{
    m_cut = true;
    return m_wholeOffset;
}

QByteArray FlacFileExtent::streamInfoFor(const QByteArray &encoderStreamInfo) const
{
    if (!m_cut)
        return encoderStreamInfo;
    // This stream's own block: the encoder's may still be an earlier stream's.
    QByteArray info = m_fileStreamInfo.size() == kStreamInfoBlockSize ? m_fileStreamInfo : encoderStreamInfo;
    if (info.size() != kStreamInfoBlockSize)
        return encoderStreamInfo;
    // data() detaches the copy, so the stored block stays as it was. From here b counts from the
    // content behind the block header.
    auto *b = reinterpret_cast<quint8 *>(info.data()) + 4;
    // A fixed-size stream numbers its frames; each but the last has the
    // largest block size.
    const qint64 blockSize = (qint64(b[2]) << 8) | b[3];
    // The frame at the cut is itself gone, so its number counts what precedes it: frame 100 at
    // 4096 samples a frame leaves frames 0 to 99, 409600 samples.
    const qint64 samples = m_wholeVariable ? m_wholeNumber : m_wholeNumber * blockSize;
    for (int i = 4; i < 10; ++i)
        b[i] = 0;
    // The total has 36 bits: its top four share a byte with the sample format, whose upper half
    // must survive.
    b[13] = quint8((b[13] & 0xF0) | ((samples >> 32) & 0x0F));
    b[14] = quint8(samples >> 24);
    b[15] = quint8(samples >> 16);
    b[16] = quint8(samples >> 8);
    b[17] = quint8(samples);
    for (int i = 18; i < 34; ++i)
        b[i] = 0;
    return info;
}
