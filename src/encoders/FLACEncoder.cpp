/*
 * Turns interleaved float PCM into FLAC, either as a chain of Ogg streams or as plain FLAC files,
 * with optional resampling. Samples pass through the input ring into the sample buffer, where they
 * become integers for libFLAC; its callbacks queue the encoded bytes, and encode hands them out in
 * portions. Title and flush requests only change m_state, and the next encode call acts on them.
 * The public methods that touch the stream take m_mutex, while the private helpers expect it to be
 * held already. Initialization must succeed before anything can be encoded.
 */
#include "encoders/FLACEncoder.h"

#include "foundation/FiniteSamples.h"

#include <FLAC++/encoder.h>
#include <FLAC/metadata.h>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// libFLAC++'s stream encoder with its two callbacks handed to the FLACEncoder
// that owns it; runs inside that encoder's calls, under its mutex.
class FLACStreamWriter : public FLAC::Encoder::Stream
{
public:
    explicit FLACStreamWriter(FLACEncoder *owner)
        : m_owner(owner)
    { }

protected:
    ::FLAC__StreamEncoderWriteStatus write_callback(
        const FLAC__byte buffer[], size_t bytes, uint32_t, uint32_t) override
    {
        // The bytes go to the ring or to the growing overflow, so there is no refusal to report to
        // libFLAC.
        m_owner->storeEncoded(buffer, bytes);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    }

    void metadata_callback(const ::FLAC__StreamMetadata *metadata) override
    {
        // libFLAC reports STREAMINFO while finishing a stream, once the sample total and MD5 are
        // known.
        m_owner->storeStreamInfo(metadata);
    }

private:
    // Not owned: the owner holds this writer and destroys it first.
    FLACEncoder *m_owner;
};

FLACEncoder::FLACEncoder(QObject *parent)
    : QObject(parent)
    , m_supportedSampleRates { 8000, 16000, 22050, 32000, 44100, 48000, 88200, 96000 }
    , m_sampleBuffer(new FLAC__int32[kSampleBufferSize]())
    , m_writer(std::make_unique<FLACStreamWriter>(this))
{
    m_outputRing.init(kOutputRingSize);
    // Four bytes per sample makes this as large as m_sampleBuffer, so readAll in encode cannot
    // overrun that buffer.
    m_inputRing.init(kSampleBufferSize * 4);
}

FLACEncoder::~FLACEncoder()
{
    qDebug() << "FLACEncoder destructor";
    {
        // Closing can still push final bytes through storeEncoded, so the rings are destroyed only
        // after this block.
        QMutexLocker locker(&m_mutex);
        if (m_state != 0)
            privateClose();
        m_writer.reset();
        if (m_commentBlock)
            FLAC__metadata_object_delete(m_commentBlock);
        m_commentBlock = nullptr;
    }
    m_outputRing.destroy();
    m_inputRing.destroy();
}

// Returns from the calling method itself, with the result that suits it: an error code, or 0 bytes
// for encode. It reads m_state, so the mutex must be held first.
#define FLAC_REQUIRE_INIT(result)                                                                  \
    if (m_state == 0) {                                                                            \
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);      \
        return result;                                                                             \
    }

FLACEncoder::ErrorCode FLACEncoder::init()
{
    QMutexLocker locker(&m_mutex);
    if (m_state != 0)
        privateClose();
    return privateInitFlac();
}

FLACEncoder::ErrorCode FLACEncoder::reInit()
{
    // Unlike restartStream, this leaves queued output in place, so the old stream's last bytes
    // still come out ahead of the new header.
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    privateClose();
    return privateInitFlac();
}

FLACEncoder::ErrorCode FLACEncoder::restartStream()
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    privateClose();
    // Clearing has to come between close and init. Closing queues the old stream's tail, which
    // must go, while init queues the new header, which must stay.
    m_outputRing.clear();
    m_outputOverflow.clear();
    return privateInitFlac();
}

FLACEncoder::ErrorCode FLACEncoder::close()
{
    QMutexLocker locker(&m_mutex);
    return privateClose();
}

FLACEncoder::ErrorCode FLACEncoder::updateSong(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    m_titleComment = QStringLiteral("TITLE=") + title;
    // With the Ogg type, the next encode call still puts its block under the old title, then ends
    // that stream and opens one with the new title.
    m_state = 6;
    return NoError;
}

FLACEncoder::ErrorCode FLACEncoder::setSongForNextStream(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    m_titleComment = QStringLiteral("TITLE=") + title;
    // State is left alone: the title waits until a flush or restart sets up the next Ogg stream.
    return NoError;
}

FLACEncoder::ErrorCode FLACEncoder::setInitialSong(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    m_titleComment = QStringLiteral("TITLE=") + title;
    m_state = 2;
    // The title belongs to the header written when a stream is set up, so an open stream has to be
    // closed and set up again to carry it.
    privateClose();
    return privateInitFlac();
}

FLACEncoder::ErrorCode FLACEncoder::getOutputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    rate = int(m_writer->get_sample_rate());
    return NoError;
}

FLACEncoder::ErrorCode FLACEncoder::getInputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    rate = config.inputSampleRate;
    return NoError;
}

FLACEncoder::ErrorCode FLACEncoder::getChannelCount(int &count)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(NotInitialized)
    count = int(m_writer->get_channels());
    return NoError;
}

int FLACEncoder::getState()
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

// State 3 asks for a flush: the next encode call takes in its block and then ends the stream or
// file.
void FLACEncoder::setState(int state)
{
    QMutexLocker locker(&m_mutex);
    // The ended file takes nothing more: the request is for the next one.
    if (m_state == 5 && state == 3) {
        // encode reads this when it opens the next file, and then ends that file in the same call.
        m_endAfterRestart = true;
        return;
    }
    m_state = state;
}

QByteArray FLACEncoder::streamInfo()
{
    QMutexLocker locker(&m_mutex);
    return m_streamInfo;
}

// libFLAC accepts settings only before init and returns them to defaults on finish, so this must
// run before each stream setup.
void FLACEncoder::applyStreamSettings()
{
    const Config &c = config;
    m_writer->set_verify(false);
    m_writer->set_compression_level(kCompressionLevel);
    m_writer->set_channels(uint32_t(c.channelCount));
    m_writer->set_bits_per_sample(uint32_t(c.bitDepth));
    m_writer->set_sample_rate(uint32_t(c.outputSampleRate));
    m_writer->set_total_samples_estimate(0);
    // Logical streams chained in one Ogg stream are told apart by their serial numbers, so each
    // setup draws a new one.
    m_writer->set_ogg_serial_number(std::rand());
    // Keeps digital silence from compressing to almost nothing, which could leave a live stream's
    // receiver waiting for data.
    m_writer->set_limit_min_bitrate(true);
}

// Builds the converter first, if one is needed, and then opens the stream. Callers close any open
// stream beforehand, which leaves m_state at 0; a converter failure therefore leaves the encoder
// uninitialized.
FLACEncoder::ErrorCode FLACEncoder::privateInitFlac()
{
    m_endAfterRestart = false;
    const Config &c = config;
    if (c.inputSampleRate != c.outputSampleRate)
        m_resampling = true;
    applyStreamSettings();
    if (m_resampling) {
        QString errorText;
        if (!m_converter.create(c.inputSampleRate, c.outputSampleRate, c.channelCount, errorText)) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Error while initializing sample rate converter: %1")
                          .arg(errorText),
                ConverterNotCreated, LOG_CRITICAL);
            return ConverterNotCreated;
        }
        qInfo().noquote() << QStringLiteral("FLAC: Converting input sample rate from %1 to %2")
                                 .arg(c.inputSampleRate)
                                 .arg(c.outputSampleRate);
    }
    return c.encoderType == Stream ? setupOggFLACStream() : setupPlainFLACStream();
}

FLACEncoder::ErrorCode FLACEncoder::setupOggFLACStream()
{
    if (m_titleComment.isEmpty())
        m_titleComment = QStringLiteral("TITLE=");
    // libFLAC refers to this block while the stream is open instead of copying it, so the old
    // block is freed only here, after the previous stream has finished.
    if (m_commentBlock)
        FLAC__metadata_object_delete(m_commentBlock);
    m_commentBlock = FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT);
    bool built = m_commentBlock != nullptr;
    if (built) {
        const QByteArray comment = m_titleComment.toUtf8();
        FLAC__StreamMetadata_VorbisComment_Entry entry;
        // The length counts UTF-8 bytes, not characters: "TITLE=é" has 7 characters but a length
        // of 8.
        entry.length = FLAC__uint32(comment.size());
        entry.entry = reinterpret_cast<FLAC__byte *>(const_cast<char *>(comment.constData()));
        FLAC__byte empty = 0;
        FLAC__StreamMetadata_VorbisComment_Entry vendor { 0, &empty };
        // The final true makes libFLAC copy the text, since comment and its bytes vanish at the
        // end of this scope.
        built = FLAC__metadata_object_vorbiscomment_set_vendor_string(m_commentBlock, vendor, true)
            && FLAC__metadata_object_vorbiscomment_append_comment(m_commentBlock, entry, true);
        m_commentBlock->is_last = true;
    }
    FLAC__StreamMetadata *blocks[1] = { m_commentBlock };
    if (built)
        m_writer->set_metadata(blocks, 1);
    // A block that could not be built takes the same error path as a failed init.
    const FLAC__StreamEncoderInitStatus status
        = built ? m_writer->init_ogg() : FLAC__STREAM_ENCODER_INIT_STATUS_ENCODER_ERROR;
    if (status != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        setLastError(ORVIX_METHOD + "Setting up ogg/FLAC stream failed: "
                + QString::fromUtf8(FLAC__StreamEncoderInitStatusString[status]),
            OggSetupFailed, LOG_CRITICAL);
        m_state = 0;
        return OggSetupFailed;
    }
    m_state = 1;
    return NoError;
}

FLACEncoder::ErrorCode FLACEncoder::setupPlainFLACStream()
{
    const FLAC__StreamEncoderInitStatus status = m_writer->init();
    if (status != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        setLastError(ORVIX_METHOD + "Setting up FLAC stream failed: "
                + QString::fromUtf8(FLAC__StreamEncoderInitStatusString[status]),
            FlacSetupFailed, LOG_CRITICAL);
        m_state = 0;
        return FlacSetupFailed;
    }
    m_state = 1;
    return NoError;
}

// Finishing encodes the samples libFLAC still holds and calls both writer callbacks before it
// returns. The state check matters for a plain file that encode has already ended, which is closed
// again when the next one starts.
void FLACEncoder::finishStream()
{
    if (m_writer->get_state() != FLAC__STREAM_ENCODER_UNINITIALIZED)
        m_writer->finish();
}

// Reports an error if nothing is open, which is why init and the destructor test m_state first.
// Encoded bytes stay queued for a later encode call to return.
FLACEncoder::ErrorCode FLACEncoder::privateClose()
{
    FLAC_REQUIRE_INIT(NotInitialized)
    m_endAfterRestart = false;
    m_converter.release();
    finishStream();
    m_state = 0;
    return NoError;
}

void FLACEncoder::storeEncoded(const FLAC__byte *buffer, size_t bytes)
{
    // Once bytes wait in the overflow, later ones queue behind them so the
    // order stays; nothing is overwritten.
    if (m_outputOverflow.isEmpty() && qint64(bytes) <= m_outputRing.space()) {
        m_outputRing.write(buffer, int(bytes), 1);
        return;
    }
    m_outputOverflow.append(reinterpret_cast<const char *>(buffer), qsizetype(bytes));
}

// Copies out at most size bytes and then refills the ring from the overflow. With 5000 bytes in
// the ring and a size of 4000, it returns 4000 and leaves 1000, behind which overflow bytes line
// up in order. Refilled bytes are not part of the returned count.
int FLACEncoder::drainOutput(char *out, int size)
{
    const int count = std::min(m_outputRing.filled(), size);
    if (count > 0)
        m_outputRing.read(out, count, 1);
    if (!m_outputOverflow.isEmpty()) {
        const int moved = std::min<int>(int(m_outputOverflow.size()), m_outputRing.space());
        if (moved > 0) {
            m_outputRing.write(m_outputOverflow.constData(), moved, 1);
            m_outputOverflow.remove(0, moved);
        }
    }
    return count;
}

void FLACEncoder::storeStreamInfo(const FLAC__StreamMetadata *metadata)
{
    if (!metadata || metadata->type != FLAC__METADATA_TYPE_STREAMINFO)
        return;
    const FLAC__StreamMetadata_StreamInfo &si = metadata->data.stream_info;
    // A 4-byte block header followed by the 34-byte STREAMINFO body, with multi-byte numbers
    // stored high byte first.
    QByteArray block(38, '\0');
    auto *b = reinterpret_cast<unsigned char *>(block.data());
    b[0] = (metadata->is_last ? 0x80 : 0x00) | 0x00;
    b[1] = 0;
    b[2] = 0;
    b[3] = 34;
    b[4] = (si.min_blocksize >> 8) & 0xFF;
    b[5] = si.min_blocksize & 0xFF;
    b[6] = (si.max_blocksize >> 8) & 0xFF;
    b[7] = si.max_blocksize & 0xFF;
    b[8] = (si.min_framesize >> 16) & 0xFF;
    // The fields from here to the sample total do not all end on byte boundaries. For 44100 Hz
    // (0xAC44), 2 channels and 16 bits, bytes 14 to 17 are 0A C4 42 F0, when the total fits in 32
    // bits. Channels and bit depth are stored minus one.
    b[9] = (si.min_framesize >> 8) & 0xFF;
    b[10] = si.min_framesize & 0xFF;
    b[11] = (si.max_framesize >> 16) & 0xFF;
    b[12] = (si.max_framesize >> 8) & 0xFF;
    b[13] = si.max_framesize & 0xFF;
    b[14] = (si.sample_rate >> 12) & 0xFF;
    b[15] = (si.sample_rate >> 4) & 0xFF;
    const unsigned bps = si.bits_per_sample - 1;
    b[16]
        = ((si.sample_rate & 0x0F) << 4) | (((si.channels - 1) & 0x07) << 1) | ((bps >> 4) & 0x01);
    const FLAC__uint64 total = si.total_samples;
    b[17] = ((bps & 0x0F) << 4) | ((total >> 32) & 0x0F);
    b[18] = (total >> 24) & 0xFF;
    b[19] = (total >> 16) & 0xFF;
    b[20] = (total >> 8) & 0xFF;
    b[21] = total & 0xFF;
    std::memcpy(b + 22, si.md5sum, 16);
    m_streamInfo = block;
}

// Takes interleaved floats and returns the number of bytes written to out. That number need not
// match this block: libFLAC gathers samples before it emits a frame, and earlier output may still
// be queued. So 0 can mean an error or simply that nothing is ready.
int FLACEncoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    QMutexLocker locker(&m_mutex);
    FLAC_REQUIRE_INIT(0)
    if (frameCount == 0 || encBufSize == 0) {
        setLastError(
            ORVIX_METHOD + "frameCount || encBufSize == 0", InvalidArguments, LOG_CRITICAL);
        return 0;
    }
    if (frameCount < 0 || encBufSize < 0 || !samples || !out) {
        setLastError(ORVIX_METHOD + "Invalid block", InvalidArguments, LOG_CRITICAL);
        return 0;
    }
    const int channels = config.channelCount;
    // The product is formed in 64 bits so that a huge frame count cannot wrap around and pass the
    // check.
    if (qint64(channels) * frameCount > kSampleBufferSize) {
        setLastError(ORVIX_METHOD + "Buffer too small", BlockTooLarge, LOG_CRITICAL);
        return 0;
    }
    const float *input = samples;
    qint64 frames = frameCount;
    if (m_resampling) {
        QString errorText;
        const int generated = m_converter.process(samples, frameCount, errorText);
        if (generated < 0) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Error while executing sample rate conversion: %1")
                          .arg(errorText),
                ConversionFailed, LOG_CRITICAL);
            return 0;
        }
        input = m_converter.outputBuffer();
        frames = generated;
    }
    // 960 stereo frames make 960 * 2 * 4 = 7680 bytes. Resampling up can enlarge a block that
    // passed the earlier check, so the size is compared again before it is narrowed to int.
    const qint64 bytes = frames * channels * 4;
    const int written = bytes > m_inputRing.size() ? -1 : m_inputRing.write(input, int(bytes), 1);
    if (written != 0) {
        qDebug() << "FLAC input ring buffer refused" << bytes << "bytes";
        setLastError(ORVIX_METHOD
                + QStringLiteral("Writing to ring buffer failed with error: %1").arg(written),
            RingBufferWriteFailed, LOG_WARNING);
        return 0;
    }

    const bool streamType = config.encoderType == Stream;
    if (m_state == 5) {
        // Copied first because both privateClose and privateInitFlac reset the flag.
        const bool endNow = m_endAfterRestart;
        privateClose();
        // This call's samples already wait in the input ring, which closing does not touch, so
        // they open the new file.
        if (privateInitFlac() != NoError)
            return 0;
        // Start, encode and end the next file in this one call.
        if (endNow)
            m_state = 4;
    } else if (m_state == 4) {
        return 0;
    } else if (m_state == 3) {
        // The flush moves on to state 4 before encoding, so this block still belongs to the ending
        // stream and the code after the loop closes it.
        m_state = 4;
    }

    const int drained = m_inputRing.readAll(m_sampleBuffer.get());
    const float *floats = reinterpret_cast<const float *>(m_sampleBuffer.get());
    // Bytes to frames: 7680 / 2 / 4 gives 960.
    const int totalFrames = drained > 0 ? drained / channels / 4 : 0;
    const bool sixteen = config.bitDepth == 16;
    for (int start = 0; start < totalFrames; start += kChunkFrames) {
        const int chunk = std::min(kChunkFrames, totalFrames - start);
        const int count = chunk * channels;
        const float *src = floats + qint64(start) * channels;
        // Integers overwrite the floats in the same buffer. This works because writing never gets
        // ahead of reading: with start at 1024 and 2 channels, sample i is read from slot 2048 + i
        // and written to slot i.
        FLAC__int32 *dst = m_sampleBuffer.get();
        for (int i = 0; i < count; ++i) {
            const float x = FiniteSamples::forCodec(src[i]);
            // Positive and negative values scale differently because the integer range is uneven.
            // At 16 bits, 0.25 becomes 8191.75 before rounding and -1.0 becomes -32768; the limits
            // keep results within the bit depth.
            double v;
            if (x > 0)
                v = sixteen ? std::min(double(x * 32767.0f), 32767.0)
                            : std::min(double(x * 8388607.0f), 8388607.0);
            else
                v = sixteen ? std::max(double(x * 32768.0f), -32768.0)
                            : std::max(double(x * 8388608.0f), -8388608.0);
            dst[i] = FLAC__int32(FiniteSamples::roundScaled(v));
        }
        // May call storeEncoded several times or not at all, depending on how many samples libFLAC
        // has gathered.
        m_writer->process_interleaved(dst, uint32_t(chunk));
    }

    if (streamType && (m_state == 6 || m_state == 4)) {
        // A title change, and equally a flush, ends this logical stream and
        // starts the next one, so a live stream never stalls.
        finishStream();
        m_state = 2;
        // Finishing has just reset libFLAC's settings, so they must be applied again before the
        // next stream opens.
        applyStreamSettings();
        setupOggFLACStream();
    } else if (!streamType && m_state == 4) {
        finishStream();
        // The next file is not opened here but by the next encode call, so no empty file follows
        // if no more audio comes.
        m_state = 5;
    }
    // Runs after any finish, so the ended stream's last bytes can leave with this call; what does
    // not fit waits for the next.
    return drainOutput(out, encBufSize);
}
