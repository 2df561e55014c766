#pragma once

#include "audio/APBaseNode.h"
#include "sources/FrameResampler.h"
#include "sources/LinkClockFollower.h"
#include "sources/PlanarSampleRing.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class QTimer;
struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

// Audio-graph source for the audio that a second instance sends over the link:
// decodes one continuous stream of encoded bytes (MP3, ADTS AAC, Ogg Vorbis/Opus,
// FLAC, or what probing finds) from a byte queue, converts it to planar float at
// the graph's rate and channel count and emits one block per tick of its timer.
// The blocks follow the sender's clock, not the timer's: the queue is played
// at a steered rate that holds it at the link's latency (LinkClockFollower).
// Lives on the audio processor thread (ticks, decoding); feed, setCodecHints,
// startDecoding and stopDecoding come from the link server on the GUI thread.
// Owned by the AudioProcessor's node list.
class APSrtSourceNode : public APBaseNode
{
    Q_OBJECT
public:
    // Bytes kept at most while they wait to be decoded; a sender whose data
    // never decodes cannot grow the queue beyond this.
    static constexpr int kMaxQueuedBytes = 4 * 1024 * 1024;

    APSrtSourceNode(int sampleRate, int channelCount, float blockDuration);
    ~APSrtSourceNode() override;

    void setActive(bool active);
    bool isActive() const { return m_active.load(); }
    void feed(const QByteArray &bytes);
    void setCodecHints(const QString &codec, int sampleRate, int channelCount);
    void startDecoding();
    void stopDecoding();
    bool isDecoding() const { return m_decodingEnabled.load(); }
    // While allowed, the source stops its timer when a tick finds it not
    // decoding and sends no silence; startDecoding() or a withdrawal starts
    // the timer again. The chain allows it while no link client sends and
    // nothing behind the source waits for its blocks. Any thread.
    void setParkWhenIdle(bool park);
    bool isParked() const { return m_parked.load(); }

    // Diagnostics for callers and tests.
    int queuedBytes() const;
    bool isDecoderOpen() const { return m_decoderOpen.load(); }
    QString decoderName() const;
    // The link stream held samples that are not numbers; they play as silence.
    bool replacedBadSamples() const { return m_replacedBadSamples.load(); }
    // Decoded frames waiting to be played.
    int bufferedFrames() const { return m_fifo.fill(); }
    // The steering: the playback rate's offset from ours, the fill it holds
    // (-1 until set) and the cut-backs of a queue far above it.
    double rateCorrectionPpm() const { return m_follower.correctionPpm(); }
    int targetFrames() const { return m_follower.targetFrames(); }
    int latencyJumps() const { return m_follower.jumps(); }

    // Milliseconds of a steady clock for the pre-buffer wait; tests that
    // tick the node faster than real time put their own in.
    using Clock = std::function<qint64()>;
    void setClockForTesting(Clock clock);

signals:
    void decodingStartedSignal();
    void decodingErrorSignal(QString errorMessage);

public slots:
    void timerSlot();

private:
    void wakeParkedTimer();
    // Has the node's thread start the timer, unless it runs or was stopped.
    void queueTimerStart();
    int timerIntervalMs() const { return int(m_blockDuration * 1000.0f); }
    bool initDecoder();
    bool initDecoderWithHints();
    bool initResampler();
    bool openCustomInput(const char *demuxer, int probeSize, bool limitAnalysis, bool logFailures);
    void closeDecoder();
    void decodeAvailable();
    FrameResampler::Drain receiveFrames();
    int readQueuedBytes(uint8_t *buf, int size);
    static int readPacketThunk(void *opaque, uint8_t *buf, int size);
    static int refuseNestedOpen(struct AVFormatContext *s, AVIOContext **pb, const char *url,
        int flags, struct AVDictionary **options);

    QTimer *m_outputTimer = nullptr;
    std::atomic<bool> m_active { false };
    std::atomic<bool> m_mayPark { false };
    std::atomic<bool> m_parked { false };
    std::atomic<bool> m_replacedBadSamples { false };
    QMutex m_decoderLock;
    AVIOContext *m_ioCtx = nullptr;
    AVFormatContext *m_formatCtx = nullptr;
    const AVCodec *m_decoder = nullptr;
    AVCodecContext *m_codecCtx = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    int m_streamIndex = -1;

    std::atomic<bool> m_decodingEnabled { false };
    std::atomic<bool> m_startPending { false };
    std::atomic<bool> m_decoderOpen { false };
    std::atomic<bool> m_probing { false };
    std::atomic<bool> m_stopRequested { false };
    int m_retryCountdown = 0;
    int m_outputSampleRate = 0;
    int m_outputChannelCount = 0;
    int m_frames = 0;
    float m_blockDuration = 0.0f;

    // Hints: written by the link server and read by the tick, both under the
    // decoder lock.
    QString m_hintedCodec;
    int m_hintedSampleRate = 0;
    int m_hintedChannelCount = 0;
    std::atomic<bool> m_hintsValid { false };

    QByteArray m_inputQueue;
    mutable QMutex m_queueLock;
    qsizetype m_probeOffset = 0; // bytes a running probe has read, still queued
    bool m_queueOverflowLogged = false;

    PlanarSampleRing m_fifo;
    FrameResampler m_resampler;
    int m_readMargin = 4096;
    bool m_preBuffering = false;
    qint64 m_preBufferStartMs = -1;
    QElapsedTimer m_steadyClock;
    Clock m_clock;
    LinkClockFollower m_follower;
    std::vector<std::vector<float>> m_outBuffers;
    std::vector<float *> m_outPointers;
};
