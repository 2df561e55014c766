#include "effects/LoudnessMeasurement.h"

#include "effects/LoudnessMeter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct FormatCloser
{
    void operator()(AVFormatContext *ctx) const { avformat_close_input(&ctx); }
};
struct CodecFreer
{
    void operator()(AVCodecContext *ctx) const { avcodec_free_context(&ctx); }
};
struct SwrFreer
{
    void operator()(SwrContext *ctx) const { swr_free(&ctx); }
};
struct PacketFreer
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct FrameFreer
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};

bool isCancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Converts each decoded frame and feeds the meter until the frame limit.
// The meter is fed in 100 ms chunks whatever the decoder's frame size, so its
// 400 ms and 3 s windows are whole and line up with the standard's blocks.
class FrameConsumer
{
public:
    FrameConsumer(SwrContext *swr, int outChannels, int meterRate, std::int64_t limit)
        : m_swr(swr)
        , m_outChannels(outChannels)
        , m_limit(limit)
        , m_chunkFrames(std::max(1, (meterRate + 9) / 10))
    {
        m_meter.setSampleRate(meterRate);
        m_chunk.reserve(std::size_t(m_chunkFrames) * std::size_t(outChannels));
    }

    void consume(AVFrame *frame)
    {
        const int n = swr_get_out_samples(m_swr, frame->nb_samples);
        if (n < 1) {
            av_frame_unref(frame);
            return;
        }
        // Reused between frames: only grows when a frame is larger.
        const std::size_t needed = std::size_t(n) * std::size_t(m_outChannels);
        if (m_buffer.size() < needed)
            m_buffer.resize(needed);
        std::fill_n(m_buffer.begin(), needed, 0.0f);
        auto *out = reinterpret_cast<uint8_t *>(m_buffer.data());
        const int c = swr_convert(
            m_swr, &out, n, const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
        av_frame_unref(frame);
        if (c <= 0 || m_processed >= m_limit)
            return;
        const int m = int(std::min<std::int64_t>(m_limit - m_processed, c));
        const std::size_t count = std::size_t(m) * std::size_t(m_outChannels);
        for (std::size_t i = 0; i < count; ++i)
            m_peak = std::max(m_peak, std::fabs(double(m_buffer[i])));
        m_processed += m;

        std::size_t used = 0;
        const std::size_t chunkSamples = std::size_t(m_chunkFrames) * std::size_t(m_outChannels);
        while (used < count) {
            const std::size_t take = std::min(count - used, chunkSamples - m_chunk.size());
            m_chunk.insert(m_chunk.end(), m_buffer.begin() + std::ptrdiff_t(used),
                m_buffer.begin() + std::ptrdiff_t(used + take));
            used += take;
            if (m_chunk.size() == chunkSamples)
                flush();
        }
    }

    // Feeds what is left of the last chunk.
    void flush()
    {
        if (m_chunk.empty())
            return;
        m_meter.process(m_chunk.data(), m_outChannels, int(m_chunk.size()) / m_outChannels);
        m_chunk.clear();
    }

    bool limitReached() const { return m_processed >= m_limit; }
    std::int64_t processed() const { return m_processed; }
    double peak() const { return m_peak; }
    const LoudnessMeter &meter() const { return m_meter; }

private:
    SwrContext *m_swr;
    int m_outChannels;
    std::int64_t m_limit;
    int m_chunkFrames;
    std::int64_t m_processed = 0;
    double m_peak = 0.0;
    LoudnessMeter m_meter;
    std::vector<float> m_buffer;
    std::vector<float> m_chunk;
};

} // namespace

LoudnessMeasurement measureFileLoudness(
    const QString &path, double durationSeconds, const std::atomic_bool *cancel)
{
    LoudnessMeasurement result;
    if (!(durationSeconds > 0.0))
        return result;

    AVFormatContext *rawFormat = nullptr;
    const QByteArray utf8 = path.toUtf8();
    if (avformat_open_input(&rawFormat, utf8.constData(), nullptr, nullptr) < 0)
        return result;
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return result;

    const AVCodec *decoder = nullptr;
    const int streamIndex
        = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return result;

    std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    if (!codec)
        return result;
    if (avcodec_parameters_to_context(codec.get(), format->streams[streamIndex]->codecpar) < 0)
        return result;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return result;

    const int rate = codec->sample_rate;
    if (rate <= 0)
        return result;
    const int decoderChannels = codec->ch_layout.nb_channels;
    // A mono file stays one channel: upmixing it to two would spread it at
    // -3 dB over both and read the peak 3 dB low.
    const bool mono = decoderChannels == 1;
    const int outChannels = mono ? 1 : 2;
    const int meterRate = 4 * rate;

    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, outChannels);
    SwrContext *rawSwr = nullptr;
    if (swr_alloc_set_opts2(&rawSwr, &outLayout, AV_SAMPLE_FMT_FLT, meterRate, &codec->ch_layout,
            codec->sample_fmt, rate, 0, nullptr)
            < 0
        || !rawSwr) {
        av_channel_layout_uninit(&outLayout);
        swr_free(&rawSwr);
        return result;
    }
    av_channel_layout_uninit(&outLayout);
    std::unique_ptr<SwrContext, SwrFreer> swr(rawSwr);
    if (swr_init(swr.get()) < 0)
        return result;

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame)
        return result;

    // Bounded so that an absurd duration cannot overflow the frame count.
    const auto limit = std::int64_t(std::min(durationSeconds * double(meterRate) + 0.5, 9.0e18));
    FrameConsumer consumer(swr.get(), outChannels, meterRate, limit);

    bool cancelled = false;
    while (!cancelled && av_read_frame(format.get(), packet.get()) >= 0) {
        if (isCancelled(cancel)) {
            av_packet_unref(packet.get());
            cancelled = true;
            break;
        }
        if (packet->stream_index != streamIndex) {
            av_packet_unref(packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (sent < 0)
            continue;
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
            consumer.consume(frame.get());
            if (isCancelled(cancel)) {
                cancelled = true;
                break;
            }
        }
        // Past the limit nothing more is measured, so decoding stops.
        if (consumer.limitReached())
            break;
    }

    if (!cancelled && !consumer.limitReached()) {
        if (avcodec_send_packet(codec.get(), nullptr) >= 0) {
            while (avcodec_receive_frame(codec.get(), frame.get()) >= 0)
                consumer.consume(frame.get());
        }
    }

    if (cancelled || consumer.processed() <= 0)
        return result;
    consumer.flush();

    const double integrated = consumer.meter().integratedLoudness();
    // The meter counts one channel as both of a pair; take that back off.
    result.lufsIntegrated
        = (integrated > -70.0 && mono) ? std::max(-70.0, integrated - 3.0103) : integrated;
    result.truePeakDbtp = consumer.peak() > 0.0 ? 20.0 * std::log10(consumer.peak()) : -70.0;
    result.valid = true;
    return result;
}

double loudnessGainFactor(bool enabled, double targetLufs, bool measured, double lufsIntegrated,
    double truePeakDbtp, double ceilingDbtp, double maxBoostDb)
{
    if (!enabled || !measured || lufsIntegrated <= -70.0)
        return 1.0;
    const double gainDb
        = std::min(maxBoostDb, std::min(ceilingDbtp - truePeakDbtp, targetLufs - lufsIntegrated));
    return std::pow(10.0, gainDb / 20.0);
}
