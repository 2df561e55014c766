/*
 * Encodes float samples to Opus and wraps the packets into Ogg pages, for a chain of streams with
 * one title each. encode() stages its input in a ring buffer, takes whole frames from it and
 * appends the finished pages to the output. m_state steers the chain: 1 encodes normally, 6 asks
 * for the stream to end, 2 marks its last frame, 3 means it has ended, 4 opens the next stream by
 * repeating that last frame, and 5 leads back to 1. In state 0 nothing is set up and init() has to
 * come first. m_mutex guards the public operations; the private ones rely on their caller holding
 * it.
 */
#include "encoders/OPUSEncoder.h"

#include "encoders/EncodedOutput.h"
#include "encoders/TitleText.h"
#include "foundation/FiniteSamples.h"

#include <opus/opus.h>

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Low byte first, as the Opus headers require: 312 is stored as 38 01.
void put16(unsigned char *p, unsigned v)
{
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}

void put32(unsigned char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = (v >> (8 * i)) & 0xFF;
}

} // namespace

OPUSEncoder::OPUSEncoder(QObject *parent)
    : QObject(parent)
    , m_supportedBitRates { 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256,
        320, 384, 448, 510 }
    , m_supportedSampleRates { 48000 }
{
    // Seeds std::rand, from which privateInit draws each Ogg stream's serial number.
    std::srand(unsigned(std::time(nullptr)));
    // The ring lives as long as the object. Closing and setting up a stream leave it alone, so
    // staged samples survive a restart.
    m_ringBuffer.init(kRingBufferSize);
}

OPUSEncoder::~OPUSEncoder()
{
    qDebug() << "OPUSEncoder destructor";
    {
        QMutexLocker locker(&m_mutex);
        if (m_state != 0)
            privateClose();
        // A setup that failed halfway can leave an encoder behind while the state is 0, so the
        // checks here do not depend on privateClose having run.
        if (m_opus)
            opus_encoder_destroy(m_opus);
        m_opus = nullptr;
        if (m_streamCreated)
            ogg_stream_clear(&m_oggStream);
        m_streamCreated = false;
    }
    m_ringBuffer.destroy();
}

#define OPUS_REQUIRE_INIT(result)                                                                  \
    if (m_state == 0) {                                                                            \
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);      \
        return result;                                                                             \
    }

// A value out of range becomes 128, not the nearer limit: both 7 and 600 give 128.
int OPUSEncoder::checkedBitRate(int kbps)
{
    return (kbps < 8 || kbps > 510) ? 128 : kbps;
}

OPUSEncoder::ErrorCode OPUSEncoder::init()
{
    QMutexLocker locker(&m_mutex);
    if (m_state != 0)
        privateClose();
    return privateInit();
}

// State 1 is set first because privateClose would preserve a 4, and privateInit would then
// announce the pre-skip of a repeated frame that never comes. If the setup fails, the state stays
// 0.
OPUSEncoder::ErrorCode OPUSEncoder::reInit()
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    // A reset abandons the stream: it restarts with the encoder's own lookahead.
    m_state = 1;
    privateClose();
    return privateInit();
}

OPUSEncoder::ErrorCode OPUSEncoder::close()
{
    QMutexLocker locker(&m_mutex);
    return privateClose();
}

// The caller holds the mutex. Only privateInit reads the comment, so the running stream keeps its
// title and the next one carries the new one.
void OPUSEncoder::setTitleComment(const QString &title)
{
    // "TITLE=" plus the title in at most 255 bytes, never half a character.
    m_titleComment = QByteArray("TITLE=") + TitleText::utf8Prefix(title, kTitleCommentSize - 1 - 6);
}

// Does not end the stream itself: state 6 lets encode() use up the staged whole frames first and
// close the stream on the last of them.
OPUSEncoder::ErrorCode OPUSEncoder::updateSong(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    setTitleComment(title);
    // In state 3 the ended stream is already closed; the restart that follows
    // picks the new title up.
    if (m_state != 3)
        m_state = 6;
    return NoError;
}

// Leaves the state alone, so the title waits until a new stream starts for another reason.
OPUSEncoder::ErrorCode OPUSEncoder::setSongForNextStream(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    setTitleComment(title);
    return NoError;
}

OPUSEncoder::ErrorCode OPUSEncoder::getSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    opus_int32 value = 0;
    opus_encoder_ctl(m_opus, OPUS_GET_SAMPLE_RATE(&value));
    rate = int(value);
    return NoError;
}

OPUSEncoder::ErrorCode OPUSEncoder::getBitRate(int &kbps)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    opus_int32 value = 0;
    opus_encoder_ctl(m_opus, OPUS_GET_BITRATE(&value));
    // libopus counts in bits per second, so 128000 becomes 128.
    kbps = int(value / 1000);
    return NoError;
}

OPUSEncoder::ErrorCode OPUSEncoder::getChannelCount(int &count)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(NotInitialized)
    count = config.channelCount;
    return NoError;
}

int OPUSEncoder::getState()
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

void OPUSEncoder::setState(int state)
{
    QMutexLocker locker(&m_mutex);
    // After the end-of-stream page nothing more may join the ended stream.
    if (m_state == 3 && state == 6)
        return;
    m_state = state;
}

int OPUSEncoder::preSkip()
{
    QMutexLocker locker(&m_mutex);
    return m_preSkip;
}

// Needs no init(): without an encoder, or when libopus refuses the query, the answer is -1.
int OPUSEncoder::complexity()
{
    QMutexLocker locker(&m_mutex);
    opus_int32 value = -1;
    if (!m_opus || opus_encoder_ctl(m_opus, OPUS_GET_COMPLEXITY(&value)) != OPUS_OK)
        return -1;
    return int(value);
}

// Builds encoder, headers, Ogg stream and converter from config. The state on entry matters: 4
// makes this the restart of a chain, anything else a fresh stream. The header pages are only
// queued here; the first encodeFrame puts them out.
OPUSEncoder::ErrorCode OPUSEncoder::privateInit()
{
    Config &c = config;
    if (c.inputSampleRate != 48000) {
        qInfo().noquote() << QStringLiteral("Sample rate %1 is not allowed, converting to 48000")
                                 .arg(c.inputSampleRate);
        m_resampling = true;
    }
    if (c.channelCount < 1 || c.channelCount > kMaxChannels) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("opus_encoder_create() failed with error: %1")
                      .arg(QString::fromUtf8(opus_strerror(OPUS_BAD_ARG))),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    m_headerChannels = c.channelCount;
    c.bitRate = checkedBitRate(c.bitRate);

    if (m_opus)
        opus_encoder_destroy(m_opus);
    int error = 0;
    m_opus = opus_encoder_create(48000, c.channelCount,
        c.audioType == 0 ? OPUS_APPLICATION_AUDIO : OPUS_APPLICATION_VOIP, &error);
    if (!m_opus || error != OPUS_OK) {
        m_opus = nullptr;
        setLastError(ORVIX_METHOD
                + QStringLiteral("opus_encoder_create() failed with error: %1")
                      .arg(QString::fromUtf8(opus_strerror(error))),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    // This is an upper limit; the encoder may still choose a narrower band.
    int bandwidth;
    switch (c.bandwidth) {
    case 0:
        bandwidth = OPUS_BANDWIDTH_NARROWBAND;
        break;
    case 1:
        bandwidth = OPUS_BANDWIDTH_MEDIUMBAND;
        break;
    case 2:
        bandwidth = OPUS_BANDWIDTH_WIDEBAND;
        break;
    case 3:
        bandwidth = OPUS_BANDWIDTH_SUPERWIDEBAND;
        break;
    default:
        bandwidth = OPUS_BANDWIDTH_FULLBAND;
        break;
    }
    opus_int32 lookahead = 0;
    int failures = 0;
    // The results are added up instead of stopping at the first, so all settings are tried and one
    // message covers them.
    failures += opus_encoder_ctl(m_opus, OPUS_SET_BITRATE(c.bitRate * 1000)) != OPUS_OK;
    failures += opus_encoder_ctl(m_opus, OPUS_SET_VBR(c.bitRateMode != 0 ? 1 : 0)) != OPUS_OK;
    // Quality reads "0 worst .. 10 best", as libopus's complexity does; a
    // hand-edited value outside that range takes the nearer end.
    failures
        += opus_encoder_ctl(m_opus, OPUS_SET_COMPLEXITY(std::clamp(c.quality, 0, 10))) != OPUS_OK;
    failures += opus_encoder_ctl(m_opus, OPUS_SET_MAX_BANDWIDTH(bandwidth)) != OPUS_OK;
    failures += opus_encoder_ctl(m_opus, OPUS_GET_LOOKAHEAD(&lookahead)) != OPUS_OK;
    const bool failed = failures > 0;
    m_appliedBitRate = c.bitRate;
    m_lookahead = int(lookahead);
    m_preSkip = m_lookahead;
    // The restarted stream begins with a whole repeated frame, so the decoder is told to discard
    // exactly that frame instead of the encoder's lookahead.
    if (m_state == 4) {
        qDebug() << "Setting preskip for first frame of new file";
        m_preSkip = kFrameSize;
    }
    if (failed) {
        setLastError(ORVIX_METHOD + "Setting opus parameters failed", InitFailed, LOG_CRITICAL);
        return InitFailed;
    }

    // Identification header.
    std::memset(m_idHeader, 0, sizeof(m_idHeader));
    std::memcpy(m_idHeader, "OpusHead", 8);
    m_idHeader[8] = 1;
    m_idHeader[9] = static_cast<unsigned char>(m_headerChannels);
    put16(m_idHeader + 10, unsigned(m_preSkip));
    // Names 48000 also when the input is converted, since that is the rate the encoder is fed.
    put32(m_idHeader + 12, 48000);
    put16(m_idHeader + 16, 0);
    m_idHeader[18] = 0;
    // 8 for the magic, 1 version, 1 channels, 2 pre-skip, 4 rate, 2 gain and 1 mapping make 19.
    m_idHeaderLength = 19;

    // Comment header; the software name is cut so that the block always fits.
    const QByteArray vendor(opus_get_version_string());
    // Everything but the software name: magic, vendor length, vendor, comment count, comment
    // length and "ENCODER=". A vendor string of 17 bytes gives 45; the title comment "TITLE=Song"
    // adds 4 + 10 and makes it 59. The name gets what is left of the buffer.
    const int fixedBytes = 8 + 4 + int(vendor.size()) + 4 + 4 + 8
        + (m_titleComment.isEmpty() ? 0 : 4 + int(m_titleComment.size()));
    const QByteArray name = TitleText::cutUtf8(c.softwareName, kHeaderBufferSize - fixedBytes);
    unsigned char *p = m_commentHeader;
    std::memcpy(p, "OpusTags", 8);
    p += 8;
    put32(p, quint32(vendor.size()));
    p += 4;
    std::memcpy(p, vendor.constData(), size_t(vendor.size()));
    p += vendor.size();
    // The count has to match the comments written below: the encoder name is always there, the
    // title only when one is set.
    put32(p, m_titleComment.isEmpty() ? 1 : 2);
    p += 4;
    put32(p, quint32(8 + name.size()));
    p += 4;
    std::memcpy(p, "ENCODER=", 8);
    p += 8;
    std::memcpy(p, name.constData(), size_t(name.size()));
    p += name.size();
    if (!m_titleComment.isEmpty()) {
        put32(p, quint32(m_titleComment.size()));
        p += 4;
        std::memcpy(p, m_titleComment.constData(), size_t(m_titleComment.size()));
        p += m_titleComment.size();
    }
    m_commentHeaderLength = int(p - m_commentHeader);

    // One frame of interleaved 32-bit floats, in bytes.
    m_frameBytes = kFrameSize * c.channelCount * 4;

    if (m_streamCreated)
        ogg_stream_clear(&m_oggStream);
    // Each stream of a chain needs its own serial number, by which readers tell it from the one
    // before.
    ogg_stream_init(&m_oggStream, std::rand());
    m_streamCreated = true;
    opus_encoder_ctl(m_opus, OPUS_RESET_STATE);
    m_granulePos = 0;

    ogg_packet op {};
    op.packet = m_idHeader;
    op.bytes = m_idHeaderLength;
    // Marks the start of the stream. libogg gives this packet a page of its own when flushing,
    // which Ogg Opus requires.
    op.b_o_s = 1;
    op.e_o_s = 0;
    op.granulepos = 0;
    op.packetno = 0;
    ogg_stream_packetin(&m_oggStream, &op);
    op.packet = m_commentHeader;
    op.bytes = m_commentHeaderLength;
    op.b_o_s = 0;
    op.granulepos = 0;
    op.packetno = m_oggStream.packetno;
    ogg_stream_packetin(&m_oggStream, &op);

    if (m_resampling) {
        QString errorText;
        if (!m_converter.create(c.inputSampleRate, 48000, c.channelCount, errorText)) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Error while initializing sample rate converter: %1")
                          .arg(errorText),
                InitFailed, LOG_CRITICAL);
            return InitFailed;
        }
    }
    // Only a fresh start moves to 1. State 4 has to survive, as encode() still has to open the
    // stream with the repeated frame.
    if (m_state == 0)
        m_state = 1;
    return NoError;
}

OPUSEncoder::ErrorCode OPUSEncoder::privateClose()
{
    OPUS_REQUIRE_INIT(NotInitialized)
    m_granulePos = 0;
    if (m_streamCreated)
        ogg_stream_clear(&m_oggStream);
    m_streamCreated = false;
    if (m_opus)
        opus_encoder_destroy(m_opus);
    m_opus = nullptr;
    // State 4 is set just before a restart closes the old stream; clearing it would make
    // privateInit treat the restart as a fresh stream.
    if (m_state != 4)
        m_state = 0;
    m_converter.release();
    return NoError;
}

// Flushing forces out a page even when it is far from full, so each packet leaves at once at the
// price of more page headers. The page points into the stream's own memory, so it is copied before
// the next libogg call.
void OPUSEncoder::flushPages(EncodedOutput &out)
{
    while (ogg_stream_flush(&m_oggStream, &m_oggPage) != 0) {
        out.append(m_oggPage.header, m_oggPage.header_len);
        out.append(m_oggPage.body, m_oggPage.body_len);
    }
}

// The caller makes sure that a whole frame is staged. The sample count is the byte count divided
// by the 4 bytes of a float.
void OPUSEncoder::readStagedFrame()
{
    m_ringBuffer.read(m_frame, m_frameBytes, 1);
    FiniteSamples::sanitizeForCodec(m_frame, size_t(m_frameBytes / 4));
}

void OPUSEncoder::encodeFrame(EncodedOutput &output, bool endOfStream)
{
    // For the first frame this puts out the queued headers, so that no audio shares a page with
    // them.
    flushPages(output);

    // A bit rate changed in config takes effect with the next frame. The checked value is written
    // back, so an invalid one is not corrected again each time.
    if (config.bitRate != m_appliedBitRate) {
        config.bitRate = checkedBitRate(config.bitRate);
        opus_encoder_ctl(m_opus, OPUS_SET_BITRATE(config.bitRate * 1000));
        m_appliedBitRate = config.bitRate;
    }
    // The repeated frame opens a new stream, so it must not lean on audio the decoder has not
    // seen.
    opus_encoder_ctl(m_opus, OPUS_SET_PREDICTION_DISABLED(m_state == 4 ? 1 : 0));

    const opus_int32 length
        = opus_encode_float(m_opus, m_frame, kFrameSize, m_packet, kPacketBufferSize);
    // A negative length is an error code. Then no packet is added, and the position stays where it
    // was.
    if (length > 0) {
        // The position names the end of the packet and includes the pre-skip. After a restart the
        // first packet ends at one frame, which equals the pre-skip, so nothing of the repeat is
        // heard.
        m_granulePos += kFrameSize;
        ogg_packet op {};
        op.packet = m_packet;
        op.bytes = length;
        op.b_o_s = 0;
        op.e_o_s = endOfStream ? 1 : 0;
        op.granulepos = m_granulePos;
        op.packetno = m_oggStream.packetno;
        ogg_stream_packetin(&m_oggStream, &op);
        flushPages(output);
    }
}

// Returns the number of bytes put out, which is 0 when too few samples are staged for a frame. A
// frameCount of 0 is accepted: it stages nothing but still moves a pending end or restart along.
int OPUSEncoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    QMutexLocker locker(&m_mutex);
    OPUS_REQUIRE_INIT(0)
    if (frameCount < 0 || !samples || !out)
        return 0;
    const float *input = samples;
    qint64 frames = frameCount;
    if (m_resampling && frameCount > 0) {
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
    // Kept in 64 bits so that a large count cannot overflow; the cast to int below happens only
    // once the size is known to fit the ring.
    const qint64 bytes = frames * config.channelCount * 4;
    EncodedOutput output(out, encBufSize, m_spill);
    // A restart's call encodes only the repeated frame and leaves its input
    // staged; the next span must still find room, so what waits goes first.
    // The order of the output is the same as with a larger ring.
    if (m_state == 5) {
        while (m_ringBuffer.size() - m_ringBuffer.filled() < bytes
            && m_ringBuffer.filled() >= m_frameBytes) {
            readStagedFrame();
            encodeFrame(output, false);
        }
    }
    // A span larger than the whole ring could never fit, so it is refused without trying. What the
    // drain above encoded is still returned.
    const int written = bytes > m_ringBuffer.size() ? -1 : m_ringBuffer.write(input, int(bytes), 1);
    if (written != 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Writing to ring buffer failed with error: %1").arg(written),
            RingBufferWriteFailed, LOG_WARNING);
        return output.length();
    }

    // The new input is already staged when the old stream is replaced, so it follows the repeated
    // frame. Setting 4 first keeps the restart marked through privateClose. If the setup fails,
    // state 0 makes later calls return 0 until init() succeeds.
    if (m_state == 3) {
        m_state = 4;
        privateClose();
        if (privateInit() != NoError) {
            m_state = 0;
            return output.length();
        }
    } else if (m_state == 5) {
        m_state = 1;
    }

    for (;;) {
        // The repeated frame always opens a restarted stream, whatever is staged:
        // its pre-skip of one frame was written for exactly that frame.
        if (m_state != 4 && m_ringBuffer.filled() < m_frameBytes)
            break;
        if (m_state == 4) {
            std::memcpy(m_frame, m_previousFrame, size_t(m_frameBytes));
            qDebug() << "Injecting previous pcm frame";
        } else {
            readStagedFrame();
        }
        // The end falls on the last whole frame. With two and a half frames staged, the first read
        // leaves one and a half and the state stays 6; the second leaves half a frame and becomes
        // the last. That half stays in the ring for the next stream.
        if (m_state == 6 && m_ringBuffer.filled() < m_frameBytes)
            m_state = 2;

        bool endOfStream = false;
        if (m_state == 2) {
            qDebug() << "Saving last frame";
            // Kept so that the next stream can open with the same audio and let the decoder settle
            // before new sound begins.
            std::memcpy(m_previousFrame, m_frame, size_t(m_frameBytes));
            endOfStream = true;
        }
        encodeFrame(output, endOfStream);
        if (m_state == 4)
            break;
        if (m_state == 2)
            break;
    }
    // The state moves on only after the frame is encoded, because encodeFrame itself looks for
    // state 4. The next call then finds 3 and restarts, or 5 and returns to normal.
    if (m_state == 2)
        m_state = 3;
    else if (m_state == 4)
        m_state = 5;
    return output.length();
}
