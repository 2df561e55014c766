/*
 * Splits the blocks of an Ogg stream into pages, holds the header pages back and puts them before
 * the first audio page of a file that lacks them. take() only proposes this; written() makes it
 * the file's state, so after a failed write the next take() puts the headers in front again. A new
 * file keeps the collected headers, while a page that begins a logical stream discards them and
 * starts collecting anew. The order for each block is take(), the write, then written() if it
 * succeeded.
 */
#include "broadcast/OggFileStart.h"

#include <array>
#include <cstring>

namespace {

constexpr int kHeaderSize = 27;
constexpr quint8 kContinued = 0x01;
constexpr quint8 kFirstPage = 0x02;

// Each entry is the remainder of one byte after eight polynomial steps, worked out at compile
// time; entry 1, for example, is 0x04c11db7 itself.
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
        table[i] = r;
    }
    return table;
}
constexpr std::array<quint32, 256> kTable = makeTable();

quint32 readLe32(const char *p)
{
    const auto *b = reinterpret_cast<const quint8 *>(p);
    // Each byte is made unsigned before it is shifted, as a plain char above 0x7F could be
    // negative and spill into the higher bits.
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

void writeLe32(char *p, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((value >> (8 * i)) & 0xFF);
}

qint64 granule(const char *page)
{
    // Bytes 6 to 13, lowest first. Eight FF bytes, the mark of a page on which no packet ends,
    // give -1 and so do not pass for position 0.
    quint64 value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | quint8(page[6 + i]);
    return qint64(value);
}

const char *body(const char *page)
{
    return page + kHeaderSize + quint8(page[26]);
}

// Packets that end on this page: every lacing value below 255 ends one.
int packetsEnded(const char *page)
{
    int ended = 0;
    // Lacing values 255, 255, 0 close a packet of exactly 510 bytes. A packet that runs on into
    // the next page is counted there, where it ends.
    for (int i = 0; i < quint8(page[26]); ++i)
        ended += quint8(page[kHeaderSize + i]) < 255;
    return ended;
}

} // namespace

quint32 OggFileStart::pageChecksum(const char *page, qsizetype length)
{
    quint32 crc = 0;
    for (qsizetype i = 0; i < length; ++i)
        crc = (crc << 8) ^ kTable[((crc >> 24) ^ quint8(page[i])) & 0xFF];
    return crc;
}

qsizetype OggFileStart::pageLength(const char *bytes, qsizetype available)
{
    if (available < kHeaderSize || std::memcmp(bytes, "OggS", 4) != 0 || bytes[4] != 0)
        return 0;
    const int segments = quint8(bytes[26]);
    if (available < kHeaderSize + segments)
        return 0;
    qsizetype length = kHeaderSize + segments;
    // Two segments of 255 and 45 bytes make a page of 27 + 2 + 300 = 329 bytes.
    for (int i = 0; i < segments; ++i)
        length += quint8(bytes[kHeaderSize + i]);
    return length <= available ? length : 0;
}

void OggFileStart::reset()
{
    *this = OggFileStart();
}

void OggFileStart::newFile()
{
    // m_headers stays, since the encoder will not send the headers again for this file.
    m_headersInFile = false;
    m_shift = 0;
    m_pendingHeaders = false;
}

void OggFileStart::startStream(const char *page, qsizetype length)
{
    m_headers.clear();
    m_collecting = true;
    m_headerPacketsSeen = 0;
    m_headerPackets = 0;
    m_headersInFile = false;
    m_shift = 0;
    m_pendingHeaders = false;
    const char *payload = body(page);
    const qsizetype size = length - (payload - page);
    // The size is tested before the bytes are read. The FLAC case asks for 9 though it compares 5,
    // because the count stands in bytes 7 and 8: 00 03 there makes 4 header packets with the
    // first.
    if (size >= 7 && std::memcmp(payload, "\x01vorbis", 7) == 0)
        m_headerPackets = 3;
    else if (size >= 8 && std::memcmp(payload, "OpusHead", 8) == 0)
        m_headerPackets = 2;
    else if (size >= 9 && std::memcmp(payload, "\x7f" "FLAC", 5) == 0) {
        // The mapping's count of header packets after the first; 0: unknown.
        const int more = quint8(payload[7]) << 8 | quint8(payload[8]);
        m_headerPackets = more > 0 ? 1 + more : 0;
    }
}

bool OggFileStart::isHeaderPage(const char *page, qsizetype)
{
    if (!m_collecting)
        return false;
    if (m_headerPackets > 0)
        return m_headerPacketsSeen < m_headerPackets;
    return granule(page) == 0;
}

QByteArray OggFileStart::take(const QByteArray &block)
{
    // A proposal that was never confirmed by written() is dropped here.
    m_pendingHeaders = false;
    QByteArray out;
    const char *data = block.constData();
    const qsizetype size = block.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype length = pageLength(data + at, size - at);
        if (length == 0) {
            // No whole page: passed on as it came.
            out.append(data + at, size - at);
            break;
        }
        const char *page = data + at;
        at += length;
        if (quint8(page[5]) & kFirstPage)
            startStream(page, length);
        if (isHeaderPage(page, length)) {
            m_headers.append(page, length);
            m_headerPacketsSeen += packetsEnded(page);
            m_lastHeaderSequence = readLe32(page + 18);
            if (m_headerPackets > 0 && m_headerPacketsSeen >= m_headerPackets)
                m_collecting = false;
            continue;
        }
        // The first audio page ends the collecting, so a later page with granule position 0 is not
        // taken for a header.
        m_collecting = false;
        const quint32 sequence = readLe32(page + 18);
        // Further pages of this block already follow the headers in the output, though m_shift
        // changes only in written().
        quint32 shift = m_pendingHeaders ? m_pendingShift : m_shift;
        if (!m_headersInFile && !m_pendingHeaders && !m_headers.isEmpty()) {
            // A page that continues a packet begun before the headers could
            // not be read; it is dropped, the next page begins a packet.
            if (quint8(page[5]) & kContinued)
                continue;
            out.append(m_headers);
            // With the last header page numbered 2 and this page 500, the shift is 497: this page
            // becomes 3 and page 501 becomes 4. At a stream's normal start the shift is 0 and
            // pages pass unchanged.
            shift = sequence - (m_lastHeaderSequence + 1);
            m_pendingHeaders = true;
            m_pendingShift = shift;
        }
        const qsizetype start = out.size();
        out.append(page, length);
        if (shift != 0) {
            char *copy = out.data() + start;
            writeLe32(copy + 18, sequence - shift);
            // The checksum covers the new sequence number and a zeroed checksum field, so both are
            // written before it is computed.
            writeLe32(copy + 22, 0);
            writeLe32(copy + 22, pageChecksum(copy, length));
        }
    }
    return out;
}

void OggFileStart::written()
{
    if (!m_pendingHeaders)
        return;
    m_headersInFile = true;
    // The shift is adopted together with the headers, as it only fits a file in which they precede
    // these pages.
    m_shift = m_pendingShift;
    m_pendingHeaders = false;
}
