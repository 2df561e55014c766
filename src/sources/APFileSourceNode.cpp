/*
 * Decodes an audio file or network stream with FFmpeg and hands it out as fixed-size blocks of
 * planar float samples. openFile builds demuxer, decoder and resampler and fills a ring buffer;
 * after that timerSlot, or readSamples for a caller that pulls, takes blocks from the ring and
 * calls fillBuffer when it runs low. m_openMutex keeps open, close and seek apart, m_decodeMutex
 * guards decoder and ring, and m_metadataMutex, taken last, guards path and tags. Blocking I/O is
 * cut short through m_ioGuard, whose abort flag and deadline FFmpeg polls in interruptCallback. A
 * lost live connection and the end of the audio are both reported from timerSlot.
 */
#include "sources/APFileSourceNode.h"

#include "foundation/FiniteSamples.h"
#include "foundation/SongTitle.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "sources/Mp4CoverArt.h"
#include "sources/PlaylistParser.h"
#include "sources/StreamUrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
}

namespace {

// One budget for the whole network open: playlist fetches, connecting and probing share these 20
// seconds.
constexpr qint64 kOpenDeadlineMs = 20000;
// Kept short because a refill holds the decode mutex, mostly on the thread that has to deliver the
// next block.
constexpr qint64 kRefillDeadlineMs = 250;
// A network seek opens a new request; it runs on the caller's thread, so it
// may take longer than a refill without holding up the audio thread.
constexpr qint64 kSeekDeadlineMs = 5000;
// A live stream that brings no packet for this long is declared lost in timerSlot.
constexpr qint64 kStallMs = 2000;
// A local file opens in milliseconds and each read takes less; what runs
// longer (a dying disk, a stuck network share) is cut short rather than hold
// the window or the audio thread.
constexpr qint64 kLocalOpenDeadlineMs = 5000;
constexpr qint64 kLocalReadDeadlineMs = 2000;
constexpr int kPlaylistReadChunk = 4096;
// Reading stops once the body has reached this size, which takes 16 full chunks of 4096 bytes. The
// limit is tested before a read, so the last chunk may go slightly past it.
constexpr int kPlaylistMaxBytes = 65536;
constexpr int kMaxPlaylistDepth = 5;

// Network opens may use only these, nested opens included, so that a remote
// server or playlist cannot make FFmpeg read local files or other protocols.
constexpr const char *kNetworkProtocols = "http,https,tcp,tls";

QString ffmpegError(int code)
{
    char buf[64];
    av_strerror(code, buf, sizeof(buf));
    return QString::fromUtf8(buf);
}

// The file system path a local location names: a "file:" URL's path, else
// the location itself.
QString localPathOf(const QString &location)
{
    if (location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(location, QUrl::TolerantMode).toLocalFile();
    return location;
}

int leadingNumber(const QString &value)
{
    bool ok = false;
    // Tags often hold "number/total": "3/12" gives 3, "7" gives 7, and text without a leading
    // number gives 0.
    const int n = value.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
    return ok ? n : 0;
}

qint64 wallClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

APFileSourceNode::APFileSourceNode(int sampleRate, int channels, float blockDuration)
    : APBaseNode(0, 1, sampleRate, blockDuration)
    , m_outputSampleRate(sampleRate)
    , m_outputChannelCount(std::max(channels, 1))
    , m_blockDuration(blockDuration)
{
    // Needed before the output is bound below, since the buffers are sized by it.
    m_frames = framesForDuration(sampleRate, blockDuration);
    // The base constructor set rates and frame counts; the duration is kept
    // even for a rate of 0.
    m_nodeParams.blockDuration = blockDuration;

    bindPlanarOutput(0, m_outBuffers, m_outPointers, m_outputChannelCount, m_frames);

    // Room for two seconds of output, for example 96000 frames at 48000 Hz, to ride out slow
    // reads.
    m_ring.init(m_outputChannelCount, 2 * sampleRate);
    m_resampler.setOutput(m_outputChannelCount, sampleRate);

    m_decodeTimer = new QTimer(this);
    // The default coarse timer may be off by about five percent, too much for steady audio blocks.
    m_decodeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_decodeTimer, &QTimer::timeout, this, &APFileSourceNode::timerSlot);

    qDebug().noquote() << QStringLiteral("New APFileSourceNode with %1 output frames, %2 Hz, %3 ch")
                              .arg(m_frames)
                              .arg(sampleRate)
                              .arg(m_outputChannelCount);
}

APFileSourceNode::~APFileSourceNode()
{
    qDebug().noquote() << QStringLiteral("Delete APFileSourceNode");
    // Order matters: the timer is switched off, a tick still running is waited for, and only then
    // is the decoder freed. A QTimer may be stopped only from its own thread, hence the thread
    // test.
    if (m_decodeTimerRunning.exchange(false)) {
        m_active = false;
        if (QThread::currentThread() == thread())
            m_decodeTimer->stop();
    }
    waitWhileProcessing();
    closeFile();
}

void APFileSourceNode::setClock(Clock clock)
{
    // Assigned without a lock, so it belongs before the first open and before the timer runs.
    // Deadlines and the stall rule both read this clock.
    m_ioGuard.clock = std::move(clock);
}

qint64 APFileSourceNode::now() const
{
    return m_ioGuard.clock ? m_ioGuard.clock() : wallClock();
}

// ---------------------------------------------------------------- open / close

APFileSourceNode::FileSourceError APFileSourceNode::openFile(
    QString path, bool loadCoverArt, const std::function<bool()> &stillWanted)
{
    // Held until the open is over, so a second open, a seek or the closing part of closeFile waits
    // for it.
    QMutexLocker openLock(&m_openMutex);
    m_ioGuard.abortFlag = 0;
    // Asked after the reset: a cancel that comes later sets the flag again.
    if (stillWanted && !stillWanted())
        return Aborted;
    const bool network = isNetworkUrl(path);
    m_ioGuard.deadlineHit = false;
    // Set before the playlist is resolved, so a slow list leaves less time for the stream behind
    // it.
    m_ioGuard.deadline = now() + (network ? kOpenDeadlineMs : kLocalOpenDeadlineMs);

    // Whatever was loaded is gone from here on, even if the new open fails.
    closeFileInternal();

    // A FIFO blocks in open until someone writes to it, and a device (a link
    // to /dev/zero) never ends: only regular files are decoded.
    const QFileInfo local(network ? QString() : localPathOf(path));
    // A missing file passes this test and is refused by FFmpeg later, with its own error text.
    if (!network && local.exists() && !local.isFile()) {
        // Zero means no deadline; one left standing would interrupt later reads.
        m_ioGuard.deadline = 0;
        setLastError(ORVIX_METHOD
                + QStringLiteral("Not a regular file: %1").arg(StreamUrl::forDisplay(path)),
            OpenFailed, LOG_CRITICAL);
        return OpenFailed;
    }

    if (network) {
        const QString resolved = resolvePlaylistUrl(path, 0);
        if (resolved.isEmpty()) {
            m_ioGuard.deadline = 0;
            // A fetch cut short by our own closeFile/abortIo is a cancellation.
            if (m_ioGuard.abortFlag.load())
                return Aborted;
            setLastError(ORVIX_METHOD + QStringLiteral("Could not resolve playlist URL"),
                OpenFailed, LOG_CRITICAL);
            return OpenFailed;
        }
        path = resolved;
    }
    {
        // getFilePath may be called from other threads, so the path changes under its lock.
        QMutexLocker lock(&m_metadataMutex);
        m_filePath = path;
    }

    // Built outside the decode mutex: m_fileOpen is still false, so ticks and readSamples leave
    // the half-made decoder alone and are not held up by a slow server.
    FileSourceError result = initDecoder();
    if (result == NoError)
        result = initResampler();
    if (result != NoError) {
        m_ioGuard.deadline = 0;
        QMutexLocker lock(&m_decodeMutex);
        // Also clears up a partly built decoder, as the pointers not reached yet are still null.
        freeDecoder();
        resetState();
        return result;
    }

    m_ioGuard.deadline = 0;
    {
        QMutexLocker lock(&m_decodeMutex);
        // Needs the duration and the network flag that initDecoder has just set.
        updateLiveFlag();
        // Set before fillBuffer, which returns at once while no file is open.
        m_fileOpen = true;
        m_endOfStream = false;
        m_inputEnded = false;
        m_position = 0.0;
        m_ring.clear();
        m_resampler.takeReplacedSamples();
        m_replacedBadSamples = false;
        // Before the first refill: this stores the current stream title, so updateStreamTitle does
        // not announce the same one as new.
        readMetadata(loadCoverArt);
        fillBuffer();
    }
    m_connectionLost = false;
    // The stall count starts at the open, so a stream that sends nothing afterwards is noticed
    // too.
    m_lastDataTime = now();

    qDebug().noquote() << QStringLiteral("Opened '%1' (%2 Hz, %3 ch, %4 s%5)")
                              .arg(StreamUrl::forDisplay(path))
                              .arg(m_sourceSampleRate.load())
                              .arg(m_sourceChannelCount.load())
                              .arg(m_duration.load(), 0, 'f', 2)
                              .arg(m_live ? QStringLiteral(", live") : QString());
    return NoError;
}

void APFileSourceNode::closeFile()
{
    // Raised before the lock is requested: an open or seek blocked in FFmpeg holds m_openMutex and
    // gives up when it sees the flag. Locking first would mean waiting for its full deadline.
    m_ioGuard.abortFlag = 1;
    QMutexLocker openLock(&m_openMutex);
    closeFileInternal();
    m_ioGuard.abortFlag = 0;
    m_ioGuard.deadline = 0;
}

void APFileSourceNode::abortIo()
{
    // Takes no lock, so it can interrupt a call that holds one. The flag stays up until the next
    // openFile or closeFile resets it.
    m_ioGuard.abortFlag = 1;
}

void APFileSourceNode::closeFileInternal()
{
    const bool wasActive = m_active.exchange(false);
    {
        QMutexLocker lock(&m_decodeMutex);
        freeDecoder();
        resetState();
    }
    // Sent after the decode mutex is released, and only if playback was on; the callers still hold
    // m_openMutex.
    if (wasActive)
        emit activeStateChanged(false);
}

APFileSourceNode::FileSourceError APFileSourceNode::initDecoder()
{
    const QString path = getFilePath();
    const QString shown = StreamUrl::forDisplay(path);
    // Allocated by hand rather than left to avformat_open_input, because the interrupt callback
    // has to be in place before the first connect or read.
    m_formatCtx = avformat_alloc_context();
    if (!m_formatCtx) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not allocate format context"), OpenFailed,
            LOG_CRITICAL);
        return OpenFailed;
    }
    const bool network = isNetworkUrl(path);
    m_networkStream = network;
    AVDictionary *opts = nullptr;
    // Local files too: closeFile and the open's deadline reach every read.
    m_formatCtx->interrupt_callback.callback = &APFileSourceNode::interruptCallback;
    m_formatCtx->interrupt_callback.opaque = &m_ioGuard;
    if (network) {
        setStreamOptions(&opts, true);
        // Asks the server to mix song titles into the stream; updateStreamTitle picks them up
        // later.
        av_dict_set(&opts, "icy", "1", 0);
        // An MP3 stream joined between two frames scores low with FFmpeg's
        // probe, which then reads up to 1 MiB in real time (seconds on a
        // reconnect); every stream format we play is known well within 16 KiB.
        av_dict_set(&opts, "formatprobesize", "16384", 0);
    }
    const QByteArray utf8 = path.toUtf8();
    int rc = avformat_open_input(&m_formatCtx, utf8.constData(), nullptr, &opts);
    // FFmpeg takes out the options it used and leaves the others, so the dictionary is freed on
    // success and on failure.
    av_dict_free(&opts);
    if (rc < 0) {
        // avformat_open_input frees the context on failure.
        m_formatCtx = nullptr;
        // Tested before the deadline and without setting an error: a cancelled open is the
        // caller's wish, not a fault to report.
        if (m_ioGuard.abortFlag.load())
            return Aborted;
        if (m_ioGuard.deadlineHit.exchange(false)) {
            setLastError(ORVIX_METHOD + QStringLiteral("Opening %1 took too long").arg(shown),
                OpenFailed, LOG_CRITICAL);
            return OpenFailed;
        }
        setLastError(
            ORVIX_METHOD + QStringLiteral("Could not open %1: %2").arg(shown, ffmpegError(rc)),
            OpenFailed, LOG_CRITICAL);
        return OpenFailed;
    }
    rc = avformat_find_stream_info(m_formatCtx, nullptr);
    // A local file that ran into its deadline fails even if FFmpeg returned success. A network
    // stream goes on with what was found by then, and the next refill clears the mark.
    if (rc < 0 || (!network && m_ioGuard.deadlineHit.load())) {
        if (m_ioGuard.abortFlag.load())
            return Aborted;
        if (m_ioGuard.deadlineHit.exchange(false)) {
            setLastError(ORVIX_METHOD + QStringLiteral("Opening %1 took too long").arg(shown),
                OpenFailed, LOG_CRITICAL);
            return OpenFailed;
        }
        setLastError(ORVIX_METHOD + QStringLiteral("Could not find stream info in: %1").arg(shown),
            NoAudioStream, LOG_CRITICAL);
        return NoAudioStream;
    }
    const AVCodec *decoder = nullptr;
    // No stream is preferred, so FFmpeg picks the best audio stream and names its decoder. Cover
    // pictures and other streams are passed over in fillBuffer.
    m_streamIndex = av_find_best_stream(m_formatCtx, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_streamIndex < 0 || !decoder) {
        m_streamIndex = -1;
        setLastError(ORVIX_METHOD + QStringLiteral("No audio stream found in: %1").arg(shown),
            NoAudioStream, LOG_CRITICAL);
        return NoAudioStream;
    }
    m_decoder = decoder;
    AVStream *stream = m_formatCtx->streams[m_streamIndex];
    // The container counts in microseconds, so 183500000 becomes 183.5 seconds. The stream counts
    // in its own time base: 8820000 ticks of 1/44100 are 200 seconds. 0.0 stands for an unknown
    // length.
    if (m_formatCtx->duration != AV_NOPTS_VALUE && m_formatCtx->duration > 0)
        m_duration = double(m_formatCtx->duration) / 1e6;
    else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_duration = double(stream->duration) * av_q2d(stream->time_base);
    else
        m_duration = 0.0;

    m_codecCtx = avcodec_alloc_context3(decoder);
    if (!m_codecCtx) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not allocate codec context"),
            DecoderFailed, LOG_CRITICAL);
        return DecoderFailed;
    }
    // Copies rate, channels and codec setup data from the stream; the decoder has to have them
    // before it is opened.
    if (avcodec_parameters_to_context(m_codecCtx, stream->codecpar) < 0) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not copy codec params"), DecoderFailed,
            LOG_CRITICAL);
        return DecoderFailed;
    }
    if (avcodec_open2(m_codecCtx, decoder, nullptr) < 0) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Could not open codec"), DecoderFailed, LOG_CRITICAL);
        return DecoderFailed;
    }
    m_sourceSampleRate = m_codecCtx->sample_rate;
    m_sourceChannelCount = m_codecCtx->ch_layout.nb_channels;
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not allocate codec context"),
            DecoderFailed, LOG_CRITICAL);
        return DecoderFailed;
    }
    return NoError;
}

APFileSourceNode::FileSourceError APFileSourceNode::initResampler()
{
    // Describes the decoder's output, so initDecoder must have succeeded first. Every outcome but
    // Ok becomes ResamplerFailed, with a text of its own.
    switch (
        m_resampler.open(m_codecCtx->ch_layout, m_codecCtx->sample_fmt, m_codecCtx->sample_rate)) {
    case FrameResampler::Setup::Ok:
        return NoError;
    case FrameResampler::Setup::UnsupportedRate:
        setLastError(ORVIX_METHOD
                + QStringLiteral("Unsupported sample rate %1 Hz").arg(m_codecCtx->sample_rate),
            ResamplerFailed, LOG_CRITICAL);
        return ResamplerFailed;
    case FrameResampler::Setup::AllocFailed:
        setLastError(ORVIX_METHOD + QStringLiteral("Could not allocate resampler"), ResamplerFailed,
            LOG_CRITICAL);
        return ResamplerFailed;
    case FrameResampler::Setup::InitFailed:
        break;
    }
    setLastError(
        ORVIX_METHOD + QStringLiteral("Could not init resampler"), ResamplerFailed, LOG_CRITICAL);
    return ResamplerFailed;
}

void APFileSourceNode::freeDecoder()
{
    // FFmpeg's free functions also set the pointers to null, so this may run twice or on a partial
    // setup. Callers hold the decode mutex, or a refill could be using these objects.
    m_resampler.close();
    if (m_frame)
        av_frame_free(&m_frame);
    if (m_packet)
        av_packet_free(&m_packet);
    if (m_codecCtx)
        avcodec_free_context(&m_codecCtx);
    if (m_formatCtx)
        avformat_close_input(&m_formatCtx);
    // The codec description belongs to FFmpeg, so the pointer is dropped without freeing.
    m_decoder = nullptr;
    m_streamIndex = -1;
}

void APFileSourceNode::resetState()
{
    // Taken while the caller holds the decode mutex. Code that needs both locks must keep this
    // order, decode before metadata, or two threads could block each other.
    QMutexLocker lock(&m_metadataMutex);
    m_connectionLost = false;
    m_fileOpen = false;
    m_endOfStream = false;
    m_inputEnded = false;
    m_live = false;
    m_networkStream = false;
    m_replacedBadSamples = false;
    m_lastDataTime = 0;
    m_filePath.clear();
    m_lastStreamTitle.clear();
    m_duration = 0.0;
    m_position = 0.0;
    m_sourceSampleRate = 0;
    m_sourceChannelCount = 0;
    m_metadata = Metadata();
    m_ring.clear();
}

// ---------------------------------------------------------------- decoding

void APFileSourceNode::fillBuffer()
{
    // Runs under the decode mutex. m_seeking matters because seek releases that mutex while the
    // demuxer is at work, and a read at the same time would disturb it.
    if (m_endOfStream || !m_fileOpen || !m_formatCtx || !m_packet || m_seeking)
        return;
    const bool network = m_networkStream;
    if (network) {
        recoverFromIoDeadline();
        // A limit for the whole refill, not for one read: several packets share the 250 ms.
        m_ioGuard.deadline = now() + kRefillDeadlineMs;
    } else {
        m_ioGuard.deadline = now() + kLocalReadDeadlineMs;
    }
    // Frames are taken from the decoder only while the ring has room, so a
    // packet that decodes to more than the ring holds is played in full over
    // the following refills.
    for (;;) {
        const FrameResampler::Drain state = receiveFrames();
        // Frames the decoder still holds stay there and come out first on the next refill.
        if (state == FrameResampler::Drain::RingFull)
            break;
        // m_inputEnded outlives this call, so if flush reports that it is not done, the next
        // refill gets here again and tries once more.
        if (state == FrameResampler::Drain::Ended || m_inputEnded) {
            // The resampler keeps a few samples of filter delay: hand them
            // out too, so the end of the file is not cut.
            if (m_resampler.flush(m_ring))
                m_endOfStream = true;
            break;
        }
        const int rc = av_read_frame(m_formatCtx, m_packet);
        // The order of the cases matters: a timeout or a cancel also shows up as a read error and
        // must not be taken for a lost connection or the end of the file.
        if (rc < 0) {
            if (network && (m_ioGuard.deadlineHit.load() || ioDeadlinePassed())) {
                // A refill timeout: the next refill tries again.
                recoverFromIoDeadline();
            } else if (m_ioGuard.abortFlag.load()) {
                // Cancelled by abortIo/closeFile.
            } else if (m_live) {
                // Only noted here; timerSlot stops playback and sends the signal once the mutex is
                // released.
                m_connectionLost = true;
            } else {
                // A local read cut short by its deadline cannot go on: the
                // file ends here, and says why once.
                if (!network && m_ioGuard.deadlineHit.exchange(false))
                    qWarning().noquote()
                        << QStringLiteral("APFileSourceNode: reading '%1' took too long; it ends here")
                               .arg(StreamUrl::forDisplay(getFilePath()));
                // A null packet tells the decoder that no more input follows, so it gives out the
                // frames it held back. The continue goes back to collect them.
                avcodec_send_packet(m_codecCtx, nullptr);
                m_inputEnded = true;
                continue;
            }
            break;
        }
        // Packets of other streams count as well: the stall rule asks whether the connection is
        // alive.
        if (network)
            m_lastDataTime = now();
        updateStreamTitle();
        if (m_packet->stream_index == m_streamIndex)
            avcodec_send_packet(m_codecCtx, m_packet);
        // Releases the packet's data whether or not it was decoded; otherwise memory would grow
        // with each read.
        av_packet_unref(m_packet);
    }
    m_ioGuard.deadline = 0;
    noteReplacedSamples();
}

void APFileSourceNode::noteReplacedSamples()
{
    // One warning per file, however many blocks hold such samples.
    if (m_resampler.takeReplacedSamples() == 0 || m_replacedBadSamples.exchange(true))
        return;
    FiniteSamples::report(QStringLiteral(
        "APFileSourceNode: '%1' holds samples that are not numbers: played as silence")
                              .arg(StreamUrl::forDisplay(getFilePath())));
}

FrameResampler::Drain APFileSourceNode::receiveFrames()
{
    return m_resampler.drain(m_codecCtx, m_frame, m_ring, m_ring.capacity() / 2);
}

void APFileSourceNode::recoverFromIoDeadline()
{
    // An interrupted read leaves FFmpeg's I/O context marked as ended and
    // failed, and every later read would fail at once: only the stall rule
    // may end a stream, so both marks go.
    if (!m_ioGuard.deadlineHit.exchange(false))
        return;
    // The I/O context can be missing, as some demuxers work without one.
    if (m_formatCtx && m_formatCtx->pb) {
        m_formatCtx->pb->eof_reached = 0;
        m_formatCtx->pb->error = 0;
    }
}

int APFileSourceNode::readFromRing(float **out, int n)
{
    return m_ring.read(out, n);
}

int APFileSourceNode::writeToRing(float **in, int n)
{
    return m_ring.write(in, n);
}

int APFileSourceNode::readSamples(float **out, int frames)
{
    // A quick way out without waiting for the lock. The test is repeated below because a close may
    // have finished while this thread waited.
    if (!m_fileOpen)
        return 0;
    QMutexLocker lock(&m_decodeMutex);
    if (!m_fileOpen)
        return 0;
    // One refill at most, so the result can be shorter than asked, after a network timeout for
    // instance; callers have to use the returned count.
    if (m_ring.fill() < frames && !m_endOfStream)
        fillBuffer();
    return readFromRing(out, frames);
}

// ---------------------------------------------------------------- transport

void APFileSourceNode::setDecodeTimerRunning(bool run)
{
    if (run) {
        // The exchange makes repeated calls harmless: only a real change from off to on queues a
        // start.
        if (!m_decodeTimerRunning.exchange(true)) {
            m_parked = false;
            queueTimerStart();
        }
    } else if (m_decodeTimerRunning.exchange(false)) {
        // Playback ends here without activeStateChanged being sent.
        m_active = false;
        m_parked = false;
        publish();
        // Runs on the timer's own thread, at once if that is the current one, otherwise through
        // its event loop.
        QMetaObject::invokeMethod(m_decodeTimer, [this] {
            ProcessingScope scope(this);
            m_decodeTimer->stop();
        });
    }
}

void APFileSourceNode::setParkWhenIdle(bool park)
{
    m_mayPark = park;
    // Withdrawing the permission restarts a parked timer, so the node sends its silent blocks
    // again.
    if (!park)
        wakeParkedTimer();
}

void APFileSourceNode::wakeParkedTimer()
{
    // Clearing the flag by exchange lets one caller alone restart the timer. If the node was
    // switched off meanwhile, nothing is started.
    if (m_parked.exchange(false) && m_decodeTimerRunning.load())
        queueTimerStart();
}

void APFileSourceNode::queueTimerStart()
{
    // The timer lives on the node's thread; what this thread set up before is
    // published to it through the node's own counter, not only through Qt's queue.
    publish();
    QMetaObject::invokeMethod(m_decodeTimer, [this] {
        ProcessingScope scope(this);
        // Asked again on the timer's thread, since the node may have been switched off while the
        // call was queued. A timer already running is left alone, because starting it again would
        // delay its next tick.
        if (m_decodeTimerRunning.load() && !m_decodeTimer->isActive())
            m_decodeTimer->start(timerIntervalMs());
    });
}

void APFileSourceNode::play()
{
    if (!m_fileOpen)
        return;
    bool expected = false;
    // Of several calls at once only one changes the flag and sends the signal. The flag is set
    // before the wake-up, so the first tick finds the node active rather than parking again.
    if (m_active.compare_exchange_strong(expected, true)) {
        wakeParkedTimer();
        emit activeStateChanged(true);
    }
}

void APFileSourceNode::pause()
{
    if (m_active.exchange(false))
        emit activeStateChanged(false);
}

void APFileSourceNode::stop()
{
    // Cleared before the seek, so that ticks do not play from the new position.
    const bool wasActive = m_active.exchange(false);
    if (m_fileOpen) {
        // A file goes back to its start. A live stream cannot, so just the displayed position is
        // reset and the ring keeps what it holds.
        if (!m_live) {
            seek(0.0);
        } else {
            m_position = 0.0;
            emit positionChanged(0.0);
        }
    }
    if (wasActive)
        emit activeStateChanged(false);
}

APFileSourceNode::FileSourceError APFileSourceNode::seek(double seconds)
{
    // Works in three steps: check and convert under the decode mutex, move the demuxer without it,
    // then take it again to drop the old audio.
    if (!m_fileOpen)
        return SeekFailed;
    // Held over the seek so that no open or close frees the demuxer under it;
    // closeFile's abort flag cuts a network seek short first.
    QMutexLocker openLock(&m_openMutex);
    auto failed = [this, seconds] {
        setLastError(ORVIX_METHOD + QStringLiteral("Seek to %1s failed").arg(seconds), SeekFailed,
            LOG_CRITICAL);
        return SeekFailed;
    };
    int64_t timestamp = 0;
    {
        QMutexLocker lock(&m_decodeMutex);
        if (!m_fileOpen || !m_formatCtx || m_streamIndex < 0)
            return SeekFailed;
        // A live stream has no timeline to move on; some demuxers would
        // "seek" by reading forward and leave a position that means nothing.
        if (m_live)
            return failed();
        // The demuxer counts in ticks of the stream's time base: 12.5 seconds at 1/44100 are
        // 551250 ticks.
        const double base = av_q2d(m_formatCtx->streams[m_streamIndex]->time_base);
        const double ticks = base > 0.0 ? seconds / base : 0.0;
        // Out-of-range or non-finite requests fail like any refused seek.
        if (!std::isfinite(ticks) || std::fabs(ticks) >= 9.0e18)
            return failed();
        // The limit of 9.0e18 lies just below the largest 64-bit integer, about 9.22e18;
        // converting a larger double, or one that is not a number, is undefined in C++.
        timestamp = int64_t(ticks);
        m_seeking = true;
    }
    // Outside the decode mutex: the audio processor thread's ticks go on
    // playing what the ring holds while the demuxer waits for the network.
    const bool network = m_networkStream;
    if (network)
        recoverFromIoDeadline();
    m_ioGuard.deadline = now() + (network ? kSeekDeadlineMs : kLocalReadDeadlineMs);
    // BACKWARD picks a point at or before the target, so decoding may begin slightly earlier than
    // the position that is then shown.
    const int rc = av_seek_frame(m_formatCtx, m_streamIndex, timestamp, AVSEEK_FLAG_BACKWARD);
    m_ioGuard.deadline = 0;
    if (network)
        recoverFromIoDeadline();
    else
        m_ioGuard.deadlineHit = false;
    QMutexLocker lock(&m_decodeMutex);
    m_seeking = false;
    // After a refused seek the ring and the position are untouched, so playback goes on where it
    // was.
    if (rc < 0)
        return failed();
    // Drops frames from before the seek. It also ends the drained state that the null packet at
    // the end of a file causes, in which the decoder would take no new packets.
    avcodec_flush_buffers(m_codecCtx);
    // Drop the resampler's delay line too, or audio from before the seek
    // point would lead the new position.
    m_resampler.reset();
    m_position = seconds;
    m_ring.clear();
    m_endOfStream = false;
    m_inputEnded = false;
    // A network refill waits up to its deadline: the next tick does it on
    // its own thread.
    if (!network)
        fillBuffer();
    return NoError;
}

bool APFileSourceNode::updateLiveFlag()
{
    const bool seekable
        = m_formatCtx && m_formatCtx->pb && (m_formatCtx->pb->seekable & AVIO_SEEKABLE_NORMAL);
    const bool finite = seekable && (!m_networkStream || m_duration > 0.0);
    // A network source needs both a seekable connection and a known length to count as a file. A
    // recording of 200 seconds on a server with range requests is not live; an endless station,
    // with length 0, is.
    m_live = m_networkStream && !(seekable && m_duration > 0.0);
    return finite;
}

bool APFileSourceNode::isFinished() const
{
    // The end of the input is not enough: the ring may still hold audio to be heard.
    return m_fileOpen && m_endOfStream && m_ring.fill() == 0;
}

double APFileSourceNode::getPosition() const
{
    return m_fileOpen ? m_position.load() : 0.0;
}

int APFileSourceNode::getBitsPerSample() const
{
    if (!m_codecCtx)
        return 0;
    // The raw value is the real precision, such as 24 bits carried in 32; where the codec leaves
    // it at 0, the coded size is used.
    return m_codecCtx->bits_per_raw_sample > 0 ? m_codecCtx->bits_per_raw_sample
                                               : m_codecCtx->bits_per_coded_sample;
}

QString APFileSourceNode::getCodecName() const
{
    if (!m_decoder)
        return QString();
    // The long name can be null in a small FFmpeg build, so the short one stands in.
    if (m_decoder->long_name && *m_decoder->long_name)
        return QString::fromUtf8(m_decoder->long_name);
    return QString::fromUtf8(m_decoder->name);
}

QString APFileSourceNode::getFilePath() const
{
    QMutexLocker lock(&m_metadataMutex);
    return m_filePath;
}

void APFileSourceNode::timerSlot()
{
    ProcessingScope busy(this);
    const int n = m_frames;
    if (m_active) {
        int m = 0;
        double pos = 0.0;
        {
            QMutexLocker lock(&m_decodeMutex);
            if (m_fileOpen) {
                // Four blocks are kept in reserve: with 1024 frames a block, a refill starts below
                // 4096. After a lost connection the reader is left alone.
                if (m_ring.fill() < 4 * n && !m_endOfStream && !m_connectionLost)
                    fillBuffer();
                m = readFromRing(m_outPointers.data(), n);
            }
            // Whatever the ring could not supply becomes silence: with 300 of 1024 frames read,
            // 300 to 1023 are zeroed. Without an open file m is 0 and the whole block is silent.
            for (float *buf : m_outPointers)
                std::fill(buf + m, buf + n, 0.0f);
            // Under the lock, so that a seek from another thread is not
            // overwritten by the position of the block before it.
            pos = m_position.load() + double(m) / double(m_outputSampleRate);
            const double duration = m_duration.load();
            // The length can be an estimate, and the position must not run past what is shown as
            // the end.
            if (duration > 0.0 && pos > duration)
                pos = duration;
            m_position = pos;
        }
        emit positionChanged(pos);

        // Covers the silent failure, where no read error comes but no data either. Files are
        // exempt, as is a stream being cancelled, which is not a lost one.
        const qint64 last = m_lastDataTime.load();
        if (!m_connectionLost && m_live && !m_ioGuard.abortFlag.load() && last > 0
            && now() - last >= kStallMs)
            m_connectionLost = true;

        if (m_connectionLost) {
            // Cleared before the signals go out, so that a slot which calls play() again is not
            // undone afterwards.
            m_active = false;
            emit activeStateChanged(false);
            emit connectionLost();
        } else if (m_endOfStream && m_ring.fill() == 0) {
            // Reached when the ring has run dry, so the last samples of the file are in the block
            // sent below.
            m_active = false;
            emit activeStateChanged(false);
            emit playbackFinished();
        }
    } else if (m_mayPark) {
        // An idle node that may park stops its own timer and sends no block; play() brings it back
        // through wakeParkedTimer.
        m_decodeTimer->stop();
        // Set before the recheck that follows: either play() sees the flag and restarts the timer,
        // or the recheck sees the play(). In the other order a start could fall between the two.
        m_parked = true;
        // A play() or withdrawal in between found no parked timer to start.
        if ((m_active || !m_mayPark) && m_parked.exchange(false))
            m_decodeTimer->start(timerIntervalMs());
        return;
    } else {
        // An idle node that may not park goes on sending silence, so its receivers keep getting
        // blocks.
        for (float *buf : m_outPointers)
            std::fill(buf, buf + n, 0.0f);
    }
    emit outSignal(this, 0);
}

// ---------------------------------------------------------------- network

bool APFileSourceNode::isNetworkUrl(const QString &text)
{
    return StreamUrl::isNetworkUrl(text);
}

QString APFileSourceNode::normalizeStreamUrl(const QString &text)
{
    return StreamUrl::normalizeStreamUrl(text);
}

void APFileSourceNode::setStreamOptions(AVDictionary **opts, bool reconnect)
{
    // In microseconds: 20 seconds without network traffic, the same length as the open's own
    // deadline.
    av_dict_set(opts, "rw_timeout", "20000000", 0);
    // Used for the stream itself. A playlist is a short fetch and fails at once instead of being
    // tried again.
    if (reconnect) {
        av_dict_set(opts, "reconnect", "1", 0);
        av_dict_set(opts, "reconnect_streamed", "1", 0);
        av_dict_set(opts, "reconnect_delay_max", "5", 0);
    }
    const QByteArray agent
        = QStringLiteral("ORVIX/%1").arg(QCoreApplication::applicationVersion()).toUtf8();
    av_dict_set(opts, "user_agent", agent.constData(), 0);
    av_dict_set(opts, "protocol_whitelist", kNetworkProtocols, 0);
}

int APFileSourceNode::interruptCallback(void *guard)
{
    if (!guard)
        return 0;
    auto *g = static_cast<IoGuard *>(guard);
    // FFmpeg polls this during blocking I/O, and a result of 1 ends the call. The abort is tested
    // first, so a cancel is not also recorded as a missed deadline.
    if (g->abortFlag.load())
        return 1;
    const qint64 deadline = g->deadline.load();
    // Zero means no limit. The deadline itself still counts as in time: with a deadline of 1000, a
    // clock of 1000 goes on and 1001 interrupts.
    if (deadline <= 0 || deadline >= (g->clock ? g->clock() : wallClock()))
        return 0;
    g->deadlineHit = true;
    return 1;
}

bool APFileSourceNode::ioDeadlinePassed() const
{
    const qint64 deadline = m_ioGuard.deadline.load();
    // Catches a read that failed just after its time was up without the callback having set
    // deadlineHit.
    return m_networkStream && !m_ioGuard.abortFlag.load() && deadline > 0 && now() > deadline;
}

QString APFileSourceNode::resolvePlaylistUrl(const QString &url, int depth)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const PlaylistParser::Kind kind = PlaylistParser::kindOf(parsed);
    // An address that is no playlist comes back unchanged, which also ends the recursion; an empty
    // result stands for failure.
    if (kind == PlaylistParser::Kind::None)
        return url;
    const QString shown = StreamUrl::forDisplay(url);
    // Depths 0 to 4 are fetched, so a chain of five lists still works and a sixth is refused. This
    // also stops lists that name each other in a circle.
    if (depth >= kMaxPlaylistDepth) {
        qWarning().noquote() << QStringLiteral(
            "APFileSourceNode: Playlist redirect limit reached for %1")
                                    .arg(shown);
        return QString();
    }

    AVDictionary *opts = nullptr;
    setStreamOptions(&opts, false);
    // The same guard as for the stream, so closeFile, abortIo and the open's deadline reach this
    // fetch too.
    AVIOInterruptCB cb { &APFileSourceNode::interruptCallback, &m_ioGuard };
    AVIOContext *io = nullptr;
    const QByteArray utf8 = url.toUtf8();
    const int rc = avio_open2(&io, utf8.constData(), AVIO_FLAG_READ, &cb, &opts);
    av_dict_free(&opts);
    if (rc < 0 || !io) {
        qWarning().noquote()
            << QStringLiteral("APFileSourceNode: Could not fetch playlist %1").arg(shown);
        return QString();
    }
    QByteArray body;
    unsigned char chunk[kPlaylistReadChunk];
    while (body.size() < kPlaylistMaxBytes) {
        const int got = avio_read(io, chunk, int(sizeof(chunk)));
        // The end of the data and a read error both stop here, and what has arrived so far is
        // parsed.
        if (got <= 0)
            break;
        body.append(reinterpret_cast<const char *>(chunk), got);
    }
    avio_closep(&io);

    const QString entry = PlaylistParser::findEntry(kind, body);
    if (entry.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
            "APFileSourceNode: Playlist %1 contained no stream entries")
                                    .arg(shown);
        return QString();
    }
    // Entries may be relative: "live.mp3" in a list under /radio/ becomes /radio/live.mp3 on the
    // same host.
    const QString next = parsed.resolved(QUrl(entry, QUrl::TolerantMode)).toString();
    // Only http(s) entries are followed: a remote list must not point us at
    // local files or other protocols.
    if (!isNetworkUrl(next)) {
        qWarning().noquote()
            << QStringLiteral("APFileSourceNode: Playlist %1 names no http(s) stream").arg(shown);
        return QString();
    }
    return resolvePlaylistUrl(next, depth + 1);
}

// ---------------------------------------------------------------- metadata

QString APFileSourceNode::decodeNetworkText(const char *value) const
{
    // Old streaming servers do not say how their text is encoded, so the user's setting is handed
    // to the decoding.
    const int encoding = SettingsManager::instance()->playerSettings.icyMetadataLegacyEncoding;
    // A stream's tags become the deck's title and, from there, the station's
    // and the log's: nothing in them may steer a terminal or turn text round.
    return SongTitle::cleaned(
        Util::decodeWithLegacyEncoding(QByteArray(value ? value : ""), encoding));
}

void APFileSourceNode::readMetadata(bool loadCoverArt)
{
    // Held to the end, so getMetadata sees either the old tags or the complete new ones. The
    // caller holds the decode mutex, which keeps m_formatCtx alive.
    QMutexLocker lock(&m_metadataMutex);
    m_metadata = Metadata();
    if (!m_formatCtx)
        return;
    const bool network = m_networkStream;
    QString stationName;
    QString streamTitle;
    // Ogg and some other demuxers keep the tags on the audio stream rather
    // than on the container: those fill what the container leaves empty.
    QSet<QString> seen;
    // The container comes first, so its tags win over those of the audio stream.
    const AVDictionary *dictionaries[2] = { m_formatCtx->metadata,
        m_streamIndex >= 0 ? m_formatCtx->streams[m_streamIndex]->metadata : nullptr };
    for (int d = 0; d < 2; ++d) {
        const AVDictionaryEntry *e = nullptr;
        // Merged into seen after the pass, so a key that occurs twice in one dictionary is not
        // skipped there: its last value stays.
        QSet<QString> seenHere;
        while ((e = av_dict_get(dictionaries[d], "", e, AV_DICT_IGNORE_SUFFIX))) {
            // Lower case, because formats differ in spelling: "TITLE" and "StreamTitle" have to
            // match the names below.
            const QString key = QString::fromUtf8(e->key).toLower();
            if (d == 1 && seen.contains(key))
                continue;
            seenHere.insert(key);
            // A file's tags become the deck's title and, from there, the
            // station's, the status documents' and the log's, as a stream's do.
            const QString value = network ? decodeNetworkText(e->value)
                                          : SongTitle::fromOutside(QString::fromUtf8(e->value));
            if (key == QLatin1String("title"))
                m_metadata.title = value;
            else if (key == QLatin1String("artist"))
                m_metadata.artist = value;
            else if (key == QLatin1String("album"))
                m_metadata.album = value;
            else if (key == QLatin1String("album_artist"))
                m_metadata.albumArtist = value;
            else if (key == QLatin1String("genre"))
                m_metadata.genre = value;
            else if (key == QLatin1String("date"))
                m_metadata.date = value;
            else if (key == QLatin1String("track"))
                m_metadata.track = leadingNumber(value);
            else if (key == QLatin1String("disc"))
                m_metadata.disc = leadingNumber(value);
            else if (key == QLatin1String("icy-name"))
                stationName = value;
            else if (key == QLatin1String("streamtitle"))
                streamTitle = value;
        }
        seen.unite(seenHere);
    }
    if (network && stationName.isEmpty() && m_formatCtx->pb) {
        // FFmpeg keeps the ICY response headers on the http layer, not in the
        // container's tags; the station name is read from there.
        uint8_t *headers = nullptr;
        if (av_opt_get(m_formatCtx->pb, "icy_metadata_headers", AV_OPT_SEARCH_CHILDREN, &headers)
                >= 0
            && headers) {
            const QByteArray all(reinterpret_cast<const char *>(headers));
            for (const QByteArray &line : all.split('\n')) {
                // "icy-name:Night: Jazz" is cut at the first colon, so the value keeps its own
                // colon. A line without a name before the colon is ignored.
                const int colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().toLower() == "icy-name")
                    stationName = decodeNetworkText(line.mid(colon + 1).trimmed().constData());
            }
        }
        // av_opt_get allocates the text for the caller; freeing a null pointer is allowed.
        av_free(headers);
    }
    const QString trimmedTitle = streamTitle.trimmed();
    // The song now on air replaces a title from the tags. It is remembered in trimmed form, the
    // form in which updateStreamTitle compares it.
    if (!trimmedTitle.isEmpty()) {
        parseStreamTitle(streamTitle);
        m_lastStreamTitle = trimmedTitle;
    } else if (m_metadata.title.isEmpty() && !stationName.trimmed().isEmpty()) {
        // The station name stands in where neither a song nor a title tag is known.
        m_metadata.title = stationName.trimmed();
    }

    // FFmpeg has read an oversized picture whole while opening: it is let go
    // at once rather than held, and handed out again at every seek, while the
    // file stays loaded.
    for (unsigned i = 0; i < m_formatCtx->nb_streams; ++i) {
        AVStream *st = m_formatCtx->streams[i];
        if (!(st->disposition & AV_DISPOSITION_ATTACHED_PIC)
            || st->attached_pic.size <= MaxCoverArtBytes)
            continue;
        qWarning().noquote() << QStringLiteral(
            "APFileSourceNode: cover of '%1' ignored: %2 bytes is beyond %3")
                                    // Under the metadata lock already.
                                    .arg(StreamUrl::forDisplay(m_filePath))
                                    .arg(st->attached_pic.size)
                                    .arg(MaxCoverArtBytes);
        st->discard = AVDISCARD_ALL;
        // The release also sets the size to 0, so the search for a cover below passes over this
        // stream.
        av_packet_unref(&st->attached_pic);
    }
    if (loadCoverArt) {
        for (unsigned i = 0; i < m_formatCtx->nb_streams; ++i) {
            const AVStream *st = m_formatCtx->streams[i];
            if (!(st->disposition & AV_DISPOSITION_ATTACHED_PIC) || st->attached_pic.size <= 0)
                continue;
            // A real copy, since the demuxer owns the picture and frees it on close. The first
            // usable picture is taken and the loop ends.
            m_metadata.coverArt = QByteArray(
                reinterpret_cast<const char *>(st->attached_pic.data), st->attached_pic.size);
            switch (st->codecpar->codec_id) {
            case AV_CODEC_ID_MJPEG:
            case AV_CODEC_ID_JPEG2000:
                m_metadata.coverArtMimeType = QStringLiteral("image/jpeg");
                break;
            case AV_CODEC_ID_PNG:
                m_metadata.coverArtMimeType = QStringLiteral("image/png");
                break;
            case AV_CODEC_ID_BMP:
                m_metadata.coverArtMimeType = QStringLiteral("image/bmp");
                break;
            default:
                m_metadata.coverArtMimeType = QStringLiteral("image/unknown");
                break;
            }
            break;
        }
        if (m_metadata.coverArt.isEmpty())
            m_metadata.coverArtMimeType.clear();
        const QString demuxer
            = m_formatCtx->iformat ? QString::fromUtf8(m_formatCtx->iformat->name) : QString();
        // The MP4 family can hold a cover that FFmpeg gave no picture stream for, so the file is
        // searched directly. That needs a local path.
        if (m_metadata.coverArt.isEmpty() && !network
            && (demuxer.contains(QLatin1String("mov")) || demuxer.contains(QLatin1String("mp4"))
                || demuxer.contains(QLatin1String("m4a"))))
            extractCoverArtFromMp4();
    }
}

bool APFileSourceNode::splitStreamTitle(const QString &text, QString *artist, QString *title)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Split at the first " - ": "Duo - Song - Live" gives artist "Duo" and title "Song - Live".
    // Without a separator the whole text is the title and the artist is emptied. Blank text
    // returns false and leaves both outputs as they were.
    const qsizetype i = t.indexOf(QLatin1String(" - "));
    if (i <= 0) {
        *artist = QString();
        *title = t;
    } else {
        *artist = t.left(i).trimmed();
        *title = t.mid(i + 3).trimmed();
    }
    return true;
}

void APFileSourceNode::parseStreamTitle(const QString &text)
{
    // Writes to the shared tags, so both callers hold the metadata mutex.
    splitStreamTitle(text, &m_metadata.artist, &m_metadata.title);
}

void APFileSourceNode::updateStreamTitle()
{
    if (!m_networkStream || !m_formatCtx)
        return;
    const AVDictionaryEntry *e = av_dict_get(m_formatCtx->metadata, "StreamTitle", nullptr, 0);
    if (!e || !e->value)
        return;
    const QString text = decodeNetworkText(e->value).trimmed();
    // This runs for each packet read, while a title changes once per song; the comparison keeps
    // repeats from being signalled.
    if (text.isEmpty() || text == m_lastStreamTitle)
        return;
    m_lastStreamTitle = text;
    QString title;
    QString artist;
    {
        QMutexLocker lock(&m_metadataMutex);
        parseStreamTitle(text);
        title = m_metadata.title;
        artist = m_metadata.artist;
    }
    // Sent from copies after the metadata mutex is released, so a directly connected slot may call
    // getMetadata. The decode mutex is still held by the caller of fillBuffer.
    emit metadataUpdated(title, artist);
}

void APFileSourceNode::extractCoverArtFromMp4()
{
    QByteArray cover;
    QString mime;
    // Reads m_filePath directly, because readMetadata already holds the lock that getFilePath
    // would take. Without a cover in the file the tags stay as they are.
    if (!Mp4CoverArt::extract(m_filePath, &cover, &mime, MaxCoverArtBytes))
        return;
    m_metadata.coverArt = cover;
    m_metadata.coverArtMimeType = mime;
    qDebug().noquote() << QStringLiteral(
        "APFileSourceNode: Extracted cover art from MP4 covr atom (%1 bytes, %2)")
                              .arg(cover.size())
                              .arg(mime);
}

APFileSourceNode::Metadata APFileSourceNode::getMetadata() const
{
    // The copy is made under the lock, so callers can read it while a new title comes in; Qt
    // shares the cover's bytes until one side changes them.
    QMutexLocker lock(&m_metadataMutex);
    return m_metadata;
}

bool APFileSourceNode::saveCoverArt(QString path)
{
    // Works on a copy, so a slow disk does not hold up the threads that need the tags.
    const QByteArray cover = getMetadata().coverArt;
    if (cover.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
            "APFileSourceNode::saveCoverArt: No cover art available");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << QStringLiteral("APFileSourceNode::saveCoverArt: Could not open")
                             << path;
        return false;
    }
    const qint64 written = file.write(cover);
    file.close();
    // A short write, on a full disk for instance, counts as failure.
    if (written != cover.size()) {
        qWarning().noquote() << QStringLiteral("APFileSourceNode::saveCoverArt: Could not write")
                             << path;
        return false;
    }
    qDebug().noquote() << QStringLiteral("APFileSourceNode: Saved cover art to %1 (%2 bytes)")
                              .arg(path)
                              .arg(cover.size());
    return true;
}

void APFileSourceNode::printMetadata()
{
    // Takes a copy first, so the lock is not held while logging; of the cover only its size in
    // bytes is printed.
    const Metadata m = getMetadata();
    qDebug().noquote() << QStringLiteral("Metadata: %1, %2, %3, %4, %5, %6, %7, %8, %9, %10")
                              .arg(m.title, m.artist, m.album, m.albumArtist, m.genre, m.date)
                              .arg(m.track)
                              .arg(m.disc)
                              .arg(m.coverArt.size())
                              .arg(m.coverArtMimeType);
}

bool APFileSourceNode::findMp4Atom(
    QIODevice *device, const QByteArray &type, qint64 end, qint64 *payloadStart, qint64 *atomEnd)
{
    return Mp4CoverArt::findAtom(device, type, end, payloadStart, atomEnd);
}

void APFileSourceNode::detectImageMimeType(const char *data, qsizetype size, QString &mimeType)
{
    Mp4CoverArt::detectImageMimeType(data, size, mimeType);
}
