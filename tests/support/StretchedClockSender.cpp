/*
 * Simulates a live WAV sender in receiver time, with no real clock or network. The constructor
 * renders one second of samples, produceUntil() cuts it into chunks that each get an arrival time,
 * and takeDue() hands on those that have arrived. The chunks wait in m_inFlight in order of
 * arrival and leave it once taken, so receiver frames should be asked for in rising order. The
 * same seed gives the same jitter.
 */
#include "StretchedClockSender.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPollFrames48k = 2400; // 50 ms at 48 kHz
constexpr double kMaxJitterSeconds = 0.040;

void putLe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

qint16 pcm(float v)
{
    return qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

StretchedClockSender::StretchedClockSender(int sampleRate, double ppm, quint32 seed)
    : m_rate(sampleRate)
    , m_stretch(1.0 + ppm * 1e-6)
    , m_random(seed)
{
    m_second.reserve(qsizetype(m_rate) * 4);
    for (int k = 0; k < m_rate; ++k) {
        const float tone = kToneLevel * float(std::sin(2.0 * M_PI * kToneHz * k / m_rate));
        const float click = k == m_rate / 2 ? kClickLevel : 0.0f;
        putLe16(m_second, quint16(pcm(tone)));
        putLe16(m_second, quint16(pcm(click)));
    }
}

QByteArray StretchedClockSender::header() const
{
    // A stream of unknown length, as a live encoder writes it.
    QByteArray h("RIFF");
    putLe32(h, 0xFFFFFFFFu);
    h += "WAVEfmt ";
    putLe32(h, 16);
    putLe16(h, 1);
    putLe16(h, 2);
    putLe32(h, quint32(m_rate));
    putLe32(h, quint32(m_rate * 4));
    putLe16(h, 4);
    putLe16(h, 16);
    h += "data";
    putLe32(h, 0); // no length: read to the end of the input
    return h;
}

qint64 StretchedClockSender::clickSenderFrame(int k) const
{
    return qint64(k) * m_rate + m_rate / 2;
}

double StretchedClockSender::receiverFrameOf(double senderFrame) const
{
    // At 48 kHz and 100 ppm m_stretch is 1.0001, so 48004.8 sender frames pass in 48000 receiver
    // frames.
    return senderFrame / m_stretch;
}

void StretchedClockSender::produceUntil(double receiverFrame)
{
    const double jitterFrames = kMaxJitterSeconds * m_rate;
    while (receiverFrameOf(double(m_sentFrames)) < receiverFrame) {
        QByteArray bytes;
        if (!m_headerSent) {
            bytes = header();
            m_headerSent = true;
        }
        // One sender second repeats: a whole number of tone periods and one click.
        for (int done = 0; done < kChunkFrames;) {
            // A chunk may straddle the end of the second: at 48 kHz the 42nd starts at frame
            // 47232, takes 768 frames there and 384 from the start.
            const int at = int((m_sentFrames + done) % m_rate);
            const int take = std::min(kChunkFrames - done, m_rate - at);
            bytes.append(m_second.constData() + qsizetype(at) * 4, qsizetype(take) * 4);
            done += take;
        }
        m_sentFrames += kChunkFrames;
        // The chunk leaves once its last frame was played, then travels.
        const double sent = receiverFrameOf(double(m_sentFrames));
        // Not before the previous chunk's arrival: jitter may delay the stream but must not
        // reorder its bytes.
        const double arrival
            = std::max(m_lastArrival, sent + m_random.generateDouble() * jitterFrames);
        m_lastArrival = arrival;
        m_inFlight.push_back({ arrival, bytes });
    }
}

QByteArray StretchedClockSender::takeDue(qint64 receiverFrame)
{
    // One second ahead: a chunk not made yet leaves after that, so it cannot be due at this frame.
    produceUntil(double(receiverFrame) + m_rate);
    const qint64 poll = qint64(kPollFrames48k) * m_rate / 48000;
    // Rounded down to a poll: at 48 kHz frame 5000 gets what arrived by frame 4800.
    const double lastPoll = double((receiverFrame / poll) * poll);
    QByteArray due;
    while (!m_inFlight.empty() && m_inFlight.front().arrival <= lastPoll) {
        due += m_inFlight.front().bytes;
        m_inFlight.pop_front();
    }
    return due;
}
