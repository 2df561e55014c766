#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

struct AVCodecContext;
struct AVFrame;
struct SwrContext;
class PlanarSampleRing;

// Converts decoded frames to planar float at its owner's output rate and
// channel count and appends them to a sample ring. It works in slices of at
// most kSliceFrames into a scratch allocated once by setOutput, so no frame,
// however long or however low its rate, needs more memory; what does not fit
// the ring waits in the converter until pull(). The converter is rebuilt when
// a frame's sample format, rate or channel layout differs from the one it was
// built for: joined files and streams that switch programmes change shape
// part way.
// Runs on its owner's decoding thread (the audio processor thread for the
// source nodes, a worker for the file loudness) under the owner's decode lock;
// owned by that node or measurement.
class FrameResampler
{
public:
    // Source rates outside these are refused: a header that claims 1 Hz would
    // resample 80 KB into gigabytes, a huge one would need a filter as large.
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 768000;
    static constexpr int kSliceFrames = 4096;

    enum class Setup { Ok, UnsupportedRate, AllocFailed, InitFailed };
    enum class Drain {
        NeedsInput, // the decoder wants the next packet
        RingFull, // the ring reached the fill limit, or output waits for room
        Ended, // the decoder is drained after its end-of-input marker
    };

    FrameResampler() = default;
    ~FrameResampler();
    FrameResampler(const FrameResampler &) = delete;
    FrameResampler &operator=(const FrameResampler &) = delete;

    static bool isSupportedRate(int rate);
    // Layouts without a known order (a 64-channel WAV) cannot be rematrixed by
    // FFmpeg 5.1 on its own: input channel i goes to output i modulo the output
    // count, each output averaging its share. Call between allocation and init.
    static bool setUnorderedMixMatrix(SwrContext *swr, int inChannels, int outChannels);

    // Output format; allocates the scratch. Called once, before open().
    void setOutput(int channels, int sampleRate);
    // Builds the converter for the format a decoder announces.
    Setup open(const AVChannelLayout &layout, int sampleFormat, int sampleRate);
    void close();
    bool isOpen() const { return m_swr != nullptr; }
    // Drops buffered audio and the filter history (after a seek).
    void reset();

    // Converts one frame; what does not fit into the ring stays buffered.
    void convert(const AVFrame *frame, PlanarSampleRing &ring);
    // Moves buffered output into the ring; true when none is left.
    bool pull(PlanarSampleRing &ring);
    // After the last frame: moves the converter's tail into the ring; true
    // once all of it is there.
    bool flush(PlanarSampleRing &ring);
    // Pulls what is buffered, then receives and converts frames while the
    // ring holds fewer than fillLimit frames.
    Drain drain(AVCodecContext *codec, AVFrame *frame, PlanarSampleRing &ring, int fillLimit);

    // Samples that were not numbers (or absurdly loud) and went into the ring
    // as silence since the last call; resets the count.
    std::size_t takeReplacedSamples();

private:
    bool matches(const AVFrame *frame) const;
    void follow(const AVFrame *frame, PlanarSampleRing &ring);
    // One swr_convert per slice until the converter runs dry or the ring is full.
    void convertSlices(const uint8_t **in, int inFrames, PlanarSampleRing &ring);

    SwrContext *m_swr = nullptr;
    AVChannelLayout m_inLayout {};
    int m_inFormat = -1;
    int m_inRate = 0;
    // The current input format could not be converted: its frames are dropped.
    bool m_refused = false;
    bool m_pending = false;
    bool m_flushing = false;
    int m_outChannels = 0;
    int m_outRate = 0;
    std::vector<std::vector<float>> m_scratch;
    std::vector<float *> m_pointers;
    std::size_t m_replaced = 0;
};
