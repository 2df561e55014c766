#include "sources/FrameResampler.h"

#include "sources/PlanarSampleRing.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

int FrameResampler::drain(
    AVCodecContext *codec, SwrContext *swr, AVFrame *frame, PlanarSampleRing &ring)
{
    if (!codec || !swr || !frame)
        return 0;
    int total = 0;
    while (avcodec_receive_frame(codec, frame) >= 0) {
        total += convert(swr, frame, ring);
        av_frame_unref(frame);
    }
    return total;
}

int FrameResampler::convert(SwrContext *swr, const AVFrame *frame, PlanarSampleRing &ring)
{
    const int inSamples = frame ? frame->nb_samples : 0;
    const int n = swr_get_out_samples(swr, inSamples);
    if (n < 1)
        return 0;
    const int channels = ring.channels();
    if (m_scratch.size() != size_t(channels))
        m_scratch.resize(size_t(channels));
    m_pointers.resize(size_t(channels));
    for (int c = 0; c < channels; ++c) {
        if (m_scratch[size_t(c)].size() < size_t(n))
            m_scratch[size_t(c)].resize(size_t(n));
        m_pointers[size_t(c)] = m_scratch[size_t(c)].data();
    }
    const int k = swr_convert(swr, reinterpret_cast<uint8_t **>(m_pointers.data()), n,
        frame ? const_cast<const uint8_t **>(frame->extended_data) : nullptr, inSamples);
    if (k <= 0)
        return 0;
    return ring.write(m_pointers.data(), k);
}
