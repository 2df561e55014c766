/*
 * Turns the encoder's ADTS AAC bytes into fragmented MP4 files. privateWrite gathers bytes until a
 * whole ADTS frame is there, sends it through a bitstream filter into FFmpeg's muxer, and the
 * muxer writes into m_output in memory. commitOutput then moves that memory to m_file, or cuts the
 * file back when the write falls short. privateOpen and privateClose bracket each file: open()
 * starts a recording, while nextFile() and reopen() carry it on in another file. The public
 * operations take m_mutex, which is not recursive, so the private ones expect it to be held and
 * never lock it themselves.
 */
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

// The position in the table is the sampling rate index of an ADTS header. privateWrite checks that
// the index is at most 12 before it looks here.
const int kAdtsRates[13]
    = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };

// Fragments of 2 s behind an empty moov, which waits for the first fragment
// (delay_moov), when the first packet's time is known for the edit list that
// skips the priming. Each fragment's data offsets count from its own moof, so
// a fragment that the disk refused can be left out without a later one
// pointing at the wrong bytes.
constexpr const char *kMovFlags = "empty_moov+delay_moov+default_base_moof";
// A fragment larger than this reaches receiveOutput in several calls, which append joins again.
constexpr int kIoBufferSize = 32 * 1024;
// About one fragment at the highest AAC rates, with its moof.
constexpr int kOutputReserve = 256 * 1024;

quint32 be32(const char *at)
{
    const auto *b = reinterpret_cast<const quint8 *>(at);
    // The bytes are read as unsigned, since a plain char may be negative, and widened before the
    // shift so that a top byte of 0x80 or more stays out of a sign bit. The bytes 00 00 01 10 give
    // 272.
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
}

// Where the top-level box at offset ends in bytes, -1 when no whole box
// starts there.
qint64 boxEnd(const QByteArray &bytes, qint64 offset)
{
    // Eight bytes are the shortest box: four of size, then four of type.
    if (bytes.size() - offset < 8)
        return -1;
    qint64 size = be32(bytes.constData() + offset);
    // A size of 1 means that the real size follows the type as 64 bits, so the header takes 16
    // bytes.
    if (size == 1) {
        if (bytes.size() - offset < 16)
            return -1;
        size = (qint64(be32(bytes.constData() + offset + 8)) << 32)
            | be32(bytes.constData() + offset + 12);
    } else if (size == 0) {
        // A size of 0 stands for a box that runs to the end of the data.
        size = bytes.size() - offset;
    }
    // A size below 8 would let the scan in commitOutput stand still, and a 64-bit size with its
    // top bit set is negative here and fails the same test.
    if (size < 8 || size > bytes.size() - offset)
        return -1;
    return offset + size;
}

#if LIBAVFORMAT_VERSION_MAJOR >= 61
using IoBytes = const uint8_t;
#else
using IoBytes = uint8_t;
#endif

// The muxer's writer: memory only, so the muxer never meets a failing disk,
// whose error its I/O layer would keep for good.
int receiveOutput(void *output, IoBytes *data, int size)
{
    // The opaque pointer is the address of m_output, as given to avio_alloc_context. Returning the
    // full size tells FFmpeg that everything was taken.
    static_cast<QByteArray *>(output)->append(reinterpret_cast<const char *>(data), size);
    return size;
}

// Compares the four type bytes behind the size. The caller must know that at least 8 bytes start
// at offset, which a successful boxEnd has shown.
bool boxIs(const QByteArray &bytes, qint64 offset, const char *type)
{
    return std::memcmp(bytes.constData() + offset + 4, type, 4) == 0;
}

} // namespace

// The first file's path is settled here, not in open(). The parts are kept as well, because
// nextFilePath builds the later names from them.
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

// Finishes a file that is still open with its last fragment. Without an open file close() changes
// nothing on disk.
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

// To be called before the file is opened: privateOpen copies both values into the stream, but
// privateWrite reads m_sampleRate again for each frame's duration and time base, so a change in
// mid-file would make the two disagree.
void MP4Muxer::setAudioFormat(int sampleRate, int channelCount)
{
    QMutexLocker locker(&m_mutex);
    m_sampleRate = sampleRate > 0 ? sampleRate : 48000;
    m_channelCount = channelCount > 0 ? channelCount : 2;
}

void MP4Muxer::setEncoderDelay(int samples)
{
    QMutexLocker locker(&m_mutex);
    // Takes effect with the next file, when privateOpen sets the first timestamp from it.
    m_encoderDelay = std::max(0, samples);
}

// Shares m_failureLogged with failOpen, so a file that cannot be opened and the writes that then
// fail give one log entry. open() clears the flag, and so does the first fragment that gets
// through after an error.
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

QString MP4Muxer::writeError()
{
    QMutexLocker locker(&m_mutex);
    return m_writeError;
}

// Works in a fixed order: find the boxes, cut the index if it no longer fits, put a held ftyp and
// moov in front, write, then either book the bytes or roll the file back. In both outcomes
// m_output ends up empty, so the next fragment starts clean.
bool MP4Muxer::commitOutput(const QString &method, qint64 heldBytes, qint64 heldCounted)
{
    if (m_output.isEmpty())
        return true;
    // The muxer hands over whole boxes: ftyp and moov first, then a moof and
    // its mdat per fragment, the closing index (mfra) last.
    qint64 initEnd = 0;
    qint64 indexAt = -1;
    // Walks from box to box; a successful boxEnd lies beyond at, so the loop ends. With a ftyp of
    // 28 bytes and a moov of 700, initEnd goes from 0 to 28 to 728 and stays there when a moof
    // follows, because the test initEnd == at accepts leading boxes only.
    for (qint64 at = 0; at >= 0 && at < m_output.size();) {
        const qint64 end = boxEnd(m_output, at);
        if (end < 0)
            break;
        if (initEnd == at && (boxIs(m_output, at, "ftyp") || boxIs(m_output, at, "moov")))
            initEnd = end;
        if (boxIs(m_output, at, "mfra"))
            indexAt = at;
        at = end;
    }
    // Has to come before the prepend below, since indexAt counts from the start of what the muxer
    // handed over.
    if (m_dropped && indexAt >= 0)
        m_output.truncate(indexAt);
    if (!m_initOnDisk && !m_heldInit.isEmpty())
        m_output.prepend(m_heldInit);
    // How many bytes at the front of m_output are ftyp and moov: none once they are on disk, the
    // held copy's length when it was just put in front, otherwise what the scan found.
    const qint64 initSize = m_initOnDisk ? 0 : m_heldInit.isEmpty() ? initEnd : m_heldInit.size();

    qint64 written = 0;
    // The device may take fewer bytes than offered, so the rest is offered again until nothing
    // more is accepted.
    while (written < m_output.size()) {
        const qint64 result = m_file.write(m_output.constData() + written, m_output.size() - written);
        if (result <= 0)
            break;
        written += result;
    }
    if (written == m_output.size()) {
        m_wholeSize += written;
        m_initOnDisk = m_initOnDisk || initSize > 0;
        m_heldInit.clear();
        // Adds only what privateWrite has not counted yet. With 500 bytes held and 500 counted
        // this adds nothing; with 500 held and none counted, as after an error, it adds 0.5.
        m_writtenKiloBytes += double(heldBytes - heldCounted) / 1000.0;
        // Keeps its room for the next fragment.
        m_output.truncate(0);
        // The disk takes data again: frames count on arrival from here on, and a new failure is
        // logged anew.
        if (!m_writeError.isEmpty()) {
            m_writeError.clear();
            m_failureLogged = false;
        }
        return true;
    }
    // A torn fragment at the end fails every reader; cutting it frees its
    // space, so this works on a full disk too.
    const QString cause = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                                 : QStringLiteral("unknown cause");
    // The cause was read first, because this call erases it.
    m_file.unsetError();
    // After the cut the write position still lies behind the new end; without the seek the next
    // fragment would leave a gap before it. If either step fails, m_wholeSize follows the file's
    // real length.
    if (!m_file.resize(m_wholeSize) || !m_file.seek(m_wholeSize))
        m_wholeSize = m_file.size();
    // Without ftyp and moov no later fragment could be read, so they are kept for the next
    // attempt. A copy held already is the same data and stays.
    if (!m_initOnDisk && m_heldInit.isEmpty() && initSize > 0)
        m_heldInit = m_output.left(initSize);
    m_dropped = true;
    // Takes back what privateWrite counted when the frames arrived, as they are now lost.
    m_writtenKiloBytes -= double(heldCounted) / 1000.0;
    m_output.truncate(0);
    m_writeError = cause;
    failWrite(method
            + QStringLiteral("Error while writing to m4a file: %1").arg(cause),
        WriteFailed);
    return false;
}

// Frees the I/O side in dependency order. avio_context_free leaves the buffer alone, so that goes
// first, through m_io->buffer because FFmpeg may have replaced the one it was given. The context's
// pb is cleared so that it does not point at freed memory. What is still in m_output is discarded,
// so privateClose commits before it calls this.
void MP4Muxer::releaseOutput()
{
    if (m_io) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    if (m_formatContext)
        m_formatContext->pb = nullptr;
    m_file.close();
    m_output.clear();
    m_heldInit.clear();
}

// Starts a new recording: the set of used paths begins again with the current one, and old errors
// are forgotten. The start time is set here alone, so the elapsed time runs on across nextFile()
// and reopen().
int MP4Muxer::open()
{
    QMutexLocker locker(&m_mutex);
    m_failureLogged = false;
    m_startTime = QDateTime::currentDateTime();
    m_writtenKiloBytes = 0;
    m_fallbackFolder.clear();
    m_writeError.clear();
    m_pathsOfThisRecording = { m_filePath };
    return privateOpen();
}

QString MP4Muxer::nextFilePath() const
{
    const QString folder = m_fallbackFolder.isEmpty() ? m_folder : QDir::cleanPath(m_fallbackFolder);
    QString path
        = Util::makeUniqueFilePath(folder, m_baseName, m_suffix, m_separator, m_doNotOverwrite);
    // A split never reopens (and so truncates) a file of this recording,
    // also when overwriting is allowed.
    if (m_pathsOfThisRecording.contains(path)) {
        const QString expandedFolder = Util::qStrftime(folder);
        const QString expandedBase = Util::qStrftime(m_baseName);
        // Tries numbered names until one is free. With show_1.m4a already in the set, show_2.m4a
        // is next. A file from elsewhere that has the name counts as taken only when overwriting
        // is not allowed.
        for (int n = 1; n < INT_MAX; ++n) {
            path = expandedFolder + m_separator + expandedBase + QLatin1Char('_')
                + QString::number(n) + QLatin1Char('.') + m_suffix;
            if (!m_pathsOfThisRecording.contains(path)
                && !(m_doNotOverwrite && QFileInfo::exists(path)))
                break;
        }
    }
    return path;
}

// Keeps m_writeError and m_failureLogged, unlike open(), so a failure that lasts across the split
// is not reported as a new one by failOpen or failWrite.
int MP4Muxer::nextFile()
{
    QMutexLocker locker(&m_mutex);
    privateClose();
    // Each split tries the recording's own folder first.
    m_fallbackFolder.clear();
    m_filePath = nextFilePath();
    m_pathsOfThisRecording.insert(m_filePath);
    return privateOpen();
}

// Continues the recording after trouble with the current file. A given folder becomes the fallback
// until the next split. Without one the same path is used again if no file is there; otherwise
// nextFilePath chooses, in the fallback folder if one is still set.
int MP4Muxer::reopen(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    privateClose();
    if (!folder.isEmpty()) {
        m_fallbackFolder = folder;
        m_filePath = nextFilePath();
    } else if (QFileInfo::exists(m_filePath)) {
        // Another file took the name meanwhile: it is never overwritten.
        m_filePath = nextFilePath();
    }
    m_pathsOfThisRecording.insert(m_filePath);
    return privateOpen();
}

bool MP4Muxer::isOpen()
{
    QMutexLocker locker(&m_mutex);
    return m_open;
}

bool MP4Muxer::fileInPlace()
{
    QMutexLocker locker(&m_mutex);
    // With no file open there is nothing that could have been moved, so the answer is true.
    return !m_file.isOpen() || handleIsAtPath(m_file.handle(), m_filePath);
}

// Also stores the cause, which failWrite does not. A later privateWrite on the unopened file finds
// it set and leaves it as the reason.
void MP4Muxer::failOpen(const QString &message, int code, const QString &cause)
{
    setLastError(message, code, m_failureLogged ? LogLevel(-1) : LOG_CRITICAL);
    m_failureLogged = true;
    m_writeError = cause;
}

// Acquires in order the folder, the format context with its stream, the filter, the file and the
// I/O context. Each failure releases what was acquired before it, so a later attempt starts from
// nothing. The members that describe the file are set only after everything has worked. The file
// before must have been closed.
int MP4Muxer::privateOpen()
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        failOpen(ORVIX_METHOD
                + QStringLiteral("Could not create directory %1").arg(Util::toDisplayPath(folder)),
            FolderNotCreated, QStringLiteral("the folder could not be created"));
        return FolderNotCreated;
    }
    const QByteArray path = m_filePath.toUtf8();
    // FFmpeg picks the container from the file name's extension, as no format is passed.
    int result
        = avformat_alloc_output_context2(&m_formatContext, nullptr, nullptr, path.constData());
    if (result < 0 || !m_formatContext) {
        failOpen(ORVIX_METHOD
                + QStringLiteral("Could not allocate the MP4 output context for %1 (%2)")
                      .arg(Util::toDisplayPath(m_filePath), ffmpegError(result)),
            OpenFailed, QStringLiteral("the file could not be set up"));
        m_formatContext = nullptr;
        return OpenFailed;
    }
    // The context owns the stream: freeing the context frees it too, which is why the failure
    // paths below only reset the pointer.
    m_audioStream = avformat_new_stream(m_formatContext, avcodec_find_encoder(AV_CODEC_ID_AAC));
    if (!m_audioStream) {
        failOpen(ORVIX_METHOD + "Could not create the audio stream", OpenFailed,
            QStringLiteral("the file could not be set up"));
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

    // MP4 stores raw AAC frames with the decoder configuration in the header, so this filter
    // strips each ADTS header and derives the configuration from it.
    const AVBitStreamFilter *bsf = av_bsf_get_by_name("aac_adtstoasc");
    if (!bsf) {
        setLastError(
            ORVIX_METHOD + "The aac_adtstoasc bitstream filter is not available in this build",
            OpenFailed, LOG_CRITICAL);
        m_writeError = QStringLiteral("the file could not be set up");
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
        m_writeError = QStringLiteral("the file could not be set up");
        av_bsf_free(&m_filter);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
        m_audioStream = nullptr;
        return OpenFailed;
    }

    m_file.setFileName(m_filePath);
    // Unbuffered: a fragment is with the system when commitOutput returns,
    // so a crash loses at most the fragment being filled.
    const bool opened = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    auto *buffer = opened ? static_cast<unsigned char *>(av_malloc(kIoBufferSize)) : nullptr;
    // The 1 makes the context writable. No read or seek callback is given, which works because a
    // fragmented file with an empty moov is written strictly forwards.
    if (buffer)
        m_io = avio_alloc_context(buffer, kIoBufferSize, 1, &m_output, nullptr, &receiveOutput, nullptr);
    if (!m_io) {
        const QString cause = opened ? QStringLiteral("out of memory") : m_file.errorString();
        failOpen(ORVIX_METHOD
                + QStringLiteral("Error while opening file %1 (%2)")
                      .arg(Util::toDisplayPath(m_filePath), cause),
            OpenFailed, cause);
        m_file.unsetError();
        av_free(buffer);
        m_file.close();
        av_bsf_free(&m_filter);
        avformat_free_context(m_formatContext);
        m_formatContext = nullptr;
        m_audioStream = nullptr;
        return OpenFailed;
    }
    m_formatContext->pb = m_io;
    // Tells FFmpeg that pb belongs to the caller, so the library does not close it.
    m_formatContext->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_output.reserve(kOutputReserve);
    m_wholeSize = 0;
    m_initOnDisk = false;
    m_dropped = false;
    m_heldBytes = 0;
    m_heldCounted = 0;
    m_headerWritten = false;
    // Timestamps count samples. With a delay of 2048 and frames of 1024 the first two packets
    // start at -2048 and -1024, and the third at 0.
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

// Input may cut frames anywhere. The bytes are collected in m_pending, whole frames are taken from
// its front, and an unfinished one stays for the next call.
int MP4Muxer::privateWrite(const char *data, int64_t length)
{
    if (!m_open || !m_formatContext || !m_filter) {
        // The audio is lost: said as every sink says it.
        if (m_writeError.isEmpty())
            m_writeError = QStringLiteral("the file is not open");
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
    // Seven bytes are the shortest ADTS header; the fields read below all lie within them.
    while (m_pending.size() - offset >= 7) {
        // A header starts with twelve set bits. Anything else is passed over one byte at a time
        // until the next candidate.
        if (byteAt(0) != 0xFF || (byteAt(1) & 0xF0) != 0xF0) {
            ++offset;
            continue;
        }
        // A cleared lowest bit means that a two-byte checksum follows the header.
        const int headerLength = (byteAt(1) & 0x01) ? 7 : 9;
        // The length has 13 bits spread over three bytes and includes the header. Bytes 3 to 5 of
        // 80 2E 7F give 0 + 368 + 3 = 371.
        const int frameLength = ((byteAt(3) & 0x03) << 11) | (byteAt(4) << 3) | (byteAt(5) >> 5);
        // Such a length shows that the sync bits were chance. A length of 0 accepted here would
        // also never move the loop on.
        if (frameLength < headerLength) {
            ++offset;
            continue;
        }
        if (m_pending.size() - offset < frameLength)
            break;
        const int rawBlocks = (byteAt(6) & 0x03) + 1;
        const int rateIndex = (byteAt(2) >> 2) & 0x0F;
        int64_t duration = int64_t(rawBlocks) * 1024;
        // A header with half the output rate marks a stream whose frames decode to twice the
        // samples. At 48000, index 6 (24000) gives 2048 per block, while index 3 (48000) keeps
        // 1024.
        if (rateIndex <= 12 && m_sampleRate == 2 * kAdtsRates[rateIndex])
            duration = int64_t(rawBlocks) * 2048;

        AVPacket *packet = av_packet_alloc();
        // When memory runs out offset has not moved, so this frame stays in m_pending and is tried
        // again with the next call.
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
        // On success the filter has taken over the data and only the empty shell is freed; on
        // failure this frees the data as well.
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
            // The header waits for the first filtered packet, because the decoder configuration
            // arrives only with it, as side data.
            if (!m_headerWritten) {
                avcodec_parameters_copy(m_audioStream->codecpar, m_filter->par_out);
                // Samples per frame: the MP4 writer warns without it.
                m_audioStream->codecpar->frame_size = int(duration);
                size_t sideSize = 0;
                const uint8_t *side
                    = av_packet_get_side_data(out, AV_PKT_DATA_NEW_EXTRADATA, &sideSize);
                if (side && sideSize > 0) {
                    // FFmpeg's parsers may read past the end of extradata, so it needs this zeroed
                    // padding, which extradata_size does not include.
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
                av_dict_set(&options, "movflags", kMovFlags, 0);
                // In microseconds, so 2 s.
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
            // avformat_write_header may have changed the stream's time base, so the sample counts
            // are converted to whatever it is now.
            av_packet_rescale_ts(out, AVRational { 1, m_sampleRate }, m_audioStream->time_base);
            // The muxer cuts a fragment before the packet that overruns it,
            // so what it hands over holds the frames before this one.
            const qint64 heldBytes = m_heldBytes;
            const qint64 heldCounted = m_heldCounted;
            error = av_interleaved_write_frame(m_formatContext, out);
            if (error < 0) {
                failWrite(MUXER_METHOD("write")
                        + QStringLiteral("Error while writing to m4a file: %1")
                              .arg(ffmpegError(error)),
                    WriteFailed);
                failed = true;
                break;
            }
            // Pushes what FFmpeg still buffers into m_output. It stays empty as long as the muxer
            // is only collecting frames for a fragment.
            avio_flush(m_io);
            if (!m_output.isEmpty()) {
                // A refused fragment is lost; the frames after it go on.
                if (!commitOutput(MUXER_METHOD("write"), heldBytes, heldCounted))
                    result = WriteFailed;
                // The current frame opens the next fragment; its bytes are added further down,
                // after this reset.
                m_heldBytes = 0;
                m_heldCounted = 0;
            }
            av_packet_unref(out);
        }
        av_packet_free(&out);
        if (failed) {
            // Steps over the frame that failed, so that the next call does not meet it again.
            offset += frameLength;
            result = WriteFailed;
            break;
        }
        // Moves on also when a fragment was refused, so the audio after the loss keeps its place
        // in time.
        m_nextTimeStamp += duration;
        // While the disk refuses fragments nothing counts as written until
        // one of them is on it.
        m_heldBytes += frameLength;
        if (m_writeError.isEmpty()) {
            m_heldCounted += frameLength;
            m_writtenKiloBytes += frameLength / 1000.0;
        }
        offset += frameLength;
    }
    // Removing once after the loop spares moving the rest of the buffer for every frame.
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

// Can be called with nothing open and then returns NoError. A trailer is allowed only after a
// header, so a file that never got a frame is closed empty.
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
            // The last fragment and the index; refused, the file ends on the
            // fragment before.
            avio_flush(m_io);
            if (!commitOutput(MUXER_METHOD("close"), m_heldBytes, m_heldCounted))
                result = WriteFailed;
        }
        // Must come before the context is freed, as it still clears the context's pb.
        releaseOutput();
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
    // While the file is open this is what has reached it; the fragment still in memory is not
    // included.
    return m_file.isOpen() ? m_wholeSize : QFileInfo(m_filePath).size();
}

QString MP4Muxer::getElapsedTimeString()
{
    QMutexLocker locker(&m_mutex);
    if (!m_open || !m_startTime.isValid())
        return QStringLiteral("00:00:00");
    // 3725 seconds give 01:02:05. The hours simply grow wider past 99.
    const qint64 seconds = m_startTime.secsTo(QDateTime::currentDateTime());
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int MP4Muxer::getElapsedSeconds()
{
    QMutexLocker locker(&m_mutex);
    // Does not ask for an open file, unlike getElapsedTimeString, so it goes on counting after
    // close().
    if (!m_startTime.isValid())
        return 0;
    return int(m_startTime.secsTo(QDateTime::currentDateTime()));
}

QString MP4Muxer::getFileSizeString()
{
    QMutexLocker locker(&m_mutex);
    // Decimal units: 1234.5 kilobytes read 1.23 MB. Frames still waiting in memory are included
    // unless the disk is refusing data.
    return QStringLiteral("%1 MB").arg(m_writtenKiloBytes / 1000.0, 0, 'f', 2);
}

int MP4Muxer::getWrittenKiloBytes()
{
    QMutexLocker locker(&m_mutex);
    return int(m_writtenKiloBytes + 0.5);
}
