#include "encoders/MP4Muxer.h"

#include "foundation/Util.h"

#include <QDir>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <climits>
#include <cstring>

// Messages name the sink operation the caller used.
#define MUXER_METHOD(name) QStringLiteral("MP4Muxer::" name ": ")

namespace {

const int kAdtsRates[13]
    = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };

// FFmpeg before 7.1 has no hybrid fragmentation; plain fragments of the same
// length are the closest it writes. Their moov waits for the first fragment
// (delay_moov), when the first packet's time is known for the edit list
// that skips the priming.
const char *movFlagsFor(const AVOutputFormat *format)
{
    const AVClass *cls = format ? format->priv_class : nullptr;
    if (cls && av_opt_find(&cls, "hybrid_fragmented", "movflags", 0, AV_OPT_SEARCH_FAKE_OBJ))
        return "empty_moov+hybrid_fragmented";
    return "empty_moov+delay_moov";
}

} // namespace

MP4Muxer::MP4Muxer(const QString &filePath, bool doNotOverwrite)
    : m_doNotOverwrite(doNotOverwrite)
{
    const QFileInfo info(filePath);
    m_folder = info.absolutePath();
    m_baseName = info.completeBaseName();
    m_suffix = info.suffix();
    m_filePath
        = Util::makeUniqueFilePath(m_folder, m_baseName, m_suffix, m_separator, m_doNotOverwrite);
}

MP4Muxer::~MP4Muxer()
{
    close();
}

QString MP4Muxer::ffmpegError(int error)
{
    char text[64] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromLocal8Bit(text);
}

void MP4Muxer::setAudioFormat(int sampleRate, int channelCount)
{
    QMutexLocker locker(&m_mutex);
    m_sampleRate = sampleRate > 0 ? sampleRate : 48000;
    m_channelCount = channelCount > 0 ? channelCount : 2;
}

void MP4Muxer::setEncoderDelay(int samples)
{
    QMutexLocker locker(&m_mutex);
    m_encoderDelay = std::max(0, samples);
}

void MP4Muxer::failWrite(const QString &message, int code)
{
    // A full disk fails every block: the first failure of a recording is
    // logged, the recording side counts the rest and sums them up.
    setLastError(message, code, m_failureLogged ? LogLevel(-1) : LOG_CRITICAL);
    m_failureLogged = true;
}

int MP4Muxer::truncate(int64_t)
{
    QMutexLocker locker(&m_mutex);
    setLastError(
        MUXER_METHOD("truncate") + "MP4Muxer does not support cutting", SeekFailed, LOG_CRITICAL);
    return SeekFailed;
}

int MP4Muxer::open()
{
    QMutexLocker locker(&m_mutex);
    m_failureLogged = false;
    m_startTime = QDateTime::currentDateTime();
    m_writtenKiloBytes = 0;
    m_pathsOfThisRecording = { m_filePath };
    return privateOpen();
}

int MP4Muxer::nextFile()
{
    QMutexLocker locker(&m_mutex);
    privateClose();
    m_filePath
        = Util::makeUniqueFilePath(m_folder, m_baseName, m_suffix, m_separator, m_doNotOverwrite);
    // A split never reopens (and so truncates) a file of this recording,
    // also when overwriting is allowed.
    if (m_pathsOfThisRecording.contains(m_filePath)) {
        const QString expandedFolder = Util::qStrftime(m_folder);
        const QString expandedBase = Util::qStrftime(m_baseName);
        for (int n = 1; n < INT_MAX; ++n) {
            m_filePath = expandedFolder + m_separator + expandedBase + QLatin1Char('_')
                + QString::number(n) + QLatin1Char('.') + m_suffix;
            if (!m_pathsOfThisRecording.contains(m_filePath)
                && !(m_doNotOverwrite && QFileInfo::exists(m_filePath)))
                break;
        }
    }
    m_pathsOfThisRecording.insert(m_filePath);
    return privateOpen();
}

int MP4Muxer::privateOpen()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not create directory %1").arg(Util::toDisplayPath(folder)),
            FolderNotCreated, LOG_CRITICAL);
        return FolderNotCreated;
    }
    const QByteArray path = m_filePath.toUtf8();
    int result
        = avformat_alloc_output_context2(&m_formatContext, nullptr, nullptr, path.constData());
    if (result < 0 || !m_formatContext) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not allocate the MP4 output context for %1 (%2)")
                      .arg(Util::toDisplayPath(m_filePath), ffmpegError(result)),
            OpenFailed, LOG_CRITICAL);
        m_formatContext = nullptr;
        return OpenFailed;
    }
    m_audioStream = avformat_new_stream(m_formatContext, avcodec_find_encoder(AV_CODEC_ID_AAC));
    if (!m_audioStream) {
        setLastError(ORVIX_METHOD + "Could not create the audio stream", OpenFailed, LOG_CRITICAL);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
        return OpenFailed;
    }
    AVCodecParameters *par = m_audioStream->codecpar;
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->codec_id = AV_CODEC_ID_AAC;
    par->sample_rate = m_sampleRate;
    av_channel_layout_default(&par->ch_layout, m_channelCount);
    m_audioStream->time_base = AVRational { 1, m_sampleRate };
    av_dict_set(&m_formatContext->metadata, "encoding_tool", "ORVIX 1.5.0", 0);

    const AVBitStreamFilter *bsf = av_bsf_get_by_name("aac_adtstoasc");
    if (!bsf) {
        setLastError(
            ORVIX_METHOD + "The aac_adtstoasc bitstream filter is not available in this build",
            OpenFailed, LOG_CRITICAL);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
        m_audioStream = nullptr;
        return OpenFailed;
    }
    // A filter that cannot be set up is never used by write.
    result = av_bsf_alloc(bsf, &m_filter);
    if (result >= 0)
        result = avcodec_parameters_copy(m_filter->par_in, par);
    if (result >= 0) {
        m_filter->time_base_in = AVRational { 1, m_sampleRate };
        result = av_bsf_init(m_filter);
    }
    if (result < 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Could not set up the aac_adtstoasc filter (%1)")
                      .arg(ffmpegError(result)),
            OpenFailed, LOG_CRITICAL);
        av_bsf_free(&m_filter);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
        m_audioStream = nullptr;
        return OpenFailed;
    }

    if (!(m_formatContext->oformat->flags & AVFMT_NOFILE)) {
        result = avio_open(&m_formatContext->pb, path.constData(), AVIO_FLAG_WRITE);
        if (result < 0) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Error while opening file %1 (%2)")
                          .arg(Util::toDisplayPath(m_filePath), ffmpegError(result)),
                OpenFailed, LOG_CRITICAL);
            av_bsf_free(&m_filter);
            avformat_free_context(m_formatContext);
            m_formatContext = nullptr;
            m_audioStream = nullptr;
            return OpenFailed;
        }
    }
    m_headerWritten = false;
    m_nextTimeStamp = -int64_t(m_encoderDelay);
    m_pending.clear();
    m_open = true;
    return NoError;
}

int MP4Muxer::write(char *data, int64_t length)
{
    QMutexLocker locker(&m_mutex);
    return privateWrite(data, length);
}

int MP4Muxer::write(const QByteArray &data)
{
    QMutexLocker locker(&m_mutex);
    return privateWrite(data.constData(), data.size());
}

int MP4Muxer::privateWrite(const char *data, int64_t length)
{
    if (!m_open || !m_formatContext || !m_filter) {
        failWrite(MUXER_METHOD("write") + "Muxer is not open", WriteFailed);
        return WriteFailed;
    }
    if (data && length > 0)
        m_pending.append(data, qsizetype(length));
    if (m_pending.size() > kMaxPendingBytes)
        m_pending.remove(0, m_pending.size() - kMaxPendingBytes);

    qsizetype offset = 0;
    int result = NoError;
    auto byteAt = [this, &offset](int i) { return quint8(m_pending.at(offset + i)); };
    while (m_pending.size() - offset >= 7) {
        if (byteAt(0) != 0xFF || (byteAt(1) & 0xF0) != 0xF0) {
            ++offset;
            continue;
        }
        const int headerLength = (byteAt(1) & 0x01) ? 7 : 9;
        const int frameLength = ((byteAt(3) & 0x03) << 11) | (byteAt(4) << 3) | (byteAt(5) >> 5);
        if (frameLength < headerLength) {
            ++offset;
            continue;
        }
        if (m_pending.size() - offset < frameLength)
            break;
        const int rawBlocks = (byteAt(6) & 0x03) + 1;
        const int rateIndex = (byteAt(2) >> 2) & 0x0F;
        int64_t duration = int64_t(rawBlocks) * 1024;
        if (rateIndex <= 12 && m_sampleRate == 2 * kAdtsRates[rateIndex])
            duration = int64_t(rawBlocks) * 2048;

        AVPacket *packet = av_packet_alloc();
        if (!packet || av_new_packet(packet, frameLength) < 0) {
            av_packet_free(&packet);
            failWrite(MUXER_METHOD("write") + "Out of memory", WriteFailed);
            result = WriteFailed;
            break;
        }
        std::memcpy(packet->data, m_pending.constData() + offset, size_t(frameLength));
        packet->stream_index = 0;
        packet->pts = m_nextTimeStamp;
        packet->dts = m_nextTimeStamp;
        packet->duration = duration;
        int error = av_bsf_send_packet(m_filter, packet);
        av_packet_free(&packet);
        if (error < 0) {
            failWrite(MUXER_METHOD("write")
                    + QStringLiteral("aac_adtstoasc send failed: %1").arg(ffmpegError(error)),
                WriteFailed);
            offset += frameLength;
            continue;
        }
        AVPacket *out = av_packet_alloc();
        bool failed = false;
        while (out && av_bsf_receive_packet(m_filter, out) == 0) {
            out->stream_index = m_audioStream->index;
            if (out->pts == AV_NOPTS_VALUE) {
                out->pts = m_nextTimeStamp;
                out->dts = m_nextTimeStamp;
                out->duration = duration;
            }
            if (!m_headerWritten) {
                avcodec_parameters_copy(m_audioStream->codecpar, m_filter->par_out);
                // Samples per frame: the MP4 writer warns without it.
                m_audioStream->codecpar->frame_size = int(duration);
                size_t sideSize = 0;
                const uint8_t *side
                    = av_packet_get_side_data(out, AV_PKT_DATA_NEW_EXTRADATA, &sideSize);
                if (side && sideSize > 0) {
                    auto *extra = static_cast<uint8_t *>(
                        av_mallocz(sideSize + AV_INPUT_BUFFER_PADDING_SIZE));
                    if (extra) {
                        std::memcpy(extra, side, sideSize);
                        av_freep(&m_audioStream->codecpar->extradata);
                        m_audioStream->codecpar->extradata = extra;
                        m_audioStream->codecpar->extradata_size = int(sideSize);
                    }
                }
                AVDictionary *options = nullptr;
                av_dict_set(&options, "movflags", movFlagsFor(m_formatContext->oformat), 0);
                av_dict_set(&options, "frag_duration", "2000000", 0);
                error = avformat_write_header(m_formatContext, &options);
                av_dict_free(&options);
                if (error < 0) {
                    failWrite(MUXER_METHOD("write")
                            + QStringLiteral("avformat_write_header failed: %1")
                                  .arg(ffmpegError(error)),
                        WriteFailed);
                    failed = true;
                    break;
                }
                m_headerWritten = true;
            }
            av_packet_rescale_ts(out, AVRational { 1, m_sampleRate }, m_audioStream->time_base);
            error = av_interleaved_write_frame(m_formatContext, out);
            // The muxer hands the file a whole fragment (and the moov before
            // the first) when it cuts one; flushed at once, a crash loses at
            // most the fragment being filled. Nothing buffered: no write.
            if (error >= 0 && m_formatContext->pb) {
                avio_flush(m_formatContext->pb);
                error = m_formatContext->pb->error;
            }
            if (error < 0) {
                failWrite(MUXER_METHOD("write")
                        + QStringLiteral("Error while writing to m4a file: %1")
                              .arg(ffmpegError(error)),
                    WriteFailed);
                failed = true;
                break;
            }
            av_packet_unref(out);
        }
        av_packet_free(&out);
        if (failed) {
            offset += frameLength;
            result = WriteFailed;
            break;
        }
        m_nextTimeStamp += duration;
        m_writtenKiloBytes += frameLength / 1000.0;
        offset += frameLength;
    }
    m_pending.remove(0, offset);
    return result;
}

int MP4Muxer::seek(int64_t)
{
    QMutexLocker locker(&m_mutex);
    setLastError(
        MUXER_METHOD("seek") + "MP4Muxer does not support seeking", SeekFailed, LOG_CRITICAL);
    return SeekFailed;
}

int MP4Muxer::close()
{
    QMutexLocker locker(&m_mutex);
    return privateClose();
}

int MP4Muxer::privateClose()
{
    int result = NoError;
    if (m_formatContext) {
        if (m_headerWritten) {
            const int error = av_write_trailer(m_formatContext);
            if (error < 0) {
                failWrite(MUXER_METHOD("close")
                        + QStringLiteral("Error while writing the m4a trailer: %1")
                              .arg(ffmpegError(error)),
                    WriteFailed);
                result = WriteFailed;
            }
        }
        if (m_formatContext->pb && !(m_formatContext->oformat->flags & AVFMT_NOFILE)) {
            if (m_formatContext->pb->error < 0 && result == NoError) {
                failWrite(MUXER_METHOD("close")
                        + QStringLiteral("Error while writing the m4a trailer: %1")
                              .arg(ffmpegError(m_formatContext->pb->error)),
                    WriteFailed);
                result = WriteFailed;
            }
            if (avio_closep(&m_formatContext->pb) < 0 && result == NoError) {
                failWrite(MUXER_METHOD("close") + "Error while closing the m4a file",
                    WriteFailed);
                result = WriteFailed;
            }
        }
        av_bsf_free(&m_filter);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
    }
    m_filter = nullptr;
    m_audioStream = nullptr;
    m_headerWritten = false;
    m_open = false;
    m_writtenKiloBytes = 0;
    return result;
}

QString MP4Muxer::getFilePath()
{
    QMutexLocker locker(&m_mutex);
    return m_filePath;
}

int64_t MP4Muxer::getFileSize()
{
    QMutexLocker locker(&m_mutex);
    return QFileInfo(m_filePath).size();
}

QString MP4Muxer::getElapsedTimeString()
{
    QMutexLocker locker(&m_mutex);
    if (!m_open || !m_startTime.isValid())
        return QStringLiteral("00:00:00");
    const qint64 seconds = m_startTime.secsTo(QDateTime::currentDateTime());
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int MP4Muxer::getElapsedSeconds()
{
    QMutexLocker locker(&m_mutex);
    if (!m_startTime.isValid())
        return 0;
    return int(m_startTime.secsTo(QDateTime::currentDateTime()));
}

QString MP4Muxer::getFileSizeString()
{
    QMutexLocker locker(&m_mutex);
    return QStringLiteral("%1 MB").arg(m_writtenKiloBytes / 1000.0, 0, 'f', 2);
}

int MP4Muxer::getWrittenKiloBytes()
{
    QMutexLocker locker(&m_mutex);
    return int(m_writtenKiloBytes + 0.5);
}
