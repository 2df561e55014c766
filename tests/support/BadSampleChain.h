#pragma once

#include "audio/APBaseNode.h"
#include "audio/APResamplerNode.h"
#include "effects/APCompressorNode.h"
#include "effects/APDuckerNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

// For tests of samples that are not numbers or far beyond any level: a
// planar stereo source of a steady 1 kHz tone at 48 kHz, and one of the
// nodes that keep a filter or envelope state (equaliser, compressor,
// limiter, ducker, resampler) fed from whatever node the test puts before
// it, set to work on that tone, with its channel 0 gathered as it leaves.
// Test thread; owned by the test.
namespace BadSampleChain {

constexpr int kRate = 48000;
constexpr int kFrames = 480;
constexpr float kToneLevel = 0.5f;

// What a broken producer writes into a block.
enum class Bad { NotANumber, Huge, OneNaNInTheTone };

inline float tone(long long t)
{
    return kToneLevel * float(std::sin(2.0 * std::numbers::pi * 1000.0 * double(t) / kRate));
}

inline void link(APBaseNode *src, APBaseNode *dst, int port)
{
    dst->connectSrcNode(src, 0, port);
    src->getOutputPort(0)->connected = true;
    dst->getInputPort(port)->connected = true;
    src->setConnected(true);
    dst->setConnected(true);
}

class ToneSource : public APBaseNode
{
public:
    ToneSource()
        : APBaseNode(0, 1)
    {
        m_nodeParams.blockDuration = float(kFrames) / float(kRate);
        m_nodeParams.inSampleRate = m_nodeParams.outSampleRate = kRate;
        m_nodeParams.inFrameCount = m_nodeParams.outFrameCount = kFrames;
        m_outputPorts[0].channelCount = 2;
        m_outputPorts[0].interleaved = false;
        m_outputPorts[0].channelBuffers = allocateBuffers(2, kFrames, true);
    }
    ~ToneSource() override { freeBuffers(m_outputPorts[0].channelBuffers); }

    float *channel(int c) { return m_outputPorts[0].channelBuffers[c]; }

    // The tone's next block (both channels).
    void fillTone()
    {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < kFrames; ++i)
                channel(c)[i] = tone(m_t + i);
        m_t += kFrames;
    }
    // The next block as the broken producer makes it.
    void fillBad(Bad bad)
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < kFrames; ++i) {
                float &s = channel(c)[i];
                switch (bad) {
                case Bad::NotANumber:
                    s = i % 3 == 0 ? nan : (i % 3 == 1 ? inf : -inf);
                    break;
                case Bad::Huge:
                    s = i % 2 ? -1.0e30f : 1.0e30f;
                    break;
                case Bad::OneNaNInTheTone:
                    s = i == kFrames / 3 ? nan : tone(m_t + i);
                    break;
                }
            }
        }
        m_t += kFrames;
    }
    void push() { m_outputPorts[0].peerNode->inSlot(this, 0); }

private:
    long long m_t = 0;
};

enum class Filter { Equalizer, Compressor, Limiter, Ducker, Resampler };

// The filter behind upstream's port 0, at work on the tone: the equaliser
// flat, the compressor and the ducker (its sidechain carries the tone too)
// reducing the gain, the limiter with its ceiling above the tone, the
// resampler to 44.1 kHz.
class Tail
{
public:
    Tail(Filter filter, APBaseNode *upstream)
    {
        switch (filter) {
        case Filter::Equalizer:
            m_node = std::make_unique<APEqualizerNode>();
            break;
        case Filter::Compressor:
            m_node = std::make_unique<APCompressorNode>();
            break;
        case Filter::Limiter:
            m_node = std::make_unique<APLimiterNode>();
            break;
        case Filter::Ducker:
            m_node = std::make_unique<APDuckerNode>();
            m_sidechain = std::make_unique<ToneSource>();
            break;
        case Filter::Resampler:
            m_node = std::make_unique<APResamplerNode>(44100);
            break;
        }
        link(upstream, m_node.get(), 0);
        if (m_sidechain)
            link(m_sidechain.get(), m_node.get(), 1);
        if (auto *eq = qobject_cast<APEqualizerNode *>(m_node.get()))
            eq->enable(true);
        if (auto *comp = qobject_cast<APCompressorNode *>(m_node.get())) {
            comp->setTreshold(-20.0f);
            comp->enable(true);
        }
        if (auto *lim = qobject_cast<APLimiterNode *>(m_node.get()))
            lim->enable(true);
        APBaseNode *node = m_node.get();
        QObject::connect(
            node, &APBaseNode::outSignal, node,
            [this](APBaseNode *src, int port) {
                const float *s = src->getOutputPort(port)->channelBuffers.value(0);
                if (s)
                    out.insert(out.end(), s, s + src->getNodeParams().outFrameCount);
            },
            Qt::DirectConnection);
    }

    APBaseNode *node() const { return m_node.get(); }
    // The ducker's sidechain source (null for the others); the test fills
    // and pushes it after each block of the main input.
    ToneSource *sidechain() const { return m_sidechain.get(); }
    // Samples per second as it leaves.
    int outRate() const { return m_node->getNodeParams().outSampleRate; }

    std::vector<float> out;

private:
    std::unique_ptr<ToneSource> m_sidechain;
    std::unique_ptr<APBaseNode> m_node;
};

inline QString filterName(Filter filter)
{
    static const char *const names[]
        = { "equaliser", "compressor", "limiter", "ducker", "resampler" };
    return QLatin1String(names[int(filter)]);
}

inline QString badName(Bad bad)
{
    static const char *const names[] = { "NaN and infinities", "1e30", "one NaN in the tone" };
    return QLatin1String(names[int(bad)]);
}

// The largest magnitude from sample from on; infinity when one is not a number.
inline float peakFrom(const std::vector<float> &s, std::size_t from)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < s.size(); ++i)
        peak = std::isnan(s[i]) ? std::numeric_limits<float>::infinity()
                                : std::max(peak, std::fabs(s[i]));
    return peak;
}

// The level in dB of samples [from, from + count); -200 for silence.
inline double rmsDb(const std::vector<float> &s, std::size_t from, std::size_t count)
{
    double sum = 0.0;
    const std::size_t to = std::min(s.size(), from + count);
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * double(s[i]);
    const double mean = to > from ? sum / double(to - from) : 0.0;
    return mean > 0.0 ? 10.0 * std::log10(mean) : -200.0;
}

} // namespace BadSampleChain
