/*
 * Decouples a capturing thread from the audio graph through one ring of interleaved frames.
 * writeAudioData interleaves, cleans and stores samples of any length up to the ring's size;
 * requestProcessing then queues at most one pass on the node's own thread. That pass,
 * processPendingBlocks, calls triggerProcessingChainSlot for each whole block, which splits it
 * into the planar output buffers and emits outSignal. The threads share the ring and a few
 * atomics, while the output buffers belong to the processing side alone.
 */
#include "audio/APBufferSourceNode.h"

#include "audio/AudioDebugRecorder.h"
#include "foundation/FiniteSamples.h"
#include "foundation/RingBuffer.h"

#include <chrono>

namespace {
// Per-block copies between planar channels and whole frames; stereo, the usual
// case, gets loops the compiler can vectorise.
void interleave(const float *const *channels, int count, int frames, float *dst)
{
    if (count == 2) {
        const float *const left = channels[0];
        const float *const right = channels[1];
        for (int i = 0; i < frames; ++i) {
            dst[2 * i] = left[i];
            dst[2 * i + 1] = right[i];
        }
        return;
    }
    // Sample i of channel c goes to i * count + c: with 3 channels, frame 2 of channel 1 lands at
    // index 7. deinterleave reads by the same rule.
    for (int c = 0; c < count; ++c) {
        const float *const src = channels[c];
        for (int i = 0; i < frames; ++i)
            dst[i * count + c] = src[i];
    }
}

void deinterleave(const float *src, int count, int frames, float *const *channels)
{
    if (count == 2) {
        float *const left = channels[0];
        float *const right = channels[1];
        for (int i = 0; i < frames; ++i) {
            left[i] = src[2 * i];
            right[i] = src[2 * i + 1];
        }
        return;
    }
    for (int c = 0; c < count; ++c) {
        float *const dst = channels[c];
        for (int i = 0; i < frames; ++i)
            dst[i] = src[i * count + c];
    }
}
} // namespace

APBufferSourceNode::APBufferSourceNode(int sampleRate, int channels, float blockDuration)
    : APBaseNode(0, 1, sampleRate, blockDuration), m_channels(qMax(0, channels)),
      m_ring(std::make_unique<RingBuffer>())
{
    const int frames = m_nodeParams.outFrameCount;
    const size_t blockSamples = size_t(qMax(0, frames)) * size_t(m_channels);
    // 32 blocks of every channel, as 32 per-channel rings would hold.
    m_ring->init(int(blockSamples * sizeof(float) * kRingBlocks));
    for (WriterScratch &writer : m_writers)
        writer.frames.assign(blockSamples * kRingBlocks, 0.0f);
    m_readFrames.assign(blockSamples, 0.0f);
    m_buffers = allocateBuffers(m_channels, frames, false);
    // Blocks of 0.05 s give 4 paced blocks. Blocks of 0.01 s would give about 20 and are held to
    // 8, a quarter of the ring, so a waiting silent input stays far from overrunning it.
    if (blockDuration > 0.0f)
        m_pacedBlocks = qBound(1, int(kPacedSeconds / blockDuration), kRingBlocks / 4);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = m_channels;
    // The port gets the pointers only; the memory stays with m_buffers and is freed through it in
    // the destructor.
    out.channelBuffers = m_buffers;
    logCreated(QStringLiteral(" with %1 input frames").arg(m_nodeParams.inFrameCount));
}

APBufferSourceNode::~APBufferSourceNode()
{
    logDeleted();
    // A writer or a pass may still be using the ring and the buffers, so both are released only
    // after the wait.
    waitWhileProcessing();
    m_ring->destroy();
    freeBuffers(m_buffers);
}

void APBufferSourceNode::setEnabled(bool enabled)
{
    m_enabled.store(enabled, std::memory_order_release);
}

bool APBufferSourceNode::isEnabled() const
{
    return m_enabled.load(std::memory_order_acquire);
}

int APBufferSourceNode::bufferedFrames() const
{
    // Without channels the division below would be by zero. Otherwise the ring's byte count is
    // turned into frames: 3840 bytes of stereo are 480 frames.
    if (m_channels == 0)
        return 0;
    return m_ring->filled() / (m_channels * 4);
}

bool APBufferSourceNode::writeAudioData(float **channels, int frames)
{
    ProcessingScope scope(this);
    if (!channels || frames <= 0 || m_channels == 0)
        return false;
    // Each scratch holds 32 blocks, so stereo blocks of 480 frames allow writes of up to 15360
    // frames.
    const size_t samples = size_t(frames) * size_t(m_channels);
    if (samples > m_writers[0].frames.size()) {
        // More than the ring holds: refused whole, as the ring itself would.
        fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(-1), -1);
        return false;
    }
    // Claim a scratch no other writer is filling; acquire/release hand its
    // memory from one writer to the next.
    WriterScratch *writer = nullptr;
    for (WriterScratch &candidate : m_writers) {
        if (!candidate.busy.exchange(true, std::memory_order_acquire)) {
            writer = &candidate;
            break;
        }
    }
    if (!writer) {
        fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(-1), -1);
        return false;
    }
    interleave(channels, m_channels, frames, writer->frames.data());
    // A driver or plug-in that hands out NaN would poison every filter
    // behind the input and abort LAME.
    if (FiniteSamples::sanitize(writer->frames.data(), samples) > 0)
        m_replacedBadSamples.store(true, std::memory_order_relaxed);
    // Tested after the clean-up, so samples that were replaced by silence count as silent too.
    const bool silent = FiniteSamples::isDigitalSilence(writer->frames.data(), samples);
    int overwritten = 0;
    const int result
        = m_ring->write(writer->frames.data(), int(samples * sizeof(float)), 0, &overwritten);
    // Released only after the ring write, which still reads from this scratch; an earlier release
    // would let another writer overwrite it.
    writer->busy.store(false, std::memory_order_release);
    // The ring reports bytes: 7680 overwritten bytes of stereo add 960 dropped frames.
    if (overwritten > 0) {
        // The graph fell behind: what it had not taken yet is lost.
        m_droppedFrames.fetch_add(overwritten / qint64(m_channels * sizeof(float)),
                                  std::memory_order_relaxed);
        m_lastDropMs.store(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count(),
                           std::memory_order_relaxed);
    }
    if (result != 0)
        fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(result), result);
    return silent;
}

void APBufferSourceNode::requestProcessing(bool silentMayWait)
{
    // With 8 paced blocks of 480 frames, silence waits until 3840 frames are stored. This test
    // comes before the flag is set: returning with m_passQueued already true would keep every
    // later request from queuing a pass.
    if (silentMayWait && bufferedFrames() < m_pacedBlocks * m_nodeParams.inFrameCount)
        return;
    if (m_passQueued.exchange(true, std::memory_order_acq_rel))
        return;
    // A functor, not the slot's name: no method lookup on the callback thread.
    QMetaObject::invokeMethod(this, &APBufferSourceNode::processPendingBlocks,
                              Qt::QueuedConnection);
}

void APBufferSourceNode::processPendingBlocks()
{
    // Cleared first: a write landing during the pass queues the next one.
    m_passQueued.store(false, std::memory_order_release);
    const int n = m_nodeParams.inFrameCount;
    // The n > 0 test matters because zero-length blocks would satisfy the fill test every time.
    // The limit on k ends the pass even if a writer keeps refilling the ring; frames short of a
    // whole block stay for a later pass.
    for (int k = 0; k < kRingBlocks && n > 0 && bufferedFrames() >= n; ++k)
        triggerProcessingChainSlot();
}

void APBufferSourceNode::triggerProcessingChainSlot()
{
    ProcessingScope scope(this);
    const int n = m_nodeParams.inFrameCount;
    if (m_channels == 0 || n <= 0)
        return;
    const int bytes = n * m_channels * 4;
    // Nothing is taken unless a whole block is there, so a call that comes too early leaves the
    // ring as it was.
    if (m_ring->filled() < bytes || m_ring->read(m_readFrames.data(), bytes, 1) != bytes)
        return;
    deinterleave(m_readFrames.data(), m_channels, n, m_buffers.constData());
    // m_badSamplesReported is a plain bool because only this thread touches it; the atomic carries
    // the news from the writers.
    if (!m_badSamplesReported && m_replacedBadSamples.load(std::memory_order_relaxed)) {
        m_badSamplesReported = true;
        FiniteSamples::report(QStringLiteral("APBufferSourceNode: The audio input delivers samples "
                                             "that are not numbers: played as silence"));
    }

    // Recorded before the signal, so the taps hold the input as it was before later nodes change
    // the buffers in place.
    if (m_debugRecorder && m_debugRecorder->isEnabled()) {
        m_debugRecorder->writeTap(AudioDebugRecorder::srcNodeDebugFileCH1, m_buffers[0], n);
        if (m_channels >= 2)
            m_debugRecorder->writeTap(AudioDebugRecorder::srcNodeDebugFileCH2, m_buffers[1], n);
    }
    // The connected inSlot calls run directly inside this emit, so the node stays marked busy
    // until they have finished with its buffers.
    emit outSignal(this, 0);
}
