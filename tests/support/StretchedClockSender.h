#pragma once

#include "LinkOutputAnalyzer.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <deque>

// A link sender whose sample clock runs ppm fast or slow against the
// receiver's, in simulated receiver time: a stereo 16-bit WAV stream with a
// 1 kHz tone on the left and one click per sender second on the right, cut
// into encoder-sized chunks that arrive with 0-40 ms of network jitter and are
// handed on at the receiving server's 50 ms polls. For the tests and the bench
// of the link's clock following. Test thread; owned by the test.
class StretchedClockSender
{
public:
    static constexpr int kChunkFrames = 1152;
    static constexpr double kToneHz = 1000.0;
    static constexpr float kToneLevel = 0.5f;
    static constexpr float kClickLevel = 0.8f;

    StretchedClockSender(int sampleRate, double ppm, quint32 seed);

    // The bytes the server has handed on by this receiver frame.
    QByteArray takeDue(qint64 receiverFrame);
    // The sender frame of click k (k >= 0), and when the sender played it,
    // in receiver frames.
    qint64 clickSenderFrame(int k) const;
    double receiverFrameOf(double senderFrame) const;

    // Ticks a link source node (stereo) block by block from now until the
    // receiver frame: what is due is fed before each block, the block goes
    // to the analyzer. now advances with the blocks.
    template <class Node>
    void play(Node &node, LinkOutputAnalyzer &output, qint64 &now, qint64 until)
    {
        const int n = node.getNodeParams().outFrameCount;
        const auto &buffers = node.getOutputPort(0)->channelBuffers;
        while (now < until) {
            node.feed(takeDue(now));
            node.timerSlot();
            output.add(buffers[0], buffers[1], n);
            now += n;
        }
    }

private:
    struct Chunk
    {
        double arrival; // receiver frames
        QByteArray bytes;
    };
    void produceUntil(double receiverFrame);
    QByteArray header() const;

    int m_rate;
    double m_stretch; // sender frames per receiver frame
    QRandomGenerator m_random;
    QByteArray m_second; // one sender second of the stream's samples
    qint64 m_sentFrames = 0;
    double m_lastArrival = 0.0;
    bool m_headerSent = false;
    std::deque<Chunk> m_inFlight;
};
