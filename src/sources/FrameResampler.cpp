/*
 * Turns frames from an FFmpeg decoder into planar float at one fixed rate and channel count and
 * writes them to a ring. Data runs from drain() through convert() to convertSlices(); a frame
 * whose format differs from the recorded input makes follow() empty the old converter and open a
 * new one. What the ring cannot take stays inside the converter, marked by m_pending, and pull()
 * fetches it before newer frames are received. setOutput() has to come before open(), which builds
 * the converter from its values. No lock is taken here, so calls must be serialised by the owner.
 */
#include "sources/FrameResampler.h"

#include "foundation/FiniteSamples.h"
#include "sources/PlanarSampleRing.h"

#include <QDebug>

#include <algorithm>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Input for the calls that only fetch what the converter holds: a pointer
// per possible channel, never read with a count of 0.
const uint8_t *kNoInput[64] = {};

// A channel count without a default layout stays unordered even after this, which is why open()
// looks at the order again.
void normalizedLayout(const AVChannelLayout &from, AVChannelLayout *to)
{
    // Some decoders report channels without an order; give them the default one.
    // The copy frees what *to holds first, so *to is always an initialised layout.
    if (from.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(to, from.nb_channels);
    else
        av_channel_layout_copy(to, &from);
}

} // namespace

FrameResampler::~FrameResampler()
{
    close();
    av_channel_layout_uninit(&m_inLayout);
}

// Must run between allocation and swr_init(), which takes the matrix over. The matrix has one row
// per output with a column for each input.
bool FrameResampler::setUnorderedMixMatrix(SwrContext *swr, int inChannels, int outChannels)
{
    if (inChannels < 1 || outChannels < 1)
        return false;
    std::vector<double> matrix(size_t(inChannels) * size_t(outChannels), 0.0);
    for (int out = 0; out < outChannels; ++out) {
        // Inputs are dealt out in turn and averaged. With 5 inputs and 2 outputs, output 0 takes
        // inputs 0, 2 and 4 at 1/3 each and output 1 takes 1 and 3 at 1/2. With 1 input, output 1
        // has an empty row and stays silent.
        const int share = (inChannels - out + outChannels - 1) / outChannels;
        for (int in = out; in < inChannels; in += outChannels)
            matrix[size_t(out) * size_t(inChannels) + size_t(in)] = 1.0 / std::max(share, 1);
    }
    return swr_set_matrix(swr, matrix.data(), inChannels) >= 0;
}

bool FrameResampler::isSupportedRate(int rate)
{
    return rate >= kMinSampleRate && rate <= kMaxSampleRate;
}

void FrameResampler::setOutput(int channels, int sampleRate)
{
    m_outChannels = std::max(channels, 1);
    m_outRate = sampleRate;
    m_scratch.assign(size_t(m_outChannels), std::vector<float>(size_t(kSliceFrames), 0.0f));
    m_pointers.resize(size_t(m_outChannels));
    for (size_t c = 0; c < m_scratch.size(); ++c)
        m_pointers[c] = m_scratch[c].data();
}

FrameResampler::Setup FrameResampler::open(
    const AVChannelLayout &layout, int sampleFormat, int sampleRate)
{
    close();
    av_channel_layout_uninit(&m_inLayout);
    normalizedLayout(layout, &m_inLayout);
    m_inFormat = sampleFormat;
    m_inRate = sampleRate;
    // Set before the first early return, so a failed open leaves the format recorded as refused.
    m_refused = true;
    if (!isSupportedRate(sampleRate))
        return Setup::UnsupportedRate;
    AVChannelLayout outLayout {};
    av_channel_layout_default(&outLayout, m_outChannels);
    const int rc = swr_alloc_set_opts2(&m_swr, &outLayout, AV_SAMPLE_FMT_FLTP, m_outRate,
        &m_inLayout, AVSampleFormat(sampleFormat), sampleRate, 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || !m_swr) {
        swr_free(&m_swr);
        return Setup::AllocFailed;
    }
    if ((m_inLayout.order == AV_CHANNEL_ORDER_UNSPEC
            && !setUnorderedMixMatrix(m_swr, m_inLayout.nb_channels, m_outChannels))
        || swr_init(m_swr) < 0) {
        swr_free(&m_swr);
        return Setup::InitFailed;
    }
    m_refused = false;
    return Setup::Ok;
}

// The recorded input format survives: frames of that format are then dropped until open() runs,
// while a frame of another format opens a converter through follow().
void FrameResampler::close()
{
    swr_free(&m_swr);
    m_pending = false;
    m_flushing = false;
}

void FrameResampler::reset()
{
    m_pending = false;
    m_flushing = false;
    if (m_swr)
        swr_init(m_swr);
}

bool FrameResampler::matches(const AVFrame *frame) const
{
    const int rate = frame->sample_rate > 0 ? frame->sample_rate : m_inRate;
    if (frame->format != m_inFormat || rate != m_inRate)
        return false;
    if (frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        return av_channel_layout_compare(&frame->ch_layout, &m_inLayout) == 0;
    // A default layout is a plain mask: nothing to allocate per frame.
    AVChannelLayout layout {};
    // open() applied the same default to its layout; comparing the raw unordered one could reopen
    // the converter on each frame.
    av_channel_layout_default(&layout, frame->ch_layout.nb_channels);
    const bool same = av_channel_layout_compare(&layout, &m_inLayout) == 0;
    av_channel_layout_uninit(&layout);
    return same;
}

void FrameResampler::follow(const AVFrame *frame, PlanarSampleRing &ring)
{
    // What the old converter still holds belongs before the new frame; the
    // owner only decodes with room in the ring, so the short tail fits.
    if (m_swr) {
        // pull() returns early unless m_pending is set, and m_flushing makes it pass null input,
        // which drains the resampler's delay. open() clears both flags through close().
        m_flushing = true;
        m_pending = true;
        pull(ring);
    }
    const int rate = frame->sample_rate > 0 ? frame->sample_rate : m_inRate;
    const Setup setup = open(frame->ch_layout, frame->format, rate);
    if (setup == Setup::Ok) {
        qDebug().noquote() << QStringLiteral("FrameResampler: Input changed to %1 Hz, %2 ch")
                                  .arg(rate)
                                  .arg(frame->ch_layout.nb_channels);
        return;
    }
    // Logged once: the refused format is kept, so its next frames match it
    // and are dropped silently until the format changes again.
    if (setup == Setup::UnsupportedRate)
        qWarning().noquote() << QStringLiteral(
            "FrameResampler: Unsupported sample rate %1 Hz, audio dropped until the format changes")
                                    .arg(rate);
    else
        qWarning().noquote() << QStringLiteral(
            "FrameResampler: Cannot convert %1 Hz, %2 ch, audio dropped until the format changes")
                                    .arg(rate)
                                    .arg(frame->ch_layout.nb_channels);
}

void FrameResampler::convert(const AVFrame *frame, PlanarSampleRing &ring)
{
    if (!frame || frame->nb_samples <= 0 || m_pointers.empty())
        return;
    if (!matches(frame))
        follow(frame, ring);
    if (m_refused || !m_swr)
        return;
    convertSlices(const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples, ring);
}

void FrameResampler::convertSlices(const uint8_t **in, int inFrames, PlanarSampleRing &ring)
{
    auto **out = reinterpret_cast<uint8_t **>(m_pointers.data());
    // The frame is handed over in the first call only; later rounds fetch what the converter
    // buffered.
    for (;;) {
        const int room = std::min(kSliceFrames, ring.space());
        // With no room the input is buffered by the converter.
        const int k = swr_convert(m_swr, out, room, in, inFrames);
        if (k < 0) {
            m_pending = false;
            return;
        }
        if (k > 0) {
            // A float file or stream can hold NaN and infinities: they would
            // poison every filter behind the source and abort LAME.
            for (float *channel : m_pointers)
                m_replaced += FiniteSamples::sanitize(channel, size_t(k));
            ring.write(m_pointers.data(), k);
        }
        // Fewer frames than asked for means the converter has run dry: 300 returned for a room of
        // 500 ends the loop, while a full 500 may leave more behind.
        if (k < room) {
            m_pending = false;
            return;
        }
        if (ring.space() == 0) {
            m_pending = true;
            return;
        }
        in = m_flushing ? nullptr : kNoInput;
        inFrames = 0;
    }
}

// Returns true when nothing is left to fetch, false when the ring must be emptied further first.
bool FrameResampler::pull(PlanarSampleRing &ring)
{
    if (!m_pending || !m_swr || m_pointers.empty()) {
        m_pending = false;
        return true;
    }
    if (ring.space() == 0)
        return false;
    convertSlices(m_flushing ? nullptr : kNoInput, 0, ring);
    return !m_pending;
}

// Call again until it returns true. m_flushing stays set afterwards, so further calls add nothing;
// reset() or close() clears it before new input.
bool FrameResampler::flush(PlanarSampleRing &ring)
{
    if (!m_swr || m_refused)
        return true;
    if (!m_flushing) {
        m_flushing = true;
        m_pending = true;
    }
    return pull(ring);
}

std::size_t FrameResampler::takeReplacedSamples()
{
    return std::exchange(m_replaced, std::size_t(0));
}

FrameResampler::Drain FrameResampler::drain(
    AVCodecContext *codec, AVFrame *frame, PlanarSampleRing &ring, int fillLimit)
{
    if (!codec || !frame)
        return Drain::Ended;
    // Older samples go first, or the next frame would be queued behind a full ring.
    if (!pull(ring))
        return Drain::RingFull;
    // The limit is checked before a frame, not within it: at a fill of 900 and a limit of 1000, a
    // frame giving 1152 samples is still written as far as the ring has space.
    while (ring.fill() < fillLimit) {
        const int rc = avcodec_receive_frame(codec, frame);
        if (rc == AVERROR_EOF)
            return Drain::Ended;
        // Decoder errors land here as well as EAGAIN, so the caller goes on with the next packet.
        if (rc < 0)
            return Drain::NeedsInput;
        convert(frame, ring);
        av_frame_unref(frame);
        if (m_pending)
            return Drain::RingFull;
    }
    // Also reached when the fill limit stops the loop, even though the ring itself still has
    // space.
    return Drain::RingFull;
}
