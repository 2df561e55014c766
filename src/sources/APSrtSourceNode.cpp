#include "sources/APSrtSourceNode.h"

#include "foundation/FiniteSamples.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

constexpr int kIoBufferSize = 32768;
constexpr int kRetryTicks = 40;
constexpr int kSmallThreshold = 2048;
constexpr int kOggThreshold = 8192;
constexpr qint64 kPreBufferMs = 200;
// Bytes that must be at hand before a packet read: above the largest frame of
// the usual bit rates (MP3, ADTS, FLAC) or an Ogg page as streaming muxers
// write them.
constexpr int kFrameReadMargin = 4096;
constexpr int kOggReadMargin = 8192;

// The link carries audio only: probing may not pick a container or playlist
// demuxer that could pull in other inputs.
constexpr const char *kAudioDemuxers = "aac,ac3,eac3,mp3,ogg,flac,wav,w64,aiff,caf,au,wv,tta,ape,"
                                       "mpc,mpc8,dts,truehd,mlp,loas,amr,tak";

QString ffmpegError(int code)
{
    char buf[256];
    av_strerror(code, buf, sizeof(buf));
    return QString::fromUtf8(buf);
}

bool isOggCodec(const QString &codec)
{
    return codec == QLatin1String("vorbis") || codec == QLatin1String("opus");
}

// MP3 and FLAC go through a parser that joins partial reads; ADTS and Ogg
// read whole frames and pages.
int readMarginFor(const char *demuxer)
{
    if (qstrcmp(demuxer, "mp3") == 0 || qstrcmp(demuxer, "flac") == 0)
        return 0;
    return qstrcmp(demuxer, "ogg") == 0 ? kOggReadMargin : kFrameReadMargin;
}

bool hasSmallProbeDemuxer(const QString &codec)
{
    return codec == QLatin1String("aac") || codec == QLatin1String("mp3")
        || codec == QLatin1String("flac");
}

} // namespace

APSrtSourceNode::APSrtSourceNode(int sampleRate, int channelCount, float blockDuration)
    : APBaseNode(0, 1, sampleRate, blockDuration)
    , m_outputSampleRate(sampleRate)
    , m_outputChannelCount(std::max(channelCount, 1))
    , m_blockDuration(blockDuration)
    , m_follower(
          std::max(channelCount, 1), sampleRate, framesForDuration(sampleRate, blockDuration))
{
    m_frames = framesForDuration(sampleRate, blockDuration);
    m_steadyClock.start();
    m_clock = [this] { return m_steadyClock.elapsed(); };
    // The base constructor set rates and frame counts; the duration is kept
    // even for a rate of 0.
    m_nodeParams.blockDuration = blockDuration;

    bindPlanarOutput(0, m_outBuffers, m_outPointers, m_outputChannelCount, m_frames);

    // Decoding fills half of it: room for the longest latency the steering
    // keeps (LinkClockFollower::kMaxTargetSeconds).
    m_fifo.init(m_outputChannelCount, 8 * sampleRate);
    m_resampler.setOutput(m_outputChannelCount, sampleRate);

    m_outputTimer = new QTimer(this);
    m_outputTimer->setTimerType(Qt::PreciseTimer);
    connect(m_outputTimer, &QTimer::timeout, this, &APSrtSourceNode::timerSlot);

    qDebug().noquote() << QStringLiteral("New APSrtSourceNode with %1 output frames, %2 Hz, %3 ch")
                              .arg(m_frames)
                              .arg(sampleRate)
                              .arg(m_outputChannelCount);
}

APSrtSourceNode::~APSrtSourceNode()
{
    qDebug().noquote() << QStringLiteral("Delete APSrtSourceNode");
    if (m_active.exchange(false) && QThread::currentThread() == thread())
        m_outputTimer->stop();
    waitWhileProcessing();
    stopDecoding();
}

void APSrtSourceNode::setActive(bool active)
{
    if (active) {
        // The timer lives on the node's thread; the node's counter orders this
        // thread's set-up before the call there, as Qt's queue does unseen.
        if (!m_active.exchange(true)) {
            m_parked = false;
            queueTimerStart();
        }
    } else if (m_active.exchange(false)) {
        m_parked = false;
        publish();
        QMetaObject::invokeMethod(
            m_outputTimer,
            [this] {
                ProcessingScope scope(this);
                m_outputTimer->stop();
            },
            Qt::QueuedConnection);
    }
}

void APSrtSourceNode::setClockForTesting(Clock clock)
{
    if (clock)
        m_clock = std::move(clock);
}

void APSrtSourceNode::setParkWhenIdle(bool park)
{
    m_mayPark = park;
    if (!park)
        wakeParkedTimer();
}

void APSrtSourceNode::wakeParkedTimer()
{
    if (m_parked.exchange(false) && m_active.load())
        queueTimerStart();
}

void APSrtSourceNode::queueTimerStart()
{
    publish();
    QMetaObject::invokeMethod(
        m_outputTimer,
        [this] {
            ProcessingScope scope(this);
            if (m_active.load() && !m_outputTimer->isActive())
                m_outputTimer->start(timerIntervalMs());
        },
        Qt::QueuedConnection);
}

void APSrtSourceNode::feed(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    QMutexLocker lock(&m_queueLock);
    m_inputQueue.append(bytes);
    const qsizetype excess = m_inputQueue.size() - kMaxQueuedBytes;
    if (excess > 0) {
        // Keep the newest bytes: a decoder resynchronises on them, and a
        // sender that never decodes cannot exhaust memory.
        m_inputQueue.remove(0, excess);
        m_probeOffset = std::max<qsizetype>(0, m_probeOffset - excess);
        if (!m_queueOverflowLogged) {
            m_queueOverflowLogged = true;
            qWarning().noquote() << QStringLiteral(
                "APSrtSourceNode: Input queue full, dropping the oldest bytes");
        }
    } else if (m_inputQueue.size() < kMaxQueuedBytes / 2) {
        m_queueOverflowLogged = false;
    }
}

int APSrtSourceNode::queuedBytes() const
{
    QMutexLocker lock(&m_queueLock);
    return int(m_inputQueue.size());
}

QString APSrtSourceNode::decoderName() const
{
    return m_decoderOpen && m_decoder ? QString::fromUtf8(m_decoder->name) : QString();
}

void APSrtSourceNode::setCodecHints(const QString &codec, int sampleRate, int channelCount)
{
    // The tick reads the hints under the decoder lock during its start-up.
    QMutexLocker lock(&m_decoderLock);
    m_hintedCodec = codec;
    m_hintedSampleRate = sampleRate;
    m_hintedChannelCount = channelCount;
    m_hintsValid = true;
}

void APSrtSourceNode::startDecoding()
{
    if (m_decodingEnabled)
        return;
    {
        QMutexLocker lock(&m_decoderLock);
        m_stopRequested = false;
        m_decoderOpen = false;
        m_startPending = true;
        m_retryCountdown = 0;
        m_preBuffering = false;
        m_fifo.clear();
        m_follower.reset();
        m_resampler.takeReplacedSamples();
        m_replacedBadSamples = false;
    }
    m_decodingEnabled = true;
    wakeParkedTimer();
    qDebug().noquote() << QStringLiteral("APSrtSourceNode: Decoding requested, waiting for data");
}

void APSrtSourceNode::stopDecoding()
{
    m_decodingEnabled = false;
    m_startPending = false;
    m_stopRequested = true;
    {
        QMutexLocker lock(&m_decoderLock);
        m_decoderOpen = false;
        m_preBuffering = false;
        m_hintsValid = false;
        closeDecoder();
        {
            QMutexLocker queueLock(&m_queueLock);
            m_inputQueue.clear();
        }
        m_fifo.clear();
        m_follower.reset();
    }
    qDebug().noquote() << QStringLiteral("APSrtSourceNode: Decoding stopped");
}

int APSrtSourceNode::readPacketThunk(void *opaque, uint8_t *buf, int size)
{
    return static_cast<APSrtSourceNode *>(opaque)->readQueuedBytes(buf, size);
}

int APSrtSourceNode::refuseNestedOpen(
    AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **)
{
    return AVERROR(EPERM);
}

int APSrtSourceNode::readQueuedBytes(uint8_t *buf, int size)
{
    QMutexLocker lock(&m_queueLock);
    if (m_probing) {
        const qsizetype left = m_inputQueue.size() - m_probeOffset;
        if (left <= 0 || size <= 0)
            return AVERROR_EOF;
        const int n = int(std::min<qsizetype>(size, left));
        std::memcpy(buf, m_inputQueue.constData() + m_probeOffset, size_t(n));
        m_probeOffset += n;
        return n;
    }
    if (!m_inputQueue.isEmpty() && size > 0) {
        const int n = int(std::min<qsizetype>(size, m_inputQueue.size()));
        std::memcpy(buf, m_inputQueue.constData(), size_t(n));
        m_inputQueue.remove(0, n);
        return n;
    }
    if (m_stopRequested || m_probing)
        return AVERROR_EOF;
    return AVERROR(EAGAIN);
}

bool APSrtSourceNode::openCustomInput(
    const char *demuxerName, int probeSize, bool limitAnalysis, bool logFailures)
{
    const AVInputFormat *demuxer = nullptr;
    if (demuxerName) {
        demuxer = av_find_input_format(demuxerName);
        if (!demuxer)
            return false;
    }
    auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferSize));
    if (!buffer)
        return false;
    m_ioCtx = avio_alloc_context(
        buffer, kIoBufferSize, 0, this, &APSrtSourceNode::readPacketThunk, nullptr, nullptr);
    if (!m_ioCtx) {
        av_free(buffer);
        return false;
    }
    m_formatCtx = avformat_alloc_context();
    if (!m_formatCtx)
        return false;
    m_formatCtx->pb = m_ioCtx;
    m_formatCtx->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_formatCtx->io_open = &APSrtSourceNode::refuseNestedOpen;
    m_formatCtx->format_whitelist = av_strdup(kAudioDemuxers);
    m_formatCtx->protocol_whitelist = av_strdup("");
    if (probeSize > 0) {
        m_formatCtx->probesize = probeSize;
    } else {
        // The probe ends at the end of the queued bytes, and an end of input
        // inside the stream analysis would flush the demuxer's parser for
        // good: stop the analysis a frame's worth before it.
        qsizetype queued = 0;
        {
            QMutexLocker lock(&m_queueLock);
            queued = m_inputQueue.size();
        }
        m_formatCtx->probesize = std::max<int64_t>(2048, int64_t(queued) - 2 * kFrameReadMargin);
    }
    if (limitAnalysis)
        m_formatCtx->max_analyze_duration = 0;

    int rc = avformat_open_input(&m_formatCtx, nullptr, demuxer, nullptr);
    if (rc < 0) {
        m_formatCtx = nullptr; // freed by FFmpeg; the custom I/O stays ours
        if (logFailures)
            qWarning().noquote() << "APSrtSourceNode: avformat_open_input failed:"
                                 << ffmpegError(rc);
        return false;
    }
    rc = avformat_find_stream_info(m_formatCtx, nullptr);
    if (rc < 0) {
        if (logFailures)
            qWarning().noquote() << "APSrtSourceNode: avformat_find_stream_info failed:"
                                 << ffmpegError(rc);
        return false;
    }
    const AVCodec *decoder = nullptr;
    m_streamIndex = av_find_best_stream(m_formatCtx, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_streamIndex < 0 || !decoder) {
        m_streamIndex = -1;
        if (logFailures)
            qWarning().noquote() << "APSrtSourceNode: No audio stream found";
        return false;
    }
    m_decoder = decoder;
    m_codecCtx = avcodec_alloc_context3(decoder);
    if (!m_codecCtx)
        return false;
    if (avcodec_parameters_to_context(m_codecCtx, m_formatCtx->streams[m_streamIndex]->codecpar)
        < 0)
        return false;
    return true;
}

bool APSrtSourceNode::initDecoder()
{
    if (!openCustomInput(nullptr, 0, false, true)) {
        closeDecoder();
        return false;
    }
    if (avcodec_open2(m_codecCtx, m_decoder, nullptr) < 0) {
        closeDecoder();
        return false;
    }
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame) {
        closeDecoder();
        return false;
    }
    qDebug().noquote() << QStringLiteral("APSrtSourceNode: Decoder initialized (%1, %2 Hz, %3 ch)")
                              .arg(QString::fromUtf8(m_decoder->name))
                              .arg(m_codecCtx->sample_rate)
                              .arg(m_codecCtx->ch_layout.nb_channels);
    return true;
}

bool APSrtSourceNode::initDecoderWithHints()
{
    const char *demuxer = nullptr;
    if (m_hintedCodec == QLatin1String("aac"))
        demuxer = "aac";
    else if (m_hintedCodec == QLatin1String("mp3"))
        demuxer = "mp3";
    else if (isOggCodec(m_hintedCodec))
        demuxer = "ogg";
    else if (m_hintedCodec == QLatin1String("flac"))
        demuxer = "flac";
    else
        return false;
    const bool ogg = qstrcmp(demuxer, "ogg") == 0;
    if (!openCustomInput(demuxer, ogg ? 32768 : 2048, !ogg, false)) {
        closeDecoder();
        return false;
    }
    if (m_hintedSampleRate > 0 && m_codecCtx->sample_rate <= 0)
        m_codecCtx->sample_rate = m_hintedSampleRate;
    if (m_hintedChannelCount > 0 && m_codecCtx->ch_layout.nb_channels <= 0) {
        av_channel_layout_uninit(&m_codecCtx->ch_layout);
        av_channel_layout_default(&m_codecCtx->ch_layout, m_hintedChannelCount);
    }
    if (avcodec_open2(m_codecCtx, m_decoder, nullptr) < 0) {
        closeDecoder();
        return false;
    }
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame) {
        closeDecoder();
        return false;
    }
    qDebug().noquote() << QStringLiteral(
        "APSrtSourceNode: Decoder initialized with hints (%1, %2 Hz, %3 ch)")
                              .arg(QString::fromUtf8(m_decoder->name))
                              .arg(m_codecCtx->sample_rate)
                              .arg(m_codecCtx->ch_layout.nb_channels);
    return true;
}

bool APSrtSourceNode::initResampler()
{
    switch (
        m_resampler.open(m_codecCtx->ch_layout, m_codecCtx->sample_fmt, m_codecCtx->sample_rate)) {
    case FrameResampler::Setup::Ok:
        return true;
    case FrameResampler::Setup::UnsupportedRate:
        qWarning().noquote() << QStringLiteral("APSrtSourceNode: Unsupported sample rate %1 Hz")
                                    .arg(m_codecCtx->sample_rate);
        return false;
    case FrameResampler::Setup::AllocFailed:
        qWarning().noquote() << "APSrtSourceNode: Failed to create resampler";
        return false;
    case FrameResampler::Setup::InitFailed:
        break;
    }
    qWarning().noquote() << "APSrtSourceNode: Failed to init resampler";
    return false;
}

void APSrtSourceNode::closeDecoder()
{
    m_resampler.close();
    if (m_frame)
        av_frame_free(&m_frame);
    if (m_packet)
        av_packet_free(&m_packet);
    if (m_codecCtx)
        avcodec_free_context(&m_codecCtx);
    if (m_formatCtx)
        avformat_close_input(&m_formatCtx);
    if (m_ioCtx) {
        av_freep(&m_ioCtx->buffer);
        avio_context_free(&m_ioCtx);
    }
    m_decoder = nullptr;
    m_streamIndex = -1;
}

void APSrtSourceNode::decodeAvailable()
{
    if (!m_decodingEnabled || !m_formatCtx || !m_packet)
        return;
    // Frames are taken from the decoder only while the FIFO has room; the
    // rest of a long packet follows in the next ticks.
    while (receiveFrames() == FrameResampler::Drain::NeedsInput) {
        // A read that met an empty queue left the end mark and the error set;
        // clear both so that bytes fed since are read.
        m_ioCtx->eof_reached = 0;
        m_ioCtx->error = 0;
        // Demuxers that read whole frames or pages (ADTS, Ogg) lose the frame
        // a read runs dry in, so a packet is read only with a frame's worth of
        // bytes at hand; the rest waits for the sender's next bytes.
        const qsizetype buffered = m_ioCtx->buf_end - m_ioCtx->buf_ptr;
        if (!m_stopRequested && queuedBytes() + buffered < m_readMargin)
            break;
        if (av_read_frame(m_formatCtx, m_packet) < 0)
            break;
        if (m_packet->stream_index == m_streamIndex)
            avcodec_send_packet(m_codecCtx, m_packet);
        av_packet_unref(m_packet);
    }
    // One warning per decoding run, however many blocks hold such samples.
    if (m_resampler.takeReplacedSamples() > 0 && !m_replacedBadSamples.exchange(true))
        FiniteSamples::report(QStringLiteral("APSrtSourceNode: The link stream holds samples that "
                                             "are not numbers: played as silence"));
}

FrameResampler::Drain APSrtSourceNode::receiveFrames()
{
    return m_resampler.drain(m_codecCtx, m_frame, m_fifo, m_fifo.capacity() / 2);
}

void APSrtSourceNode::timerSlot()
{
    ProcessingScope busy(this);
    const int n = m_frames;

    if (m_decodingEnabled && m_startPending && !m_decoderOpen) {
        QMutexLocker lock(&m_decoderLock);
        if (m_retryCountdown > 0) {
            --m_retryCountdown;
        } else if (m_decodingEnabled) {
            const bool hints = m_hintsValid;
            // The small threshold serves the hinted probe with a forced demuxer;
            // a codec name without one ("unknown") goes to the generic probe,
            // which needs the larger amount.
            const int threshold
                = (hints && hasSmallProbeDemuxer(m_hintedCodec)) ? kSmallThreshold : kOggThreshold;
            {
                QMutexLocker queueLock(&m_queueLock);
                if (m_inputQueue.size() >= threshold) {
                    // The probe reads a snapshot: bytes stay queued (and bytes
                    // fed meanwhile are appended) until the probe succeeds.
                    m_probing = true;
                    m_probeOffset = 0;
                }
            }
            if (m_probing) {
                auto rewind = [this] {
                    QMutexLocker queueLock(&m_queueLock);
                    m_probeOffset = 0;
                };
                auto consume = [this] {
                    QMutexLocker queueLock(&m_queueLock);
                    m_inputQueue.remove(0, std::min<qsizetype>(m_probeOffset, m_inputQueue.size()));
                    m_probeOffset = 0;
                };
                bool ok = false;
                if (hints) {
                    ok = initDecoderWithHints();
                    if (!ok) {
                        closeDecoder();
                        rewind();
                    }
                }
                if (!ok) {
                    ok = initDecoder();
                    if (!ok) {
                        rewind();
                        m_probing = false;
                        closeDecoder();
                        m_retryCountdown = kRetryTicks;
                    }
                }
                if (ok) {
                    consume();
                    m_probing = false;
                    if (!initResampler()) {
                        closeDecoder();
                        m_retryCountdown = kRetryTicks;
                    } else {
                        m_readMargin
                            = readMarginFor(m_formatCtx->iformat ? m_formatCtx->iformat->name : "");
                        m_ioCtx->eof_reached = 0;
                        m_ioCtx->error = 0;
                        m_decoderOpen = true;
                        m_startPending = false;
                        m_preBuffering = true;
                        m_preBufferStartMs = -1;
                        emit decodingStartedSignal();
                        qDebug().noquote() << QStringLiteral("APSrtSourceNode: Decoder ready");
                    }
                }
            }
        }
    }

    if (m_decodingEnabled && m_decoderOpen) {
        QMutexLocker lock(&m_decoderLock);
        int m = 0;
        if (m_decoderOpen) {
            // Everything that arrived is decoded at once: the queue's fill
            // in frames is what the steering holds at the link's latency.
            decodeAvailable();
            if (m_preBuffering && m_fifo.fill() > 0) {
                if (m_preBufferStartMs < 0)
                    m_preBufferStartMs = m_clock();
                if (m_clock() - m_preBufferStartMs >= kPreBufferMs) {
                    m_preBuffering = false;
                    qDebug().noquote()
                        << QStringLiteral("APSrtSourceNode: Playback starts with %1 ms buffered")
                               .arg(qint64(m_fifo.fill()) * 1000 / m_outputSampleRate);
                }
            }
            if (!m_preBuffering)
                m = m_follower.render(m_fifo, m_outPointers.data(), n);
        }
        for (float *buf : m_outPointers)
            std::fill(buf + m, buf + n, 0.0f);
    } else if (m_mayPark && !m_decodingEnabled) {
        m_outputTimer->stop();
        m_parked = true;
        // A start or withdrawal in between found no parked timer to start.
        if ((m_decodingEnabled || !m_mayPark) && m_parked.exchange(false))
            m_outputTimer->start(timerIntervalMs());
        return;
    } else {
        for (float *buf : m_outPointers)
            std::fill(buf, buf + n, 0.0f);
    }
    emit outSignal(this, 0);
}
