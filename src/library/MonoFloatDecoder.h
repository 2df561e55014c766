#pragma once

#include <QString>

#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

// Decodes the best audio stream of a file with FFmpeg into mono planar float
// at the rate the decoder announced when it opened. The mono mix comes from
// the resampler, in slices of at most kSliceSamples into one buffer allocated
// at open, so no frame needs more memory however long it is. When frames
// change shape part way (joined files: other channel count, sample format or
// rate) the converter is rebuilt for them and the output rate stays the same.
// Used by one analysis pass at a time, on the pool thread that runs it; owned
// by that pass.
class MonoFloatDecoder
{
public:
    enum class OpenResult {
        Ok,
        OpenInput,
        StreamInfo,
        NoAudioStream,
        CodecContext,
        CodecParameters,
        OpenCodec,
        AllocResampler,
        InitResampler,
    };
    enum class Read { Audio, Other, End };

    static constexpr int kSliceSamples = 8192;
    // A changed rate outside these is not converted: a part that claims 1 Hz
    // would turn every decoded sample into hundreds.
    static constexpr int kMinChangedRate = 1000;
    static constexpr int kMaxChangedRate = 768000;

    MonoFloatDecoder() = default;
    ~MonoFloatDecoder();
    MonoFloatDecoder(const MonoFloatDecoder &) = delete;
    MonoFloatDecoder &operator=(const MonoFloatDecoder &) = delete;

    OpenResult open(const QString &path);
    void close();

    // Output rate: the decoder's rate at open (0 when it reported none).
    int sampleRate() const { return m_outRate; }
    // The container's duration, else the stream's, else 0.
    double duration() const { return m_duration; }

    // Reads one packet; an audio packet goes to the decoder (a refused one is
    // dropped). End when reading failed, the end of the input included.
    Read readPacket();
    void sendEndOfStream();
    // True when a decoded frame is ready for convertFrame().
    bool receiveFrame();

    // Hands the received frame to sink(const float *samples, int count) as
    // mono slices, then releases it.
    template <typename Sink> void convertFrame(Sink &&sink)
    {
        if (frameNeedsNewConverter()) {
            // The old converter's tail belongs before the new shape's audio.
            m_sliceFull = true;
            for (int n = drainSlice(true); n > 0; n = drainSlice(true))
                sink(m_slice.data(), n);
            rebuildForFrame();
        }
        for (int n = firstSlice(); n > 0; n = drainSlice(false))
            sink(m_slice.data(), n);
        releaseFrame();
    }

    // After the decoder is drained: what the converter still holds (only a
    // converter that changes the rate holds anything).
    template <typename Sink> void flush(Sink &&sink)
    {
        if (!m_swr || m_refused)
            return;
        m_sliceFull = true;
        for (int n = drainSlice(true); n > 0; n = drainSlice(true))
            sink(m_slice.data(), n);
    }

private:
    static bool initConverter(SwrContext *swr, const AVChannelLayout &in);
    bool buildConverter(const AVChannelLayout &layout, int format, int rate);
    bool frameNeedsNewConverter() const;
    void rebuildForFrame();
    int firstSlice();
    int drainSlice(bool flushing);
    void releaseFrame();

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    SwrContext *m_swr = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    int m_stream = -1;
    int m_outRate = 0;
    double m_duration = 0.0;
    AVChannelLayout m_inLayout {};
    int m_inFormat = -1;
    int m_inRate = 0;
    // The current input shape cannot be converted: its frames are dropped
    // until the shape changes again.
    bool m_refused = false;
    // The last slice filled the buffer, so the converter may hold more.
    bool m_sliceFull = false;
    std::vector<float> m_slice;
};
