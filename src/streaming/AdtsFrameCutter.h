#pragma once

#include <QByteArray>
#include <QtGlobal>

// Cuts the AAC encoder's ADTS output, handed over in chunks of any size, into
// whole ADTS frames and counts the samples each one carries at the station's
// rate. Bytes that begin no header are dropped one at a time. Out of step (at
// the start, or after dropped bytes) a header counts only when another one of
// the same configuration follows the frame: audio bytes that happen to look
// like a header must not become the connection's AAC configuration. The
// buffer never holds more than two frames (16 KiB) beyond the last chunk. A
// plain value; lives on the GUI thread inside its RtmpStreamer.
class AdtsFrameCutter
{
public:
    static constexpr int kHeaderSize = 7;
    static constexpr int kHeaderSizeWithCrc = 9;
    static constexpr int kSamplesPerBlock = 1024;

    struct Frame
    {
        const char *data = nullptr; // the whole frame, header included
        int size = 0;
        int samples = 0; // at the station's rate
        // Profile, rate index and channel configuration from the header: a
        // frame whose key differs from the first one changed the stream's shape.
        int configKey = 0;
        int rateIndex = 0;
    };

    void setStationRate(int sampleRate) { m_stationRate = sampleRate; }
    int stationRate() const { return m_stationRate; }

    void append(const QByteArray &data);
    // The complete frame at the front, after dropping bytes that begin no
    // header; false when more data is needed (out of step, also the start of
    // the frame after it). frame stays valid until the next
    // call of append, next, consume or clear.
    bool next(Frame &frame);
    // Removes the frame that next returned.
    void consume();
    void clear();

    qsizetype buffered() const { return m_buffer.size() - m_offset; }
    qint64 droppedBytes() const { return m_dropped; }

    // The frame length a header at p announces, or 0 when p (at least
    // kHeaderSize bytes) begins no ADTS header.
    static int frameLength(const uchar *p);
    // Samples of the frame at the station's rate: 1024 per raw data block, or
    // 2048 when the header's rate is half the station's (the core rate of an
    // HE-AAC stream).
    static int samplesInFrame(const uchar *p, int stationRate);
    // The rate of an ADTS sampling-frequency index, 0 for 13 to 15.
    static int rateOfIndex(int index);
    // Profile, rate index and channel configuration of a header.
    static int configKeyOf(const uchar *p);

private:
    void compact();

    QByteArray m_buffer;
    qsizetype m_offset = 0;
    int m_pendingSize = 0;
    // The front of the buffer is where the last frame ended.
    bool m_inStep = false;
    int m_stationRate = 48000;
    qint64 m_dropped = 0;
};
