/*
 * Walks an MP3 byte stream frame by frame, however it is split into blocks, so that a recording
 * file can be cut back to a frame end when a write fails. take() parses a block and notes where
 * the whole frames would end once it is written; written() adopts that end, while cut() returns
 * the one adopted before. The parse state follows the stream and not the file, so each block
 * passes through take() once, in stream order, before its written() or cut().
 */
#include "broadcast/Mp3FileExtent.h"

namespace {
constexpr int kHeaderSize = 4;
} // namespace

void Mp3FileExtent::reset()
{
    *this = Mp3FileExtent();
}

int Mp3FileExtent::frameLength(const quint8 *h)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return 0;
    // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5; layer bits 01: layer III.
    const int version = (h[1] >> 3) & 0x03;
    if (version == 1 || ((h[1] >> 1) & 0x03) != 1)
        return 0;
    const int bitRateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 0x03;
    // Index 0 is the free format, whose header does not tell the length; 15 and rate index 3 are
    // invalid and would read past the tables.
    if (bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3)
        return 0;
    static constexpr int kMpeg1Kbps[15]
        = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static constexpr int kMpeg2Kbps[15]
        = { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static constexpr int kMpeg1Rates[3] = { 44100, 48000, 32000 };
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? kMpeg1Kbps[bitRateIndex] : kMpeg2Kbps[bitRateIndex];
    const int rate = kMpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    const int padding = (h[2] >> 1) & 0x01;
    // FF FB 90 00 is MPEG 1 at 128 kbps and 44100 Hz: 144 * 128000 / 44100 gives 417, rounded
    // down, or 418 with the padding bit.
    return (mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding;
}

QByteArray Mp3FileExtent::take(const QByteArray &block, qint64 offset)
{
    const auto *b = reinterpret_cast<const quint8 *>(block.constData());
    const qsizetype n = block.size();
    // Written from here on; -1 while a cut file waits for a frame to begin.
    qsizetype from = m_cut ? -1 : 0;
    const auto fileOffset = [&](qsizetype at) { return from >= 0 ? offset + (at - from) : -1; };
    qsizetype at = 0;
    while (at < n) {
        if (m_remaining > 0) {
            const qint64 step = qMin<qint64>(m_remaining, n - at);
            at += qsizetype(step);
            m_remaining -= step;
            continue;
        }
        if (m_header.isEmpty()) {
            // A frame begins here.
            if (from < 0)
                from = at;
            m_openStart = fileOffset(at);
        }
        const qsizetype wanted = kHeaderSize - m_header.size();
        const qsizetype got = qMin<qsizetype>(wanted, n - at);
        m_header.append(block.constData() + at, got);
        at += got;
        if (m_header.size() < kHeaderSize)
            break;
        const int length = frameLength(reinterpret_cast<const quint8 *>(m_header.constData()));
        if (length > kHeaderSize) {
            m_remaining = length - kHeaderSize;
            m_header.clear();
            m_lost = false;
            continue;
        }
        // Not a header: what follows is searched a byte further on, and
        // nothing of it counts as whole.
        m_header.remove(0, 1);
        m_openStart = -1;
        m_lost = true;
        while (!m_header.isEmpty() && quint8(m_header.at(0)) != 0xFF)
            m_header.remove(0, 1);
        if (!m_header.isEmpty())
            continue;
        while (at < n && b[at] != 0xFF)
            ++at;
    }
    const qsizetype writtenFrom = from < 0 ? n : from;
    const bool onBoundary = m_remaining == 0 && m_header.isEmpty() && !m_lost;
    // With offset 1000 and a block of one 417-byte frame plus 183 bytes of the next, the file is
    // whole up to 1417. A frame begun in unwritten bytes has no start here, so the earlier end
    // stays.
    m_wholeAfter = onBoundary && from >= 0 ? offset + (n - writtenFrom)
        : m_openStart >= 0                 ? m_openStart
                                           : m_wholeEnd;
    return from <= 0 ? (from == 0 ? block : QByteArray()) : block.mid(from);
}

void Mp3FileExtent::written()
{
    // Only for bytes that went into the file: clearing m_cut after an empty take() would let the
    // next block in from the middle of a frame.
    m_wholeEnd = m_wholeAfter;
    m_cut = false;
}

void Mp3FileExtent::newFile()
{
    m_wholeEnd = 0;
    m_wholeAfter = 0;
    cut();
}

qint64 Mp3FileExtent::cut()
{
    // m_remaining and m_header stay: the frame under way still passes through take(), which leaves
    // it out and starts at the next one.
    m_cut = true;
    // The frame still open began in what is cut off.
    m_openStart = -1;
    return m_wholeEnd;
}
