#pragma once

#include "audio/APBaseNode.h"
#include "sources/FrameResampler.h"
#include "sources/PlanarSampleRing.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class QIODevice;
class QTimer;
struct AVCodec;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

// Audio-graph source that decodes files, http(s) streams and playlists with
// FFmpeg into planar float at the graph's rate and channel count, and hands one
// block per tick of its own precise timer to the graph.
// Lives on the audio processor thread (ticks, refills); openFile blocks and runs
// on the caller's thread (GUI, thread pool, library worker); closeFile, abortIo,
// the transport and the queries may be called from any thread.
// Owned by the AudioProcessor's node list, or by the short-lived caller that
// built it directly.
class APFileSourceNode : public APBaseNode
{
    Q_OBJECT
public:
    enum FileSourceError : int {
        NoError = 0,
        OpenFailed = 1,
        NoAudioStream = 2,
        DecoderFailed = 4,
        ResamplerFailed = 5,
        SeekFailed = 6,
        Aborted = 9,
    };

    struct Metadata
    {
        QString title;
        QString artist;
        QString album;
        QString albumArtist;
        QString genre;
        QString date;
        int track = 0;
        int disc = 0;
        QByteArray coverArt;
        QString coverArtMimeType;
    };

    // A cover picture beyond this is not kept (nor decoded by those who show
    // it); real covers, scans included, stay far below.
    static constexpr int MaxCoverArtBytes = 16 * 1024 * 1024;

    // Wall clock in ms since the epoch; replaceable so tests can move time.
    using Clock = std::function<qint64()>;

    // The pair of atomics the FFmpeg interrupt callback reads, and the clock
    // the deadline is measured with (the wall clock when empty; set before
    // any I/O starts).
    struct IoGuard
    {
        std::atomic<int> abortFlag { 0 };
        std::atomic<qint64> deadline { 0 }; // ms since the epoch, 0 = none
        // Set when the deadline cut a call short; cleared by its owner.
        std::atomic<bool> deadlineHit { false };
        Clock clock;
    };

    APFileSourceNode(int sampleRate, int channels, float blockDuration);
    ~APFileSourceNode() override;

    // stillWanted, when given, is asked under the open lock once the abort flag
    // is reset: false returns Aborted and leaves the node as it is, so that an
    // open cancelled while it waited for the lock never replaces what was
    // opened meanwhile (a cancel after the question is seen by the abort flag).
    FileSourceError openFile(
        QString path, bool loadCoverArt = false, const std::function<bool()> &stillWanted = {});
    void closeFile();
    void abortIo();
    int readSamples(float **out, int frames);

    // Transport (any thread).
    void setDecodeTimerRunning(bool run);
    bool isDecodeTimerRunning() const { return m_decodeTimerRunning.load(); }
    // While allowed, a source that is not playing stops its timer after the
    // tick that finds it idle and sends no silence; play() or a withdrawal
    // starts the timer again. The chain allows it once nothing behind the
    // source waits for its blocks. Any thread.
    void setParkWhenIdle(bool park);
    bool isParked() const { return m_parked.load(); }
    void play();
    void pause();
    void stop();
    FileSourceError seek(double seconds);
    bool updateLiveFlag();

    // Queries.
    bool isActive() const { return m_active.load(); }
    bool isFileOpen() const { return m_fileOpen.load(); }
    bool isLive() const { return m_live.load(); }
    bool isNetworkStream() const { return m_networkStream.load(); }
    bool isFinished() const;
    double getPosition() const;
    double getDuration() const { return m_duration.load(); }
    int getSourceSampleRate() const { return m_sourceSampleRate.load(); }
    int getSourceChannelCount() const { return m_sourceChannelCount.load(); }
    int getBitsPerSample() const;
    // The open file held samples that are not numbers; they play as silence.
    bool replacedBadSamples() const { return m_replacedBadSamples.load(); }
    QString getCodecName() const;
    QString getFilePath() const;

    // Metadata (any thread).
    Metadata getMetadata() const;
    bool saveCoverArt(QString path);
    void printMetadata();

    // URL rules shared with the player's widgets.
    static bool isNetworkUrl(const QString &text);
    static QString normalizeStreamUrl(const QString &text);
    QString resolvePlaylistUrl(const QString &url, int depth);
    static void setStreamOptions(AVDictionary **opts, bool reconnect);
    static int interruptCallback(void *guard);
    bool ioDeadlinePassed() const;

    // "Artist - Title" at the first " - "; without one (or with nothing before
    // it) the whole trimmed text is the title. False for blank text.
    static bool splitStreamTitle(const QString &text, QString *artist, QString *title);

    static bool findMp4Atom(QIODevice *device, const QByteArray &type, qint64 end,
        qint64 *payloadStart, qint64 *atomEnd);
    static void detectImageMimeType(const char *data, qsizetype size, QString &mimeType);

    void setClock(Clock clock);

signals:
    void playbackFinished();
    void positionChanged(double positionSeconds);
    void activeStateChanged(bool active);
    void metadataUpdated(const QString &title, const QString &artist);
    void connectionLost();

public slots:
    void timerSlot();

private:
    // Starts a parked timer again on its own thread.
    void wakeParkedTimer();
    // Has the node's thread start the timer, unless it runs or was stopped.
    void queueTimerStart();
    int timerIntervalMs() const { return int(m_blockDuration * 1000.0f); }
    FileSourceError initDecoder();
    FileSourceError initResampler();
    void fillBuffer();
    FrameResampler::Drain receiveFrames();
    void recoverFromIoDeadline();
    void noteReplacedSamples();
    void closeFileInternal();
    void freeDecoder();
    void resetState();
    int readFromRing(float **out, int n);
    int writeToRing(float **in, int n);
    void readMetadata(bool loadCoverArt);
    void updateStreamTitle();
    void parseStreamTitle(const QString &text);
    void extractCoverArtFromMp4();
    QString decodeNetworkText(const char *value) const;
    qint64 now() const;

    QTimer *m_decodeTimer = nullptr;
    // Taken in this order, never the other way: open, decode, metadata. They
    // are declared in it too, because ThreadSanitizer keeps a QMutex's lock
    // order past its end: a node built where an earlier one lay (a test's
    // stack frame) would otherwise meet that node's mutexes shifted by one
    // and look like an inversion.
    QMutex m_openMutex;
    QMutex m_decodeMutex;
    mutable QMutex m_metadataMutex;
    IoGuard m_ioGuard;

    AVFormatContext *m_formatCtx = nullptr;
    const AVCodec *m_decoder = nullptr;
    AVCodecContext *m_codecCtx = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    int m_streamIndex = -1;

    std::atomic<bool> m_decodeTimerRunning { false };
    std::atomic<bool> m_active { false };
    std::atomic<bool> m_mayPark { false };
    std::atomic<bool> m_parked { false };
    std::atomic<bool> m_fileOpen { false };
    std::atomic<bool> m_endOfStream { false };
    // The end-of-input marker went to the decoder; what it and the resampler
    // still hold is drained by the following refills. Decode mutex.
    bool m_inputEnded = false;
    // A seek runs on the caller's thread without the decode mutex: refills
    // leave the demuxer and decoder alone meanwhile. Decode mutex.
    bool m_seeking = false;
    std::atomic<bool> m_replacedBadSamples { false };
    std::atomic<bool> m_live { false };
    std::atomic<bool> m_networkStream { false };
    std::atomic<bool> m_connectionLost { false };
    std::atomic<qint64> m_lastDataTime { 0 };
    std::atomic<double> m_duration { 0.0 };
    std::atomic<double> m_position { 0.0 };
    std::atomic<int> m_sourceSampleRate { 0 };
    std::atomic<int> m_sourceChannelCount { 0 };
    int m_outputSampleRate = 0;
    int m_outputChannelCount = 0;
    int m_frames = 0;
    float m_blockDuration = 0.0f;
    QString m_filePath; // guarded by the metadata mutex
    QString m_lastStreamTitle;
    Metadata m_metadata;

    PlanarSampleRing m_ring;
    FrameResampler m_resampler;
    std::vector<std::vector<float>> m_outBuffers;
    std::vector<float *> m_outPointers;
};
