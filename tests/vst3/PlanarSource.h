#pragma once

#include "audio/APBaseNode.h"

#include <algorithm>

// A planar source whose buffers the test fills before each block.
// Test thread or the feeder thread; owned by the test.
class PlanarSource : public APBaseNode
{
public:
    PlanarSource(int sampleRate, int channels, int frames)
        : APBaseNode(0, 1)
    {
        m_nodeParams.inSampleRate = m_nodeParams.outSampleRate = sampleRate;
        m_nodeParams.inFrameCount = m_nodeParams.outFrameCount = frames;
        m_outputPorts[0].channelCount = channels;
        m_outputPorts[0].interleaved = false;
        m_outputPorts[0].channelBuffers = allocateBuffers(channels, frames, true);
        m_frames = frames;
    }
    ~PlanarSource() override { freeBuffers(m_outputPorts[0].channelBuffers); }

    void fill(float value)
    {
        for (float *ch : m_outputPorts[0].channelBuffers)
            std::fill(ch, ch + m_frames, value);
    }
    float sample(int channel, int i) const { return m_outputPorts[0].channelBuffers[channel][i]; }
    float *channel(int c) { return m_outputPorts[0].channelBuffers[c]; }
    int frames() const { return m_frames; }

private:
    int m_frames = 0;
};
