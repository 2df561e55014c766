#include "effects/LoudnessMeasurement.h"

#include "audio/LoudnessMeter.h"
#include "sources/FrameResampler.h"
#include "sources/PlanarSampleRing.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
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
// The resampler follows a format change part way and works in bounded slices,
// so a long frame at a low rate never needs a large buffer.
class FrameConsumer
{
public:
    FrameConsumer(int outChannels, int meterRate, std::int64_t limit)
        : m_outChannels(outChannels)
        , m_limit(limit)
        , m_chunkFrames(std::max(1, (meterRate + 9) / 10))
    {
        m_meter.setSampleRate(meterRate);
        m_resampler.setOutput(outChannels, meterRate);
        m_ring.init(outChannels, FrameResampler::kSliceFrames);
        m_planes.assign(std::size_t(outChannels), std::vector<float>(std::size_t(m_chunkFrames)));
        for (auto &plane : m_planes)
            m_planePointers.push_back(plane.data());
        m_chunk.resize(std::size_t(m_chunkFrames) * std::size_t(outChannels));
    }

    bool open(const AVCodecContext &codec)
    {
        return m_resampler.open(codec.ch_layout, codec.sample_fmt, codec.sample_rate)
            == FrameResampler::Setup::Ok;
    }

    void consume(AVFrame *frame)
    {
        m_resampler.convert(frame, m_ring);
        av_frame_unref(frame);
        for (;;) {
            take();
            if (m_resampler.pull(m_ring))
                break;
        }
        take();
    }

    // Feeds what is left of the last chunk.
    void flush()
    {
        if (m_chunkFill == 0)
            return;
        for (int i = 0; i < m_chunkFill; ++i)
            for (int c = 0; c < m_outChannels; ++c)
                m_chunk[std::size_t(i) * std::size_t(m_outChannels) + std::size_t(c)]
                    = m_planes[std::size_t(c)][std::size_t(i)];
        m_meter.process(m_chunk.data(), m_outChannels, m_chunkFill);
        m_chunkFill = 0;
    }

    bool limitReached() const { return m_processed >= m_limit; }
    std::int64_t processed() const { return m_processed; }
    double peak() const { return m_peak; }
    const LoudnessMeter &meter() const { return m_meter; }

private:
    // Moves the ring's frames into the chunk, up to the limit.
    void take()
    {
        while (m_ring.fill() > 0) {
            const int n = std::min(m_ring.fill(), m_chunkFrames - m_chunkFill);
            for (int c = 0; c < m_outChannels; ++c)
                m_planePointers[std::size_t(c)] = m_planes[std::size_t(c)].data() + m_chunkFill;
            m_ring.read(m_planePointers.data(), n);
            // Frames past the limit are read and not measured.
            const int m
                = int(std::min<std::int64_t>(std::max<std::int64_t>(m_limit - m_processed, 0), n));
            for (int c = 0; c < m_outChannels; ++c)
                for (int i = 0; i < m; ++i)
                    m_peak
                        = std::max(m_peak, std::fabs(double(m_planePointers[std::size_t(c)][i])));
            m_processed += m;
            m_chunkFill += m;
            if (m_chunkFill == m_chunkFrames)
                flush();
        }
    }

    int m_outChannels;
    std::int64_t m_limit;
    int m_chunkFrames;
    int m_chunkFill = 0;
    std::int64_t m_processed = 0;
    double m_peak = 0.0;
    LoudnessMeter m_meter;
    FrameResampler m_resampler;
    PlanarSampleRing m_ring;
    std::vector<std::vector<float>> m_planes;
    std::vector<float *> m_planePointers;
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

    // A rate no real source has (a header that claims 1 Hz) would measure
    // nothing meaningful and may report an infinite loudness.
    const int rate = codec->sample_rate;
    if (!FrameResampler::isSupportedRate(rate))
        return result;
    const int decoderChannels = codec->ch_layout.nb_channels;
    // A mono file stays one channel: upmixing it to two would spread it at
    // -3 dB over both and read the peak 3 dB low.
    const bool mono = decoderChannels == 1;
    const int outChannels = mono ? 1 : 2;
    const int meterRate = 4 * rate;

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame)
        return result;

    // Bounded so that an absurd duration cannot overflow the frame count.
    const auto limit = std::int64_t(std::min(durationSeconds * double(meterRate) + 0.5, 9.0e18));
    FrameConsumer consumer(outChannels, meterRate, limit);
    if (!consumer.open(*codec))
        return result;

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
    if (!std::isfinite(integrated))
        return result;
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
