/*
 * Pulls packets from a file, decodes them and converts the frames to mono float in fixed-size
 * slices. After open() the caller alternates readPacket() with receiveFrame() and convertFrame()
 * until End, then calls sendEndOfStream(), takes the remaining frames and finishes with flush().
 * The recorded input layout, format and rate describe what the converter was built for and decide
 * when it has to be rebuilt.
 */
#include "MonoFloatDecoder.h"

#include "sources/FrameResampler.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Input for the calls that only fetch what the converter holds: a pointer
// per possible channel, never read with a count of 0.
const uint8_t *kNoInput[64] = {};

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

MonoFloatDecoder::~MonoFloatDecoder()
{
    close();
}

// May be called in any state, also twice: the FFmpeg free functions accept null and reset the
// pointers they are given. The slice buffer keeps its memory.
void MonoFloatDecoder::close()
{
    swr_free(&m_swr);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    av_channel_layout_uninit(&m_inLayout);
    m_stream = -1;
    m_outRate = 0;
    m_duration = 0.0;
    m_inFormat = -1;
    m_inRate = 0;
    m_refused = false;
    m_sliceFull = false;
}

// Steps run in dependency order and the first failure is returned. What was opened up to then
// stays allocated until close(), the next open() or the destructor.
MonoFloatDecoder::OpenResult MonoFloatDecoder::open(const QString &path)
{
    close();
    const QByteArray utf8 = path.toUtf8();
    if (avformat_open_input(&m_format, utf8.constData(), nullptr, nullptr) < 0) {
        m_format = nullptr; // freed by FFmpeg on failure
        return OpenResult::OpenInput;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0)
        return OpenResult::StreamInfo;
    const AVCodec *decoder = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_stream < 0 || !decoder)
        return OpenResult::NoAudioStream;
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec)
        return OpenResult::CodecContext;
    const AVStream *stream = m_format->streams[m_stream];
    if (avcodec_parameters_to_context(m_codec, stream->codecpar) < 0)
        return OpenResult::CodecParameters;
    if (avcodec_open2(m_codec, decoder, nullptr) < 0)
        return OpenResult::OpenCodec;

    // The container counts in microseconds, the stream in its own time base: 441000 ticks of
    // 1/44100 s are 10 seconds.
    if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        m_duration = double(m_format->duration) / 1000000.0;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_duration = double(stream->duration) * av_q2d(stream->time_base);
    else
        m_duration = 0.0;

    m_outRate = m_codec->sample_rate;
    m_slice.assign(size_t(kSliceSamples), 0.0f);
    AVChannelLayout layout {};
    normalizedLayout(m_codec->ch_layout, &layout);
    SwrContext *swr = nullptr;
    AVChannelLayout mono {};
    av_channel_layout_default(&mono, 1);
    const int rc = swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_FLTP, m_outRate, &layout,
        m_codec->sample_fmt, m_codec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&mono);
    av_channel_layout_uninit(&m_inLayout);
    // The struct copy takes over whatever the local layout owns, so the local one must not be
    // uninitialised as well.
    m_inLayout = layout;
    m_inFormat = m_codec->sample_fmt;
    m_inRate = m_codec->sample_rate;
    if (rc < 0 || !swr) {
        swr_free(&swr);
        return OpenResult::AllocResampler;
    }
    m_swr = swr;
    if (!initConverter(m_swr, m_inLayout))
        return OpenResult::InitResampler;
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame)
        return OpenResult::AllocResampler;
    return OpenResult::Ok;
}

MonoFloatDecoder::Read MonoFloatDecoder::readPacket()
{
    if (!m_format || !m_packet)
        return Read::End;
    if (av_read_frame(m_format, m_packet) < 0)
        return Read::End;
    const bool audio = m_packet->stream_index == m_stream;
    if (audio)
        avcodec_send_packet(m_codec, m_packet); // a refused packet is skipped
    // The packet is reused for the next read, so its reference has to be dropped for streams that
    // are not decoded too.
    av_packet_unref(m_packet);
    return audio ? Read::Audio : Read::Other;
}

void MonoFloatDecoder::sendEndOfStream()
{
    // A null packet switches the decoder to draining; receiveFrame() then returns the frames it
    // still held back.
    if (m_codec)
        avcodec_send_packet(m_codec, nullptr);
}

bool MonoFloatDecoder::receiveFrame()
{
    // A decoder that wants more input, one that is fully drained and one that failed all give
    // false here.
    return m_codec && m_frame && avcodec_receive_frame(m_codec, m_frame) >= 0;
}

bool MonoFloatDecoder::frameNeedsNewConverter() const
{
    // A frame that reports no rate is taken to have the current input rate.
    const int rate = m_frame->sample_rate > 0 ? m_frame->sample_rate : m_inRate;
    if (m_frame->format != m_inFormat || rate != m_inRate)
        return true;
    if (m_frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        return av_channel_layout_compare(&m_frame->ch_layout, &m_inLayout) != 0;
    // The recorded layout was normalised when the converter was made, so an unordered frame is
    // compared by its default layout. Compared raw, it could look different each time and force a
    // rebuild per frame.
    AVChannelLayout layout {};
    av_channel_layout_default(&layout, m_frame->ch_layout.nb_channels);
    const bool differs = av_channel_layout_compare(&layout, &m_inLayout) != 0;
    av_channel_layout_uninit(&layout);
    return differs;
}

bool MonoFloatDecoder::initConverter(SwrContext *swr, const AVChannelLayout &in)
{
    // FFmpeg cannot mix channels without an order (a 64-channel WAV) down by
    // itself; the mono mix is then their mean, as the file source node folds them.
    if (in.order == AV_CHANNEL_ORDER_UNSPEC
        && !FrameResampler::setUnorderedMixMatrix(swr, in.nb_channels, 1))
        return false;
    return swr_init(swr) >= 0;
}

// Records the new shape before checking it, so that even a refused one is remembered. The layout
// passed in must not be m_inLayout, which is cleared first.
bool MonoFloatDecoder::buildConverter(const AVChannelLayout &layout, int format, int rate)
{
    swr_free(&m_swr);
    av_channel_layout_uninit(&m_inLayout);
    normalizedLayout(layout, &m_inLayout);
    m_inFormat = format;
    m_inRate = rate;
    m_sliceFull = false;
    if (rate <= 0 || m_inLayout.nb_channels <= 0 || m_outRate <= 0)
        return false;
    // The limits apply only to a rate that differs from the output rate; an equal one needs no
    // resampling and passes.
    if (rate != m_outRate && (rate < kMinChangedRate || rate > kMaxChangedRate))
        return false;
    AVChannelLayout mono {};
    av_channel_layout_default(&mono, 1);
    const int rc = swr_alloc_set_opts2(&m_swr, &mono, AV_SAMPLE_FMT_FLTP, m_outRate, &m_inLayout,
        AVSampleFormat(format), rate, 0, nullptr);
    av_channel_layout_uninit(&mono);
    if (rc < 0 || !m_swr || !initConverter(m_swr, m_inLayout)) {
        swr_free(&m_swr);
        return false;
    }
    return true;
}

void MonoFloatDecoder::rebuildForFrame()
{
    const int rate = m_frame->sample_rate > 0 ? m_frame->sample_rate : m_inRate;
    // The refused shape is kept, so its next frames match it and are dropped.
    m_refused = !buildConverter(m_frame->ch_layout, m_frame->format, rate);
}

int MonoFloatDecoder::firstSlice()
{
    m_sliceFull = false;
    if (m_refused || !m_swr || m_frame->nb_samples <= 0)
        return 0;
    uint8_t *out[1] = { reinterpret_cast<uint8_t *>(m_slice.data()) };
    // The converter takes in the whole frame and keeps what does not fit. Without a rate change, a
    // frame of 20000 samples comes out as 8192 here, then 8192 and 3616 from drainSlice().
    const int n = swr_convert(m_swr, out, kSliceSamples,
        const_cast<const uint8_t **>(m_frame->extended_data), m_frame->nb_samples);
    m_sliceFull = n == kSliceSamples;
    // A conversion error is negative and becomes 0, which ends the caller's loop like an empty
    // slice.
    return n > 0 ? n : 0;
}

int MonoFloatDecoder::drainSlice(bool flushing)
{
    // A short slice means nothing more is waiting, so the next call stops here. Callers that flush
    // set the flag themselves to get the first call through.
    if (!m_sliceFull || !m_swr || m_refused)
        return 0;
    uint8_t *out[1] = { reinterpret_cast<uint8_t *>(m_slice.data()) };
    // No input flushes the filter's tail; an empty input only fetches what waits.
    const int n = swr_convert(m_swr, out, kSliceSamples, flushing ? nullptr : kNoInput, 0);
    m_sliceFull = n == kSliceSamples;
    return n > 0 ? n : 0;
}

void MonoFloatDecoder::releaseFrame()
{
    av_frame_unref(m_frame);
}
