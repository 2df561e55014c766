#pragma once

#include <vector>

struct AVCodecContext;
struct AVFrame;
struct SwrContext;
class PlanarSampleRing;

// Drains a decoder, converts every frame to planar float at the output format
// and appends it to a sample ring, dropping what does not fit. Used by the
// source nodes on their own thread under their decode lock; the scratch
// buffers grow to the largest frame seen and are then reused.
class FrameResampler
{
public:
    // Receives frames until the decoder asks for input, ends or fails.
    // Returns the number of frames written into the ring.
    int drain(AVCodecContext *codec, SwrContext *swr, AVFrame *frame, PlanarSampleRing &ring);

    // Converts one decoded frame (or flushes the resampler when frame is null).
    int convert(SwrContext *swr, const AVFrame *frame, PlanarSampleRing &ring);

private:
    std::vector<std::vector<float>> m_scratch;
    std::vector<float *> m_pointers;
};
