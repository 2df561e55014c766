#pragma once

#include "streaming/AdtsFrameCutter.h"
#include "streaming/RtmpVideoEncoder.h"
#include "streaming/Streamer.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class QTemporaryFile;
struct AVBSFContext;
struct AVDictionary;
struct AVFormatContext;
struct AVPacket;
struct AVRational;
struct AVStream;

// The streamer of server type 5: publishes a station to an RTMP or RTMPS
// ingest as FLV with two tracks, the station's AAC (ADTS frames from its
// encoder, repackaged, not re-encoded) and a low-rate H.264 still picture (an
// image file, the cover of the track on air, or black). The FLV header waits
// for the AAC configuration and the H.264 parameter sets; packets made before
// it are held back (at most kMaxHeldSeconds of media). FFmpeg does the network
// work, blocking the calling thread for at most the connection time-out.
// GUI thread only; owned by the station code (or the server manager's test).
class RtmpStreamer : public Streamer
{
    Q_OBJECT

public:
    enum ImageSource : int { StillImage = 0, CoverArt = 1, BlackPicture = 2 };

    // How a refused open is judged.
    enum FailureClass : int {
        Unreachable = 0,
        AuthenticationRefused = 1,
        StreamKeyInUse = 2,
        OtherRefusal = 3,
        // Ours: the TLS check turned the server's certificate down before
        // anything (the stream key) was sent.
        CertificateRejected = 4,
    };
    Q_ENUM(FailureClass)

    static constexpr int kKeyframeIntervalSeconds = 2;
    static constexpr int kMinFps = 1;
    static constexpr int kMaxFps = 60;
    static constexpr int kMinVideoSize = 16;
    static constexpr int kMaxVideoSize = 4096;
    // Packets held back before the FLV header: past either bound the
    // connection is given up as lost (and retried by the reconnect mode).
    static constexpr int kMaxHeldSeconds = 10;
    static constexpr qint64 kMaxHeldBytes = 16 * 1024 * 1024;
    // FFmpeg's network calls when the station sets no time-out: the GUI
    // thread must not hang on a stalled server for ever.
    static constexpr int kFallbackIoTimeoutMs = 10000;
    // Closing a connection that is going away anyway.
    static constexpr int kCloseTimeoutMs = 1000;
    // LastError codes of our own; FFmpeg's results (negative) are stored as
    // they are.
    static constexpr int kCertificateRejectedCode = 10;
    static constexpr int kHeaderMissingCode = 11;

    explicit RtmpStreamer(QObject *parent = nullptr);
    ~RtmpStreamer() override;

    void setRtmpUrl(const QString &url);
    QString getRtmpUrl() const;
    void setStreamKey(const QString &key);
    void setImageSource(int source);
    int getImageSource() const;
    void setStillImagePath(const QString &path);
    QString getStillImagePath() const;
    void setVideoParameters(int width, int height, int fps, int videoKbps);
    int getVideoWidth() const;
    int getVideoHeight() const;
    int getVideoFps() const;
    int getVideoKbps() const;

    // The picture encoded on every tick.
    QImage currentImage() const;
    // The H.264 encoder of the open connection, empty before one is open.
    QString videoEncoderName() const;
    bool isHeaderWritten() const;
    int heldPacketCount() const;
    qint64 audioSamplesSent() const;
    // 0 while the picture does not tick.
    int videoTickInterval() const;

    // The URL FFmpeg opens: scheme in lower case, the key after a slash.
    static QString composeUrl(const QString &rtmpUrl, const QString &streamKey);
    // The URL as logged and shown: no stream key, no user-info.
    static QString urlForDisplay(const QString &rtmpUrl);
    // The stream key and the user-info of the URL (also its password alone):
    // masked wherever text leaves this class.
    static QStringList secretsOf(const QString &rtmpUrl, const QString &streamKey);
    static FailureClass classifyFailure(int ffmpegError, const QString &capturedText);
    // The frame rate used for the time base, the group of pictures and the
    // timer: fps clamped to kMinFps..kMaxFps.
    static int effectiveFps(int fps);
    // image scaled to fit width x height, centred on black (32-bit RGB).
    static QImage letterboxed(const QImage &image, int width, int height);
    static bool isValidVideoSize(int width, int height);
    // The next picture's time stamp in units of 1/fps: from the audio sent
    // once the AAC configuration is known (always later than the last one),
    // the tick count before.
    static int64_t nextVideoPts(int fps, bool audioReady, int64_t audioSamples, int sampleRate,
        int frameCounter, int64_t lastVideoPts);
    // An intra picture every kKeyframeIntervalSeconds, the first one at once.
    static bool needsKeyframe(bool keyframeForced, int64_t pts, int64_t lastKeyframePts, int fps);

public slots:
    Streamer::Error startStream() override;
    Streamer::Error stopStream() override;
    void sendData(const QByteArray &data) override;
    void setCoverImage(QImage image);
    void videoTimerSlot();

protected slots:
    void closeConnection() override;

private:
    void reloadCurrentImage();
    void triggerReconnectOrDisconnect();
    void releaseMedia();
    // Setup failures (stored at critical level): ConnectionFailed and
    // connectionLostSignal; returns SetupFailed.
    Streamer::Error failSetup(const QString &method, const QString &text, int code);
    void connectionFailed(
        const QString &method, int ffmpegError, FailureClass failureClass, const QString &detail);
    // rtmps: checks the server's certificate with the policy of the security
    // settings and fills FFmpeg's TLS options; false when it was rejected
    // (description set).
    bool prepareTls(const QString &url, AVDictionary **options, QString *description);
    // Hands a packet to the muxer, or holds it back before the header; false
    // when the connection was given up (the media state is gone then).
    bool deliverPacket(
        AVPacket *packet, AVStream *stream, AVRational from, const char *failureText);
    bool holdPacket(AVPacket *packet);
    bool writeHeaderAndHeldPackets();
    void freeHeldPackets();
    void beginIo(int timeoutMs);
    void endIo();
    int ioTimeoutMs() const;
    int adjustedIoResult(int result) const;
    static int interruptCallback(void *opaque);

    AVFormatContext *m_formatContext = nullptr;
    AVStream *m_audioStream = nullptr;
    AVStream *m_videoStream = nullptr;
    bool m_headerWritten = false;
    bool m_audioReady = false;
    bool m_videoReady = false;
    AVBSFContext *m_bitstreamFilter = nullptr;
    AdtsFrameCutter m_adts;
    int64_t m_audioSamples = 0;
    RtmpVideoEncoder m_video;
    QTimer m_videoTimer;
    int m_frameCounter = 0;
    int64_t m_lastVideoPts = 0;
    int64_t m_lastKeyframePts = 0;
    bool m_keyframeForced = false;
    std::vector<AVPacket *> m_heldPackets;
    qint64 m_heldBytes = 0;
    // Reused for every frame: sendData runs per encoded block.
    AVPacket *m_inPacket = nullptr;
    AVPacket *m_outPacket = nullptr;

    int m_imageSource = BlackPicture;
    QString m_stillImagePath;
    QImage m_currentImage;
    QImage m_blackImage;
    int m_width = 1280;
    int m_height = 720;
    int m_fps = 5;
    int m_videoKbps = 200;
    QString m_rtmpUrl;
    QString m_streamKey;

    // This connection's first AAC configuration; frames of another are dropped.
    int m_audioConfigKey = -1;
    bool m_configChangeLogged = false;
    bool m_rateMismatchLogged = false;
    QStringList m_secrets;
    QDeadlineTimer m_ioDeadline { QDeadlineTimer::Forever };
    bool m_ioTimedOut = false;
    // PEM trust list handed to FFmpeg's TLS for one open.
    std::unique_ptr<QTemporaryFile> m_trustFile;
};
