/*
 * Weaves separate channel buffers into a single buffer, frame by frame, and announces it on output
 * port 0. connectSrcNode sizes that buffer from the source's channel count, and inSlot refills it
 * for each accepted block, so receivers see the same memory every time with new contents.
 */
#include "audio/APInterleaverNode.h"

#include <cstring>

APInterleaverNode::APInterleaverNode() : APBaseNode(1, 1)
{
    logCreated();
}

APInterleaverNode::~APInterleaverNode()
{
    logDeleted();
    // inSlot writes into the buffer, so it is freed only after the wait.
    waitWhileProcessing();
    freeBuffers(m_buffer);
}

void APInterleaverNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APInterleaverNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                        int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    const int channels = m_inputPorts[0].channelCount;
    freeBuffers(m_buffer);
    // One allocation holds every channel: 512 frames of stereo need 1024 floats.
    m_buffer = allocateBuffers(1, m_nodeParams.outFrameCount * qMax(1, channels), false);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = true;
    out.channelCount = channels;
    out.channelBuffers = m_buffer;
    return NoError;
}

void APInterleaverNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    const int c = qMin(int(in.channelBuffers.size()), in.channelCount);
    const int n = m_nodeParams.inFrameCount;
    // Without a buffer the copying is skipped, but the signal is still sent.
    float *out = m_buffer.isEmpty() ? nullptr : m_buffer[0];
    if (out && c == 1) {
        // With one channel both layouts are identical, so a plain copy is enough.
        std::memcpy(out, in.channelBuffers[0], size_t(n) * sizeof(float));
    } else if (out && c == 2) {
        // Stereo, the usual case, in a loop the compiler can vectorise.
        const float *const left = in.channelBuffers[0];
        const float *const right = in.channelBuffers[1];
        for (int i = 0; i < n; ++i) {
            out[2 * i] = left[i];
            out[2 * i + 1] = right[i];
        }
    } else if (out) {
        // Sample i of channel k lands at i * c + k: with 3 channels, frame 2 of channel 1 goes to
        // index 7. Each pass fills one channel and leaves gaps for the others.
        for (int k = 0; k < c; ++k) {
            const float *src = in.channelBuffers[k];
            for (int i = 0; i < n; ++i)
                out[i * c + k] = src[i];
        }
    }
    emit outSignal(this, 0);
}
