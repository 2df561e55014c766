/*
 * Changes the sample rate of a stream whose input and output blocks rarely line up. Connecting
 * builds, for each channel, a converter, a store for untaken input, a conversion buffer and a
 * ring. For each input block, inSlot joins leftover and new samples, runs the converter until the
 * input is used up or nothing moves, and writes the result to the ring. Once the channels are
 * done, it emits as many whole output blocks as the least filled ring holds, which may be none or
 * several. Frame counts become bytes at the rings, four per float sample.
 */
#include "audio/APResamplerNode.h"

#include "foundation/FiniteSamples.h"
#include "foundation/RingBuffer.h"

#include <samplerate.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kRingBlocks = 4;
}

APResamplerNode::APResamplerNode(int outSampleRate) : APBaseNode(1, 1), m_outRate(outSampleRate)
{
    logCreated();
}

APResamplerNode::~APResamplerNode()
{
    logDeleted();
    // A block in flight uses the converters and rings, so they are released only after it ends.
    waitWhileProcessing();
    releaseChannels();
}

void APResamplerNode::releaseChannels()
{
    for (Channel &channel : m_channels) {
        // The converter is held by a raw pointer, so clearing m_channels alone would leak it.
        if (channel.state)
            src_delete(channel.state);
        if (channel.ring)
            channel.ring->destroy();
    }
    m_channels.clear();
    freeBuffers(m_outputBuffers);
}

void APResamplerNode::updateAudioChannelPointers()
{
    // The node behind needs no refresh: the output uses this node's own buffers, whose addresses
    // do not depend on the input.
    refreshInputPointers(ORVIX_METHOD);
}

APBaseNode::ErrorCode APResamplerNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                      int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    const NodeParams src = srcNode->getNodeParams();
    if (src.outSampleRate <= 0 || m_outRate <= 0) {
        fail(ORVIX_METHOD,
             QStringLiteral("Error while initializing sample rate converter: invalid rates %1 -> %2")
                 .arg(src.outSampleRate)
                 .arg(m_outRate),
             ConverterInitFailed);
        return ConverterInitFailed;
    }
    // The graph's own block rule at the target rate: scaling the input block
    // instead (round(round(Rin x d) x Rout / Rin)) can miss it by a frame, and a
    // mixer then refuses this path or the monitor device starves on it. The
    // rings absorb the fraction of a frame per block that the two lengths differ.
    const int outFrames = framesForDuration(m_outRate, src.blockDuration);
    if (outFrames <= 0) {
        fail(ORVIX_METHOD,
             QStringLiteral("Error while initializing sample rate converter: no output block at "
                            "%1 Hz for %2 s")
                 .arg(m_outRate)
                 .arg(double(src.blockDuration)),
             ConverterInitFailed);
        return ConverterInitFailed;
    }
    // The checks above come before this point, so a source they refuse leaves an earlier link's
    // converters and buffers in place.
    linkSource(srcNode, srcPortNum, inPortNum);
    // Set after linking, so that the nodes behind see the target rate and block length rather than
    // the source's.
    m_nodeParams.outSampleRate = m_outRate;
    m_nodeParams.outFrameCount = outFrames;
    m_inputPorts[0].interleaved = false;

    releaseChannels();
    const int channels = m_inputPorts[0].channelCount;
    const int inFrames = m_nodeParams.inFrameCount;
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = channels;
    for (int c = 0; c < channels; ++c) {
        int error = 0;
        // One single-channel converter per planar channel, so the samples need no interleaving.
        SRC_STATE *state = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error);
        if (!state) {
            fail(ORVIX_METHOD,
                 QStringLiteral("Error while initializing sample rate converter: %1")
                     .arg(QString::fromUtf8(src_strerror(error))),
                 ConverterInitFailed);
            out.channelBuffers = m_outputBuffers;
            return ConverterInitFailed;
        }
        Channel channel;
        channel.state = state;
        // Room for a block plus what the converter left over from the last one.
        channel.pending.assign(size_t(inFrames) * 2 + 16, 0.0f);
        channel.conversion.assign(size_t(outFrames) * 2 + 64, 0.0f);
        channel.ring = std::make_unique<RingBuffer>();
        // The size is in bytes: with 480 output frames, 480 * 4 * 4 = 7680 bytes, which is four
        // blocks of float samples.
        channel.ring->init(outFrames * 4 * kRingBlocks);
        m_channels.push_back(std::move(channel));
        m_outputBuffers.push_back(new float[size_t(qMax(1, outFrames))]());
    }
    // Assigned after the loop: the two vectors share storage only until one is changed, so an
    // earlier copy would miss the buffers added later.
    out.channelBuffers = m_outputBuffers;
    return NoError;
}

void APResamplerNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    const int n = m_nodeParams.inFrameCount;
    const int outFrames = m_nodeParams.outFrameCount;
    // Output rate over input rate, as libsamplerate expects: 44100 to 48000 gives about 1.088.
    const double ratio = double(m_outRate) / double(m_nodeParams.inSampleRate);
    const int channels = qMin(int(in.channelBuffers.size()), int(m_channels.size()));
    if (channels == 0 || outFrames <= 0)
        return;

    int minFilled = -1;
    for (int j = 0; j < channels; ++j) {
        Channel &channel = m_channels[size_t(j)];
        // With nothing left over, the converter reads the input block itself;
        // only what it does not take is copied aside for the next block.
        const float *source = in.channelBuffers[j];
        int available = n;
        if (channel.pendingFrames > 0) {
            // Keep the newest input when a backlog cannot be converted at all.
            const int capacity = int(channel.pending.size());
            // With 441 input frames the store holds 898. If 500 are waiting, 500 + 441 is 43 too
            // many, so the oldest 43 go and the new block fits exactly.
            if (channel.pendingFrames + n > capacity) {
                const int drop = channel.pendingFrames + n - capacity;
                std::memmove(channel.pending.data(), channel.pending.data() + drop,
                             size_t(channel.pendingFrames - drop) * sizeof(float));
                channel.pendingFrames -= drop;
            }
            std::memcpy(channel.pending.data() + channel.pendingFrames, source,
                        size_t(n) * sizeof(float));
            channel.pendingFrames += n;
            source = channel.pending.data();
            available = channel.pendingFrames;
        }

        bool ringOk = true;
        bool converted = true;
        int offset = 0;
        // One call may stop early when the conversion buffer is full, so the rest of the input
        // goes in on further passes.
        while (offset < available) {
            SRC_DATA data;
            std::memset(&data, 0, sizeof(data));
            data.data_in = source + offset;
            data.input_frames = available - offset;
            data.data_out = channel.conversion.data();
            data.output_frames = long(channel.conversion.size());
            // The stream goes on after this block, so the converter must not flush; it keeps its
            // history and the block edges stay seamless.
            data.end_of_input = 0;
            data.src_ratio = ratio;
            const int error = src_process(channel.state, &data);
            if (error != 0) {
                fail(ORVIX_METHOD,
                     QStringLiteral("Error while executing sample rate conversion: %1")
                         .arg(QString::fromUtf8(src_strerror(error))),
                     ConversionFailed);
                converted = false;
                break;
            }
            const int used = int(data.input_frames_used);
            const int generated = int(data.output_frames_gen);
            offset += used;
            if (generated > 0
                && FiniteSamples::sanitize(channel.conversion.data(), size_t(generated)) > 0) {
                // A NaN or huge input sample spreads over the converter's whole
                // window: the stretch it reached is silenced, and the
                // converter forgets it.
                std::fill(channel.conversion.begin(), channel.conversion.begin() + generated, 0.0f);
                src_reset(channel.state);
            }
            // After a failed write the rest of this block is still converted, so the input is used
            // up, but no more of it is stored.
            if (generated > 0 && ringOk) {
                const int result = channel.ring->write(channel.conversion.data(), generated * 4, 0);
                if (result != 0) {
                    fail(ORVIX_METHOD,
                         QStringLiteral("Writing to ring buffer failed: %1").arg(result), result);
                    ringOk = false;
                }
            }
            // Without progress on either side another pass would do the same again, so the loop
            // ends and the remaining input waits for the next block.
            if (used == 0 && generated == 0)
                break;
        }
        const int left = available - offset;
        // The source may be the pending store itself, so the ranges can overlap and memcpy would
        // not do.
        if (left > 0)
            std::memmove(channel.pending.data(), source + offset, size_t(left) * sizeof(float));
        // Updated before the error return, so a failed conversion keeps the input it had not
        // taken.
        channel.pendingFrames = left;
        if (!converted)
            return;
        // The minimum over the channels decides, because a block can go out only when each of them
        // has it. A failed write counts as empty and holds back output for this round.
        const int filled = ringOk ? channel.ring->filled() : 0;
        if (minFilled < 0 || filled < minFilled)
            minFilled = filled;
    }

    // With 480 output frames a block is 1920 bytes: 3000 bytes in the least filled ring give one
    // block, and 1080 stay for the next round.
    const int blocks = minFilled / (outFrames * 4);
    for (int k = 0; k < blocks; ++k) {
        // constData keeps the vector from detaching from the copy in the output port, which would
        // allocate on the audio thread. The channels are all read before the emit, and the next
        // pass overwrites the same buffers.
        for (int j = 0; j < channels; ++j)
            m_channels[size_t(j)].ring->read(m_outputBuffers.constData()[j], outFrames * 4, 1);
        emit outSignal(this, 0);
    }
}
