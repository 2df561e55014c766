/*
 * Publishes a station's AAC audio, together with a picture encoded as H.264, as FLV to an RTMP or
 * RTMPS server through FFmpeg. startStream builds the muxer, the video encoder and the AAC filter
 * before it opens the connection; then sendData supplies audio, the timer slot supplies video, and
 * both pass their packets to deliverPacket. Packets are held until both streams have their decoder
 * configuration, when the video tick writes the header and flushes them. The count of audio
 * samples is the clock from which video timestamps are taken. A failed write releases all media
 * and then schedules a reconnect or reports the loss, so callers must return at once. FFmpeg's
 * network calls run between beginIo and endIo, which bound them by a deadline.
 */
#include "RtmpStreamer.h"

#include "streaming/FfmpegLogCapture.h"
#include "streaming/SSLClient.h"
#include "streaming/ServerType.h"

#include <QDebug>
#include <QPainter>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryFile>
#include <QUrl>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>

namespace {

// av_strerror fills in a generic text even for a code it does not know, so its result needs no
// check.
QString ffmpegErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// Replaces the stream's extradata by the packet's new-extradata side data;
// false when the packet carries none.
bool takeNewExtradata(const AVPacket *packet, AVCodecParameters *parameters)
{
    size_t size = 0;
    const uint8_t *data = av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, &size);
    if (!data || size == 0)
        return false;
    // The side data belongs to the packet, so it is copied. The copy must come from FFmpeg's
    // allocator, because the codec parameters free it themselves, and the zeroed bytes past the
    // end are there for FFmpeg's bit readers, which may read beyond the data.
    auto *copy = static_cast<uint8_t *>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE + 64));
    if (!copy)
        return false;
    std::memcpy(copy, data, size);
    // The old extradata is freed only once the copy exists, so a failed allocation leaves the
    // parameters as they were.
    av_freep(&parameters->extradata);
    parameters->extradata = copy;
    parameters->extradata_size = int(size);
    return true;
}

// The part between "scheme://" and the first '/' of an RTMP URL.
void splitAuthority(const QString &rest, QString *userInfo, QString *hostAndPath)
{
    // Without a slash the whole rest is the authority. The search for '@' stays inside the
    // authority, so an '@' in the path or stream name is not taken for the end of a login.
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    const QString authority = slash < 0 ? rest : rest.left(slash);
    // The last '@' counts, so that a password with an '@' in it stays whole: "u:p@q@host/app"
    // gives "u:p@q" and "host/app". The authority is a prefix of rest, so the index is valid in
    // both.
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at < 0) {
        userInfo->clear();
        *hostAndPath = rest;
        return;
    }
    *userInfo = authority.left(at);
    *hostAndPath = rest.mid(at + 1);
}

void splitScheme(const QString &rtmpUrl, QString *scheme, QString *rest)
{
    if (rtmpUrl.startsWith(QLatin1String("rtmps://"), Qt::CaseInsensitive)) {
        *scheme = QStringLiteral("rtmps://");
        *rest = rtmpUrl.mid(8);
    } else if (rtmpUrl.startsWith(QLatin1String("rtmp://"), Qt::CaseInsensitive)) {
        *scheme = QStringLiteral("rtmp://");
        *rest = rtmpUrl.mid(7);
    } else {
        *scheme = QStringLiteral("rtmp://");
        *rest = rtmpUrl;
    }
}

// PEM blocks can simply be joined, and FFmpeg's ca_file option reads such a bundle.
QByteArray pemOf(const QList<QSslCertificate> &certificates)
{
    QByteArray pem;
    for (const QSslCertificate &certificate : certificates)
        pem += certificate.toPem();
    return pem;
}

} // namespace

RtmpStreamer::RtmpStreamer(QObject *parent)
    : Streamer(int(ServerType::Rtmp), false, parent)
{
    // Coarse timers may be off by a few percent of the interval, which would show as an uneven
    // frame rate.
    m_videoTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_videoTimer, &QTimer::timeout, this, &RtmpStreamer::videoTimerSlot);
    // Covers every way of losing the connection, including a signal emitted by the base class, so
    // no tick is left running afterwards.
    connect(this, &Streamer::connectionLostSignal, this, [this] { m_videoTimer.stop(); });
    m_blackImage = QImage(m_width, m_height, QImage::Format_RGB32);
    m_blackImage.fill(Qt::black);
    // These two packets are reused for every frame. Code that fills one must leave it unreferenced
    // when done; deliverPacket does this for its callers.
    m_inPacket = av_packet_alloc();
    m_outPacket = av_packet_alloc();
}

RtmpStreamer::~RtmpStreamer()
{
    // Closes the connection without writing a trailer; only stopStream ends the stream in an
    // orderly way.
    releaseMedia();
    av_packet_free(&m_inPacket);
    av_packet_free(&m_outPacket);
}

// Settings

void RtmpStreamer::setRtmpUrl(const QString &url)
{
    m_rtmpUrl = url;
}

QString RtmpStreamer::getRtmpUrl() const
{
    return m_rtmpUrl;
}

void RtmpStreamer::setStreamKey(const QString &key)
{
    m_streamKey = key;
}

void RtmpStreamer::setImageSource(int source)
{
    m_imageSource = source;
}

int RtmpStreamer::getImageSource() const
{
    return m_imageSource;
}

void RtmpStreamer::setStillImagePath(const QString &path)
{
    m_stillImagePath = path;
}

QString RtmpStreamer::getStillImagePath() const
{
    return m_stillImagePath;
}

// Nothing is checked or applied here. An open encoder keeps its size and rate; the new values
// reach it with the next startStream, which also refuses an invalid size. Until then
// videoTimerSlot fits pictures made for the new size to the encoder's own.
void RtmpStreamer::setVideoParameters(int width, int height, int fps, int videoKbps)
{
    m_width = width;
    m_height = height;
    m_fps = fps;
    m_videoKbps = videoKbps;
}

int RtmpStreamer::getVideoWidth() const
{
    return m_width;
}

int RtmpStreamer::getVideoHeight() const
{
    return m_height;
}

int RtmpStreamer::getVideoFps() const
{
    return m_fps;
}

int RtmpStreamer::getVideoKbps() const
{
    return m_videoKbps;
}

QImage RtmpStreamer::currentImage() const
{
    return m_currentImage;
}

QString RtmpStreamer::videoEncoderName() const
{
    return m_video.encoderName();
}

bool RtmpStreamer::isHeaderWritten() const
{
    return m_headerWritten;
}

int RtmpStreamer::heldPacketCount() const
{
    return int(m_heldPackets.size());
}

qint64 RtmpStreamer::audioSamplesSent() const
{
    return m_audioSamples;
}

int RtmpStreamer::videoTickInterval() const
{
    return m_videoTimer.isActive() ? m_videoTimer.interval() : 0;
}

// Helpers without state

QString RtmpStreamer::composeUrl(const QString &rtmpUrl, const QString &streamKey)
{
    QString scheme;
    QString rest;
    splitScheme(rtmpUrl, &scheme, &rest);
    QString url = scheme + rest;
    if (!streamKey.isEmpty()) {
        if (!url.endsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        url += streamKey;
    }
    return url;
}

// Drops the login but not the path. The stream key is absent because callers pass the address
// before composeUrl has joined the key to it.
QString RtmpStreamer::urlForDisplay(const QString &rtmpUrl)
{
    QString scheme;
    QString rest;
    splitScheme(rtmpUrl, &scheme, &rest);
    QString userInfo;
    QString hostAndPath;
    splitAuthority(rest, &userInfo, &hostAndPath);
    return scheme + hostAndPath;
}

// Collects the strings that must be masked in logs and messages. For the login "u:p%40q" these are
// "u:p%40q", "p%40q" and the decoded "u:p@q"; the key is added as typed and, if that differs,
// decoded. Empty strings are left out.
QStringList RtmpStreamer::secretsOf(const QString &rtmpUrl, const QString &streamKey)
{
    QStringList secrets;
    if (!streamKey.isEmpty())
        secrets << streamKey;
    QString scheme;
    QString rest;
    splitScheme(rtmpUrl, &scheme, &rest);
    QString userInfo;
    QString hostAndPath;
    splitAuthority(rest, &userInfo, &hostAndPath);
    if (!userInfo.isEmpty()) {
        secrets << userInfo;
        const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
        if (colon >= 0 && colon + 1 < userInfo.size())
            secrets << userInfo.mid(colon + 1);
        // FFmpeg logs what it decoded.
        const QString decoded = QUrl::fromPercentEncoding(userInfo.toUtf8());
        if (decoded != userInfo)
            secrets << decoded;
    }
    const QString decodedKey = QUrl::fromPercentEncoding(streamKey.toUtf8());
    if (!streamKey.isEmpty() && decodedKey != streamKey)
        secrets << decodedKey;
    return secrets;
}

// The error code decides first, since a network failure needs no look at the text. Otherwise the
// server's own words, as captured from FFmpeg's log, are matched; an empty text ends as
// OtherRefusal.
RtmpStreamer::FailureClass RtmpStreamer::classifyFailure(
    int ffmpegError, const QString &capturedText)
{
    if (ffmpegError == AVERROR(ECONNREFUSED) || ffmpegError == AVERROR(ENETUNREACH)
        || ffmpegError == AVERROR(EHOSTUNREACH) || ffmpegError == AVERROR(ETIMEDOUT))
        return Unreachable;
    static const QRegularExpression inUse(QStringLiteral(
        "netstream\\.publish\\.badname|already publishing|already exists|stream already|stream "
        "is already|already in use|publish.*already|stream.*in use"));
    static const QRegularExpression authentication(QStringLiteral(
        "unauthor|auth.*(fail|reject|denied|invalid|wrong|error)|(fail|reject|denied|invalid|"
        "wrong).*auth|password.*(fail|reject|invalid|wrong|denied|error)|(fail|reject|invalid|"
        "wrong|denied).*password|credential.*(fail|invalid|wrong|denied)|(fail|invalid|wrong|"
        "denied).*credential|stream key.*(invalid|wrong|reject)|(invalid|wrong|reject).*stream "
        "key"));
    // The patterns are written in lower case, so the text is lowered to match. "In use" is tested
    // before authentication because a message can fit both: "auth rejected: already in use" must
    // count as StreamKeyInUse, which is retried in mode Normal even on a first attempt.
    const QString text = capturedText.toLower();
    if (inUse.match(text).hasMatch())
        return StreamKeyInUse;
    if (authentication.match(text).hasMatch())
        return AuthenticationRefused;
    return OtherRefusal;
}

int RtmpStreamer::effectiveFps(int fps)
{
    return qBound(kMinFps, fps, kMaxFps);
}

bool RtmpStreamer::isValidVideoSize(int width, int height)
{
    // YUV 4:2:0 halves both sides.
    return width >= kMinVideoSize && width <= kMaxVideoSize && height >= kMinVideoSize
        && height <= kMaxVideoSize && width % 2 == 0 && height % 2 == 0;
}

// Fits the whole picture into the frame, centred on black. A 1000 x 1000 cover in a 1280 x 720
// frame is scaled to 720 x 720 and drawn at x = 280, y = 0. A null result means an unusable size
// or a null source, and callers fall back on it.
QImage RtmpStreamer::letterboxed(const QImage &image, int width, int height)
{
    if (!isValidVideoSize(width, height) || image.isNull())
        return QImage();
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QImage scaled
        = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The painter must end before the canvas is returned, as an image should not be copied while
    // it is still being painted on.
    QPainter painter(&canvas);
    painter.drawImage((width - scaled.width()) / 2, (height - scaled.height()) / 2, scaled);
    painter.end();
    return canvas;
}

// The result is in units of one video frame. Once audio runs, the video follows its sample count:
// at 25 fps and 44100 Hz, 88200 samples give 50. If that is not beyond the last value, the last
// plus one is used, so timestamps keep rising even when audio stalls or starts later than the
// video. Before audio is ready the frame counter serves.
int64_t RtmpStreamer::nextVideoPts(int fps, bool audioReady, int64_t audioSamples, int sampleRate,
    int frameCounter, int64_t lastVideoPts)
{
    if (!audioReady || sampleRate <= 0)
        return frameCounter;
    // The product is taken in 64 bits, because fps times samples would pass the 32-bit range
    // within half an hour at usual rates.
    const int64_t t = int64_t(fps) * audioSamples / sampleRate;
    return t > lastVideoPts ? t : lastVideoPts + 1;
}

// The first picture is a keyframe in any case. After that the distance is measured in timestamps
// and not in ticks, so a jump of the audio clock brings the next keyframe forward.
bool RtmpStreamer::needsKeyframe(bool keyframeForced, int64_t pts, int64_t lastKeyframePts, int fps)
{
    return !(keyframeForced && pts - lastKeyframePts < int64_t(kKeyframeIntervalSeconds) * fps);
}

// Pictures

void RtmpStreamer::setCoverImage(QImage image)
{
    // The other picture sources ignore covers, so the caller may pass every cover without asking
    // which source is set.
    if (m_imageSource != CoverArt)
        return;
    if (image.isNull()) {
        m_currentImage = m_blackImage;
        return;
    }
    const QImage boxed = letterboxed(image, m_width, m_height);
    m_currentImage = boxed.isNull() ? m_blackImage : boxed;
}

// For the cover source the present picture is kept, and black stands in until a cover arrives. The
// still image is read from disk at each call, so a changed file is picked up by the next start.
void RtmpStreamer::reloadCurrentImage()
{
    if (m_imageSource == BlackPicture) {
        m_currentImage = m_blackImage;
    } else if (m_imageSource == StillImage) {
        const QImage loaded(m_stillImagePath);
        const QImage boxed = loaded.isNull() ? QImage() : letterboxed(loaded, m_width, m_height);
        if (boxed.isNull()) {
            qWarning().noquote() << prefix()
                    + QStringLiteral("Failed to load still image: %1").arg(m_stillImagePath);
            m_currentImage = m_blackImage;
        } else {
            m_currentImage = boxed;
        }
    }
    if (m_currentImage.isNull())
        m_currentImage = m_blackImage;
}

// Starting

Streamer::Error RtmpStreamer::startStream()
{
    // Written out: the signature's "virtual" and qualified return type would
    // lead the cut name.
    const QString method = QStringLiteral("RtmpStreamer::startStream: ");
    // A second start while a connection is open begins afresh.
    releaseMedia();
    // A retry still pending from an earlier loss would otherwise start the stream a second time.
    // m_reconnecting is left alone here: it must survive retries, because connectionFailed uses it
    // to tell a station that was on air from a first attempt.
    m_reconnectTimer.stop();
    m_stopRequested = false;
    m_headerWritten = false;
    m_audioReady = false;
    m_videoReady = false;
    m_audioSamples = 0;
    m_frameCounter = 0;
    m_lastVideoPts = 0;
    m_lastKeyframePts = 0;
    m_keyframeForced = false;
    m_adts.clear();
    m_adts.setStationRate(m_sampleRate);
    // Negative means that no frame has fixed the AAC configuration of this connection yet.
    m_audioConfigKey = -1;
    m_configChangeLogged = false;
    m_rateMismatchLogged = false;
    // Gathered before anything can fail or log, since every message and FFmpeg log scope below
    // masks with this list.
    m_secrets = secretsOf(m_rtmpUrl, m_streamKey);

    if (!isValidVideoSize(m_width, m_height)) {
        return failSetup(method,
            tr("The video size %1 x %2 is not supported: width and height must be even and from "
               "%3 to %4.")
                .arg(m_width)
                .arg(m_height)
                .arg(kMinVideoSize)
                .arg(kMaxVideoSize),
            AVERROR(EINVAL));
    }
    // The sample rate becomes the denominator of the audio time base and a divisor in
    // nextVideoPts, so zero must not get past this point.
    if (m_sampleRate <= 0 || m_sampleRate > 384000 || m_channelCount < 1 || m_channelCount > 8) {
        return failSetup(method,
            tr("The station's audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.", nullptr,
                m_channelCount)
                .arg(m_sampleRate),
            AVERROR(EINVAL));
    }
    const int fps = effectiveFps(m_fps);
    // Must come before reloadCurrentImage, which falls back on the black picture and expects it in
    // the present size.
    m_blackImage = QImage(m_width, m_height, QImage::Format_RGB32);
    m_blackImage.fill(Qt::black);
    reloadCurrentImage();

    const QString url = composeUrl(m_rtmpUrl, m_streamKey);
    // The case-sensitive test is enough because composeUrl returns the scheme in lower case.
    const bool rtmps = url.startsWith(QLatin1String("rtmps://"));
    qInfo().noquote() << prefix()
            + QStringLiteral("Connecting to RTMP server: %1").arg(urlForDisplay(m_rtmpUrl));

    FfmpegLogCapture::install();
    const FfmpegLogCapture::Scope masking(m_secrets, false);

    // The format is named because it cannot be guessed from an RTMP address. Nothing is opened
    // yet; the connection is made by avio_open2 further down, after all local setup has succeeded.
    int result = avformat_alloc_output_context2(
        &m_formatContext, nullptr, "flv", url.toUtf8().constData());
    if (result < 0 || !m_formatContext) {
        qCritical().noquote() << prefix() + QStringLiteral("Could not allocate FLV output context");
        return failSetup(method, tr("Could not allocate the FLV output context."),
            result < 0 ? result : AVERROR(ENOMEM));
    }
    // FFmpeg polls this during blocking network calls. It is also handed to avio_open2 below,
    // since the connection is opened separately from the context.
    m_formatContext->interrupt_callback.callback = &RtmpStreamer::interruptCallback;
    m_formatContext->interrupt_callback.opaque = this;

    QString encoderName;
    const AVCodec *codec
        = RtmpVideoEncoder::findEncoder(RtmpVideoEncoder::encoderNames(), &encoderName);
    if (!codec) {
        const QString names = RtmpVideoEncoder::encoderNames().join(QStringLiteral(", "));
        qCritical().noquote() << prefix()
                + QStringLiteral("H.264 encoder not available (looked for %1)").arg(names);
        return failSetup(method,
            tr("No H.264 video encoder (%1) is available in this build.").arg(names),
            AVERROR_ENCODER_NOT_FOUND);
    }
    qInfo().noquote() << prefix() + QStringLiteral("H.264 encoder: %1").arg(encoderName);

    m_videoStream = avformat_new_stream(m_formatContext, nullptr);
    if (!m_videoStream)
        return failSetup(method, tr("Could not create the video stream."), AVERROR(ENOMEM));
    // The last argument is the keyframe distance in frames, the same interval that needsKeyframe
    // applies to timestamps.
    result
        = m_video.open(codec, m_width, m_height, fps, m_videoKbps, fps * kKeyframeIntervalSeconds);
    if (result < 0) {
        qCritical().noquote() << prefix()
                + QStringLiteral("Could not open %1 encoder: %2")
                      .arg(encoderName, ffmpegErrorText(result));
        return failSetup(method,
            tr("Could not open the %1 video encoder (%2).")
                .arg(encoderName, ffmpegErrorText(result)),
            result);
    }
    // Taken after the encoder is open, when its context holds the final values.
    avcodec_parameters_from_context(m_videoStream->codecpar, m_video.context());
    m_videoStream->time_base = m_video.context()->time_base;
    // The FLV metadata announces the rate from here.
    m_videoStream->avg_frame_rate = AVRational { fps, 1 };
    m_videoStream->r_frame_rate = AVRational { fps, 1 };

    m_audioStream = avformat_new_stream(m_formatContext, nullptr);
    if (!m_audioStream)
        return failSetup(method, tr("Could not create the audio stream."), AVERROR(ENOMEM));
    AVCodecParameters *audio = m_audioStream->codecpar;
    audio->codec_type = AVMEDIA_TYPE_AUDIO;
    audio->codec_id = AV_CODEC_ID_AAC;
    audio->sample_rate = m_sampleRate;
    av_channel_layout_default(&audio->ch_layout, m_channelCount);
    // The station's rate is in kbit/s and FFmpeg wants bit/s: 128 becomes 128000. A negative rate
    // counts as 0, which means unknown.
    audio->bit_rate = int64_t(qMax(0, m_bitRate)) * 1000;
    m_audioStream->time_base = AVRational { 1, m_sampleRate };

    // The encoded audio comes as ADTS frames, while FLV carries raw AAC with its configuration
    // sent apart. This filter strips the ADTS headers and yields that configuration.
    const AVBitStreamFilter *filter = av_bsf_get_by_name("aac_adtstoasc");
    if (!filter) {
        qCritical().noquote() << prefix()
                + QStringLiteral("aac_adtstoasc bitstream filter not available");
        return failSetup(method,
            tr("The aac_adtstoasc bitstream filter is not available in this build."),
            AVERROR_BSF_NOT_FOUND);
    }
    result = av_bsf_alloc(filter, &m_bitstreamFilter);
    if (result >= 0)
        result = avcodec_parameters_copy(m_bitstreamFilter->par_in, audio);
    // The input parameters and time base must be in place before av_bsf_init, which reads them to
    // set up the output side.
    if (result >= 0) {
        m_bitstreamFilter->time_base_in = AVRational { 1, m_sampleRate };
        result = av_bsf_init(m_bitstreamFilter);
    }
    if (result < 0) {
        return failSetup(method,
            tr("Could not start the aac_adtstoasc bitstream filter (%1).")
                .arg(ffmpegErrorText(result)),
            result);
    }

    AVDictionary *options = nullptr;
    if (m_connectionTimeout > 0) {
        // rw_timeout is in microseconds: 5000 ms becomes 5000000. Without a configured timeout the
        // option is left out and only the deadline set by beginIo bounds the open.
        av_dict_set_int(&options, "rw_timeout", int64_t(m_connectionTimeout) * 1000, 0);
    }
    if (rtmps) {
        QString description;
        if (!prepareTls(url, &options, &description)) {
            // The dictionary is the caller's to free on every path, as FFmpeg only takes out the
            // entries it recognises.
            av_dict_free(&options);
            connectionFailed(method, kCertificateRejectedCode, CertificateRejected, description);
            return SocketFailure;
        }
    }

    QString captured;
    {
        // This scope also collects FFmpeg's log text, because the server's reason for a refusal
        // appears there and not in the error code. The text must be fetched before the scope ends.
        const FfmpegLogCapture::Scope capture(m_secrets, true);
        beginIo(ioTimeoutMs());
        result = avio_open2(&m_formatContext->pb, url.toUtf8().constData(), AVIO_FLAG_WRITE,
            &m_formatContext->interrupt_callback, &options);
        result = adjustedIoResult(result);
        endIo();
        captured = capture.capturedText();
    }
    av_dict_free(&options);
    // The handshake is over, so the file with the trusted certificates is no longer read and can
    // be deleted.
    m_trustFile.reset();
    if (result < 0) {
        connectionFailed(method, result, classifyFailure(result, captured), captured);
        return SocketFailure;
    }

    // Streaming opens the gates in sendData and videoTimerSlot, although the FLV header has not
    // been written yet; the first packets are held for it.
    setState(Streaming);
    m_reconnecting = true;
    qInfo().noquote() << prefix()
            + QStringLiteral(
                "RTMP connection established, waiting for first AAC frame to write FLV header");
    // The interval is whole milliseconds, so 30 fps gives 33. Timestamps come from nextVideoPts
    // and do not rely on the exact tick length.
    m_videoTimer.start(1000 / fps);
    emit streamEstablishedSignal();
    return NoError;
}

// Ends a start that failed on this side, before any connection. It never retries, whatever the
// reconnect mode, because the same settings would fail again. The text is masked, as it may
// contain an address or FFmpeg's wording.
Streamer::Error RtmpStreamer::failSetup(const QString &method, const QString &text, int code)
{
    setLastError(prefix() + method + FfmpegLogCapture::masked(text, m_secrets), code, LOG_CRITICAL);
    releaseMedia();
    setState(ConnectionFailed);
    emit connectionLostSignal(ConnectionFailed);
    return SetupFailed;
}

// Handles a connection attempt that was refused or got no answer: builds the user's message,
// releases the media, then retries or gives up. For CertificateRejected the detail is the reason
// itself; for the other classes it is the captured server text, which is appended if not blank.
void RtmpStreamer::connectionFailed(
    const QString &method, int ffmpegError, FailureClass failureClass, const QString &detail)
{
    const bool rtmps = composeUrl(m_rtmpUrl, QString()).startsWith(QLatin1String("rtmps://"));
    QString text;
    switch (failureClass) {
    case Unreachable:
        text = tr("Could not reach the server (connection refused, timed out, or host/port "
                  "unreachable).");
        break;
    case AuthenticationRefused:
        text = tr("The server rejected the connection: the stream key (or password) appears to be "
                  "wrong.");
        break;
    case StreamKeyInUse:
        text = tr("The server rejected the connection: this stream key is already being used by "
                  "another active stream.");
        break;
    case OtherRefusal:
        text = rtmps ? tr("The server rejected the connection. If this server does not support "
                          "RTMPS (TLS), try the plain rtmp:// address/port instead.")
                     : tr("The server rejected the connection for an unspecified reason. "
                          "Double-check the server URL and stream key.");
        break;
    case CertificateRejected:
        text = tr("The server's certificate was rejected (%1). Check Settings > Security.")
                   .arg(detail);
        break;
    }
    QString errorText;
    if (failureClass != CertificateRejected) {
        errorText = ffmpegErrorText(ffmpegError);
        text += QStringLiteral(" (%1)").arg(errorText);
        const QString serverMessage = detail.trimmed();
        if (!serverMessage.isEmpty())
            text += QLatin1Char('\n') + tr("Server message: %1").arg(serverMessage);
    } else {
        errorText = detail;
    }
    setLastError(
        prefix() + method + FfmpegLogCapture::masked(text, m_secrets), ffmpegError, LOG_WARNING);
    qCritical().noquote() << prefix()
            + QStringLiteral("RTMP connection failed: %1")
                  .arg(FfmpegLogCapture::masked(errorText, m_secrets));
    // The message is complete by now. The media must be gone before the state changes and signals
    // go out, since a slot may react by starting again.
    releaseMedia();

    // A stop was asked for, so no mode may bring the connection back.
    if (m_stopRequested) {
        setState(ConnectionFailed);
        emit connectionLostSignal(ConnectionFailed);
        return;
    }
    // Mode Always retries every failure. Normal, on a first attempt, retries only a key in use,
    // which may come free; a wrong address ends there. After a connection once stood, Normal
    // retries any class. Never gives up at once.
    const QString values
        = QStringLiteral("(mode=%1, failure=%2)").arg(int(m_reconnectMode)).arg(int(failureClass));
    // A station that was on air keeps trying in mode Normal, as every other
    // streamer does: a server restart must not end the broadcast.
    const bool retry = m_reconnectMode == ReconnectMode::Always
        || (m_reconnectMode == ReconnectMode::Normal
            && (failureClass == StreamKeyInUse || m_reconnecting));
    if (retry) {
        qInfo().noquote() << prefix()
                + QStringLiteral("Reconnecting after RTMP connect failure %1").arg(values);
        setState(Connecting);
        startReconnectTimer();
        return;
    }
    qWarning().noquote() << prefix()
            + QStringLiteral("Not reconnecting after RTMP connect failure %1").arg(values);
    // Listeners of the signal learn that the server was unreachable, while the state member gets
    // the plainer Disconnected.
    const State state = failureClass == Unreachable ? ConnectionRefused : ConnectionFailed;
    // The state member never holds ConnectionRefused.
    setState(state == ConnectionRefused ? Disconnected : ConnectionFailed);
    emit connectionLostSignal(state);
}

// Decides how FFmpeg's TLS is to check the server and writes that into the options. False means
// the connection must not be made, with the reason in description. True is also returned when the
// probe got no answer.
bool RtmpStreamer::prepareTls(const QString &url, AVDictionary **options, QString *description)
{
    const QUrl parsed(url);
    const QString host = parsed.host();
    const int port = parsed.port(443);
    // The base's certificate hook logs with these.
    setAddress(host);
    setPort(uint16_t(port));

    // With all checks switched off there is nothing to judge, so the probe connection is skipped.
    if (m_sslErrorPolicy.getIgnoreAll()) {
        av_dict_set(options, "tls_verify", "0", 0);
        if (m_sslErrorPolicy.logOnce(host, QSslCertificate(), true, QStringLiteral("ignore all"))) {
            qWarning().noquote() << prefix() + ORVIX_METHOD
                    + QStringLiteral("Certificate checks of %1:%2 are off: Settings > Security "
                                     "ignores all certificate errors (logged once)")
                          .arg(host)
                          .arg(port);
        }
        return true;
    }

    // One handshake of our own first, judged by the same policy as every
    // other TLS connection; FFmpeg's TLS can only trust or refuse.
    QList<QSslError> reported;
    // Stays empty unless the handshake reports errors or completes far enough to show the server's
    // certificates.
    QList<QSslCertificate> chain;
    {
        SSLClient probe;
        probe.addCaCertificates(m_webManager.getCaCertificates());
        // The lambda refers to locals of this function. That holds because the probe, and with it
        // the socket, is destroyed at the end of this block, before they are.
        connect(probe.socket(), &QSslSocket::sslErrors, this,
            [this, &probe, &reported, &chain](const QList<QSslError> &errors) {
                reported = errors;
                chain = probe.socket()->peerCertificateChain();
                handleSSLErrors(probe, errors, QStringLiteral("stream"));
            });
        probe.connect(host, uint16_t(port), 0, QAbstractSocket::AnyIPProtocol);
        probe.socket()->waitForEncrypted(ioTimeoutMs());
        // A handshake without errors never runs the lambda, so the chain is read here. It must be
        // read before abort ends the connection.
        if (chain.isEmpty())
            chain = probe.socket()->peerCertificateChain();
        probe.socket()->abort();
    }

    // Without an answer (nothing listening, no TLS) FFmpeg's own open tells.
    if (!reported.isEmpty() && !m_sslErrorPolicy.shouldIgnore(reported, chain, host, *description))
        return false;

    // The same roots the probe was given, plus the system's, so that FFmpeg comes to the same
    // verdict as the probe.
    QList<QSslCertificate> trusted = QSslConfiguration::systemCaCertificates();
    trusted += m_webManager.getCaCertificates();
    bool verify = true;
    if (!reported.isEmpty()) {
        // Tolerated by the settings. A self-signed certificate can be trusted
        // by itself; an expired one or one for another name only without the
        // check, for this connection.
        const QList<int> codes = SslErrorPolicy::normalizeErrors(reported, chain);
        // An example: only SelfSignedCertificate leaves the check on and adds the server's
        // certificate to the trusted ones, while SelfSignedCertificate together with a host name
        // mismatch turns the check off for this connection.
        const bool selfSignedOnly = std::all_of(codes.cbegin(), codes.cend(),
            [](int code) { return code == int(QSslError::SelfSignedCertificate); });
        if (selfSignedOnly && !chain.isEmpty())
            trusted += chain.first();
        else
            verify = false;
    }
    if (!verify) {
        av_dict_set(options, "tls_verify", "0", 0);
        return true;
    }
    // FFmpeg opens the file by name, so the flush is needed to have the bytes on disk by then. The
    // file is held in a member because QTemporaryFile deletes it when destroyed, and it must
    // outlast this function until avio_open2 is done.
    m_trustFile = std::make_unique<QTemporaryFile>();
    if (!m_trustFile->open() || m_trustFile->write(pemOf(trusted)) < 0 || !m_trustFile->flush()) {
        // Without a trust list FFmpeg would check against nothing at all.
        *description = tr("the list of trusted certificates could not be written (%1)")
                           .arg(m_trustFile->errorString());
        m_trustFile.reset();
        return false;
    }
    av_dict_set(options, "tls_verify", "1", 0);
    // av_dict_set copies key and value, so the temporary byte array may go away after the call.
    av_dict_set(options, "ca_file", QFile::encodeName(m_trustFile->fileName()).constData(), 0);
    return true;
}

// Audio

void RtmpStreamer::sendData(const QByteArray &data)
{
    // Audio that arrives while not connected is dropped and not queued, so a reconnect begins with
    // current sound.
    if (m_state != Streaming || !m_formatContext || !m_bitstreamFilter)
        return;
    m_adts.append(data);
    const AVRational sampleTime { 1, m_sampleRate };
    AdtsFrameCutter::Frame frame;
    // Every path through this loop must consume the frame, also when it is skipped, or the same
    // one would come again. The one exception is the return after a lost connection, where
    // releaseMedia has already cleared the cutter.
    while (m_adts.next(frame)) {
        if (m_audioConfigKey < 0) {
            m_audioConfigKey = frame.configKey;
            const int rate = AdtsFrameCutter::rateOfIndex(frame.rateIndex);
            // Half the station's rate is accepted because HE-AAC announces its core rate in ADTS:
            // a 44100 Hz station may show 22050. A real mismatch is only logged, and the frames
            // are still sent.
            if (rate != m_sampleRate && rate * 2 != m_sampleRate && !m_rateMismatchLogged) {
                m_rateMismatchLogged = true;
                qWarning().noquote() << prefix()
                        + QStringLiteral(
                            "ADTS sample rate %1 Hz does not match the station's %2 Hz")
                              .arg(rate)
                              .arg(m_sampleRate);
            }
        } else if (frame.configKey != m_audioConfigKey) {
            // The FLV header carries one AAC configuration for the connection.
            if (!m_configChangeLogged) {
                m_configChangeLogged = true;
                qWarning().noquote() << prefix()
                        + QStringLiteral("AAC configuration changed mid-stream; frames of the new "
                                         "one are dropped until the next connection");
            }
            m_adts.consume();
            continue;
        }

        av_packet_unref(m_inPacket);
        if (av_new_packet(m_inPacket, frame.size) < 0) {
            m_adts.consume();
            continue;
        }
        std::memcpy(m_inPacket->data, frame.data, size_t(frame.size));
        // Audio timestamps count samples, so frames of 1024 samples get 0, 1024, 2048 and so on.
        // AAC has no reordering, hence the same value for dts.
        m_inPacket->pts = m_audioSamples;
        m_inPacket->dts = m_audioSamples;
        m_inPacket->duration = frame.samples;
        m_inPacket->stream_index = m_audioStream->index;
        // On success the filter takes over the reference and leaves the packet blank; on failure
        // it stays here. The unref covers both cases.
        int result = av_bsf_send_packet(m_bitstreamFilter, m_inPacket);
        av_packet_unref(m_inPacket);
        if (result < 0) {
            qWarning().noquote() << prefix()
                    + QStringLiteral("aac_adtstoasc send failed: %1").arg(ffmpegErrorText(result));
            m_adts.consume();
            continue;
        }
        while (av_bsf_receive_packet(m_bitstreamFilter, m_outPacket) == 0) {
            m_outPacket->stream_index = m_audioStream->index;
            if (m_outPacket->pts == AV_NOPTS_VALUE) {
                m_outPacket->pts = m_audioSamples;
                m_outPacket->dts = m_audioSamples;
                m_outPacket->duration = frame.samples;
            }
            // The first filtered packet brings the AudioSpecificConfig. It has to reach the
            // stream's parameters before the header is written, because the FLV muxer takes it
            // from there. The side data is applied after the copy so that it is not overwritten.
            if (!m_audioReady) {
                avcodec_parameters_copy(m_audioStream->codecpar, m_bitstreamFilter->par_out);
                takeNewExtradata(m_outPacket, m_audioStream->codecpar);
                m_audioReady = true;
                qInfo().noquote() << prefix()
                        + QStringLiteral("Captured AAC AudioSpecificConfig (%1 bytes, %2 "
                                         "samples/frame)")
                              .arg(m_audioStream->codecpar->extradata_size)
                              .arg(frame.samples);
            }
            // False means the connection is gone and the streams, the filter and the cutter have
            // been released or cleared, so nothing may be touched after it.
            if (!deliverPacket(m_outPacket, m_audioStream, sampleTime, "audio write failed:"))
                return;
        }
        // Advances only for frames the filter accepted. Dropped frames leave no gap in the
        // timestamps and do not move the video clock.
        m_audioSamples += frame.samples;
        m_adts.consume();
    }
}

// Takes over the packet's content in all cases and leaves the packet blank for reuse. True means
// written or held; false means that triggerReconnectOrDisconnect has run and the stream pointers
// are no longer valid.
bool RtmpStreamer::deliverPacket(
    AVPacket *packet, AVStream *stream, AVRational from, const char *failureText)
{
    if (!m_headerWritten)
        return holdPacket(packet);
    // Possible only now: avformat_write_header sets the stream's final time base, milliseconds for
    // FLV. A pts of 1024 at 44100 Hz becomes 23, and video pts 50 at 25 fps becomes 2000.
    av_packet_rescale_ts(packet, from, stream->time_base);
    int result;
    {
        const FfmpegLogCapture::Scope masking(m_secrets, false);
        beginIo(ioTimeoutMs());
        result = adjustedIoResult(av_interleaved_write_frame(m_formatContext, packet));
        endIo();
    }
    av_packet_unref(packet);
    if (result < 0) {
        qWarning().noquote() << prefix()
                + QStringLiteral("%1 %2").arg(QLatin1String(failureText), ffmpegErrorText(result));
        triggerReconnectOrDisconnect();
        return false;
    }
    return true;
}

// Keeps a packet, still in its source's time base, until the header can be written. If no holder
// can be allocated the packet is dropped and streaming goes on.
bool RtmpStreamer::holdPacket(AVPacket *packet)
{
    AVPacket *held = av_packet_alloc();
    if (!held) {
        av_packet_unref(packet);
        return true;
    }
    // Moves the reference without copying the data, and leaves the caller's packet blank.
    av_packet_move_ref(held, packet);
    m_heldBytes += held->size;
    m_heldPackets.push_back(held);

    const int fps = effectiveFps(m_fps);
    // Either clock can end the wait, so a station that delivers no usable audio is caught by the
    // frame counter alone. The byte limit bounds memory at high bit rates.
    const bool tooLong = m_frameCounter >= kMaxHeldSeconds * fps
        || m_audioSamples >= int64_t(kMaxHeldSeconds) * m_sampleRate;
    if (!tooLong && m_heldBytes <= kMaxHeldBytes)
        return true;
    const QString reason = !m_audioReady
        ? tr("no AAC configuration arrived; the station must use the AAC encoder")
        : tr("the %1 encoder gave no parameter sets").arg(m_video.encoderName());
    qCritical().noquote() << prefix()
            + QStringLiteral("FLV header still waiting after %1 packets (%2 bytes): %3")
                  .arg(m_heldPackets.size())
                  .arg(m_heldBytes)
                  .arg(reason);
    setLastError(prefix() + ORVIX_METHOD
            + tr("No FLV header after %1 s of media: %2.").arg(kMaxHeldSeconds).arg(reason),
        kHeaderMissingCode, LOG_CRITICAL);
    triggerReconnectOrDisconnect();
    return false;
}

void RtmpStreamer::freeHeldPackets()
{
    for (AVPacket *&packet : m_heldPackets)
        av_packet_free(&packet);
    m_heldPackets.clear();
    m_heldBytes = 0;
}

// Video

void RtmpStreamer::videoTimerSlot()
{
    // A tick already queued can arrive after the media has been released.
    if (m_state != Streaming || !m_formatContext || !m_video.isOpen())
        return;
    if (m_currentImage.isNull())
        reloadCurrentImage();
    if (m_currentImage.isNull())
        return;
    const int width = m_video.width();
    const int height = m_video.height();
    if (m_currentImage.size() != QSize(width, height)
        || m_currentImage.format() != QImage::Format_RGB32) {
        // A cover made for other video settings.
        const QImage boxed = letterboxed(m_currentImage, width, height);
        if (boxed.isNull())
            return;
        m_currentImage = boxed;
    }

    // Read from the open encoder and not from m_fps, which setVideoParameters may have changed
    // since the start.
    const int fps = m_video.context()->time_base.den;
    const int64_t pts = nextVideoPts(
        fps, m_audioReady, m_audioSamples, m_sampleRate, m_frameCounter, m_lastVideoPts);
    // Recorded before encoding, so that a picture the encoder refuses still uses up its timestamp
    // and the next one is higher.
    m_lastVideoPts = pts;
    const bool key = needsKeyframe(m_keyframeForced, pts, m_lastKeyframePts, fps);
    if (key) {
        m_lastKeyframePts = pts;
        m_keyframeForced = true;
    }

    int result = m_video.sendPicture(m_currentImage, pts, key);
    if (result < 0) {
        qWarning().noquote() << prefix()
                + QStringLiteral("video send_frame failed: %1").arg(ffmpegErrorText(result));
        return;
    }
    const AVRational encoderTime = m_video.context()->time_base;
    // One picture may yield no packet or several, as the encoder can delay its output.
    while (m_video.receivePacket(m_outPacket) == 0) {
        m_outPacket->stream_index = m_videoStream->index;
        if (m_outPacket->pts == AV_NOPTS_VALUE) {
            m_outPacket->pts = pts;
            m_outPacket->dts = pts;
        }
        m_outPacket->duration = 1;
        // Encoders hand over SPS and PPS in one of two ways: as side data of a packet or in the
        // codec context. Until one of them is found the packets stay held, and holdPacket ends the
        // wait if it lasts too long.
        if (!m_videoReady) {
            if (takeNewExtradata(m_outPacket, m_videoStream->codecpar)) {
                m_videoReady = true;
            } else if (m_video.context()->extradata_size > 0) {
                avcodec_parameters_from_context(m_videoStream->codecpar, m_video.context());
                m_videoReady = true;
            }
            if (m_videoReady)
                qInfo().noquote() << prefix() + QStringLiteral("Captured H.264 SPS/PPS extradata");
        }
        if (!deliverPacket(m_outPacket, m_videoStream, encoderTime, "video write failed:"))
            return;
    }
    ++m_frameCounter;

    // The header is written only from here, not from sendData. This tick's own packets are already
    // among the held ones, so they go out with the flush.
    if (!m_headerWritten && m_audioReady && m_videoReady)
        writeHeaderAndHeldPackets();
}

// False means the connection has been given up through triggerReconnectOrDisconnect, and the media
// is released.
bool RtmpStreamer::writeHeaderAndHeldPackets()
{
    int result;
    {
        const FfmpegLogCapture::Scope masking(m_secrets, false);
        beginIo(ioTimeoutMs());
        result = adjustedIoResult(avformat_write_header(m_formatContext, nullptr));
        endIo();
    }
    if (result < 0) {
        qCritical().noquote() << prefix()
                + QStringLiteral("avformat_write_header failed: %1").arg(ffmpegErrorText(result));
        triggerReconnectOrDisconnect();
        return false;
    }
    // From here on deliverPacket writes directly, and stopStream knows that a trailer is due.
    m_headerWritten = true;
    qInfo().noquote() << prefix() + QStringLiteral("FLV header written, streaming audio + video");
    const AVRational encoderTime = m_video.context()->time_base;
    const AVRational sampleTime { 1, m_sampleRate };
    for (AVPacket *packet : m_heldPackets) {
        // The held packets are of both kinds in order of arrival. Their timestamps are still in
        // encoder frames or in samples, so the stream index tells from which unit to convert.
        const bool video = packet->stream_index == m_videoStream->index;
        AVStream *stream = video ? m_videoStream : m_audioStream;
        av_packet_rescale_ts(packet, video ? encoderTime : sampleTime, stream->time_base);
        {
            const FfmpegLogCapture::Scope masking(m_secrets, false);
            beginIo(ioTimeoutMs());
            result = adjustedIoResult(av_interleaved_write_frame(m_formatContext, packet));
            endIo();
        }
        if (result < 0) {
            qWarning().noquote() << prefix()
                    + QStringLiteral("pre-header flush write failed: %1")
                          .arg(ffmpegErrorText(result));
            // The list is emptied while the loop stands on it, so the function must return without
            // another step.
            freeHeldPackets();
            triggerReconnectOrDisconnect();
            return false;
        }
    }
    freeHeldPackets();
    return true;
}

// Stopping and losing the connection

Streamer::Error RtmpStreamer::stopStream()
{
    // Set first, so that any failure from here on is not answered with a retry.
    m_stopRequested = true;
    m_reconnecting = false;
    m_reconnectTimer.stop();
    m_videoTimer.stop();
    // Without a header the file was never begun, so there is neither a delayed picture worth
    // sending nor a trailer to write; the held packets are just freed.
    if (m_formatContext && m_headerWritten) {
        const FfmpegLogCapture::Scope masking(m_secrets, false);
        // A single deadline covers the whole drain and the trailer, so a stalled server cannot
        // hold up the stop once for each packet.
        beginIo(ioTimeoutMs());
        // The end of stream makes the encoder give out the pictures it still delays. If writing
        // one fails, the drain ends but the trailer is still tried.
        if (m_video.isOpen() && m_video.sendEndOfStream() >= 0) {
            const AVRational encoderTime = m_video.context()->time_base;
            while (m_video.receivePacket(m_outPacket) == 0) {
                m_outPacket->stream_index = m_videoStream->index;
                av_packet_rescale_ts(m_outPacket, encoderTime, m_videoStream->time_base);
                const int result = av_interleaved_write_frame(m_formatContext, m_outPacket);
                av_packet_unref(m_outPacket);
                if (result < 0)
                    break;
            }
        }
        av_write_trailer(m_formatContext);
        endIo();
    }
    // Comes after the trailer, which needs the open connection, and before the base class finishes
    // the stop.
    releaseMedia();
    return Streamer::stopStream();
}

// Overrides the base's handling of its own socket with nothing, because FFmpeg owns this
// connection.
void RtmpStreamer::closeConnection()
{
    // The media state goes with releaseMedia; the base's socket is never used.
}

// The common end of every failed write and of a header that never came. It retries in both modes
// other than Never, unless a stop was asked for, and marks the station as having been on air, so
// that failed retries in mode Normal are followed by further ones.
void RtmpStreamer::triggerReconnectOrDisconnect()
{
    m_videoTimer.stop();
    releaseMedia();
    if (!m_stopRequested && m_reconnectMode != ReconnectMode::Never) {
        qInfo().noquote() << prefix()
                + QStringLiteral("RTMP connection lost, reconnecting in %1 ms")
                      .arg(m_reconnectDelay);
        setState(Connecting);
        m_reconnecting = true;
        emit connectionLostSignal(Connecting);
        startReconnectTimer();
    } else {
        setState(Disconnected);
        emit connectionLostSignal(Disconnected);
    }
}

// Returns to the state without a connection and may be called when nothing is open, or twice in a
// row. The sample and frame counters are kept, so audioSamplesSent still answers after a loss;
// startStream resets them.
void RtmpStreamer::releaseMedia()
{
    m_videoTimer.stop();
    av_bsf_free(&m_bitstreamFilter);
    m_video.close();
    freeHeldPackets();
    if (m_formatContext) {
        // avformat_free_context does not close the connection, so it is closed first. Closing can
        // talk to the server and gets its own time limit.
        if (m_formatContext->pb) {
            const FfmpegLogCapture::Scope masking(m_secrets, false);
            beginIo(kCloseTimeoutMs);
            avio_closep(&m_formatContext->pb);
            endIo();
        }
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
    }
    // The streams belonged to the context and were freed with it.
    m_audioStream = nullptr;
    m_videoStream = nullptr;
    m_headerWritten = false;
    m_audioReady = false;
    m_videoReady = false;
    m_adts.clear();
    m_trustFile.reset();
}

// Bounded blocking

int RtmpStreamer::ioTimeoutMs() const
{
    return m_connectionTimeout > 0 ? m_connectionTimeout : kFallbackIoTimeoutMs;
}

// Clears the mark of an earlier timeout, so the result of a call must go through adjustedIoResult
// before the next beginIo.
void RtmpStreamer::beginIo(int timeoutMs)
{
    m_ioTimedOut = false;
    m_ioDeadline = QDeadlineTimer(timeoutMs);
}

// With no deadline, FFmpeg's polls outside a bounded section never abort a call.
void RtmpStreamer::endIo()
{
    m_ioDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
}

// An interrupted call returns FFmpeg's generic exit code. Turned into ETIMEDOUT, it lets
// classifyFailure report an unreachable server. A call that succeeded keeps its result even if the
// deadline passed meanwhile.
int RtmpStreamer::adjustedIoResult(int result) const
{
    // Our deadline, not the peer, ended the call.
    return result < 0 && m_ioTimedOut ? AVERROR(ETIMEDOUT) : result;
}

// FFmpeg calls this repeatedly while it waits; a result other than 0 makes it abandon the call. It
// is static because FFmpeg takes a plain function, and the streamer comes back through the opaque
// pointer set in startStream.
int RtmpStreamer::interruptCallback(void *opaque)
{
    auto *self = static_cast<RtmpStreamer *>(opaque);
    if (self->m_ioDeadline.hasExpired()) {
        self->m_ioTimedOut = true;
        return 1;
    }
    return 0;
}
