/*
 * Encodes interleaved float blocks into Ogg Vorbis, resampling first when input and output rates
 * differ. encode queues a block in the ring buffer, drains the ring into libvorbis and appends
 * finished Ogg pages to the caller's buffer. m_state steers it: 0 is not initialized, 1 running, 2
 * end of stream requested, 4 ended and due for a restart. A title change while running therefore
 * spans two encode calls, one closing the old logical stream and one opening the next with new
 * headers. Public calls lock m_mutex, and the private methods rely on it being held.
 */
#include "encoders/VorbisEncoder.h"

#include "encoders/EncodedOutput.h"
#include "foundation/FiniteSamples.h"

#include <vorbis/vorbisenc.h>

#include <QDebug>

#include <cstdlib>
#include <ctime>

VorbisEncoder::VorbisEncoder(QObject *parent)
    : QObject(parent)
    , m_supportedBitRates { 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256,
        320, 384, 448, 500 }
    , m_supportedSampleRates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000,
        88200, 96000 }
    , m_sampleBuffer(new float[kSampleBufferSize]())
{
    std::srand(unsigned(std::time(nullptr)));
    // Four bytes per float: the ring holds as many samples as m_sampleBuffer, so draining a full
    // ring still fits there.
    m_ringBuffer.init(kSampleBufferSize * 4);
}

VorbisEncoder::~VorbisEncoder()
{
    qDebug() << "VorbisEncoder destructor";
    {
        QMutexLocker locker(&m_mutex);
        // m_state alone is not enough: a privateInit that fails at the rate converter leaves it 0
        // with the vorbis and ogg structures still allocated.
        if (m_state != 0 || m_vorbisSetUp)
            privateClose();
    }
    m_ringBuffer.destroy();
}

// Returns from the calling method, so it must come after the QMutexLocker: m_state is then read
// under the lock, and the lock is released on the early return.
#define VORBIS_REQUIRE_INIT(result)                                                                \
    if (m_state == 0) {                                                                            \
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);      \
        return result;                                                                             \
    }

VorbisEncoder::ErrorCode VorbisEncoder::init()
{
    QMutexLocker locker(&m_mutex);
    // A repeated init starts over rather than leaking the running stream.
    if (m_vorbisSetUp)
        privateClose();
    return privateInit();
}

// Restarts with the current config but, unlike startNewStream, keeps the samples waiting in the
// ring and the contents of m_spill.
VorbisEncoder::ErrorCode VorbisEncoder::reInit()
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    privateClose();
    return privateInit();
}

VorbisEncoder::ErrorCode VorbisEncoder::startNewStream()
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    privateClose();
    m_ringBuffer.clear();
    m_spill.clear();
    return privateInit();
}

// Frees the stream at once without producing an end-of-stream page; a proper ending comes from
// encode running in state 2.
VorbisEncoder::ErrorCode VorbisEncoder::close()
{
    QMutexLocker locker(&m_mutex);
    return privateClose();
}

// Only a running stream is asked to end. In states 2 to 4 a restart is already due, so a second
// title before it just replaces the first and causes no extra split.
VorbisEncoder::ErrorCode VorbisEncoder::updateSong(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    m_songTitle = title.toUtf8();
    if (m_state == 1)
        m_state = 2;
    return NoError;
}

// Stores the title without ending the current stream; the next privateInit, whatever triggers it,
// writes it into the comment header.
VorbisEncoder::ErrorCode VorbisEncoder::setSongForNextStream(const QString &title)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    m_songTitle = title.toUtf8();
    return NoError;
}

VorbisEncoder::ErrorCode VorbisEncoder::getOutputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    rate = int(m_info.rate);
    return NoError;
}

VorbisEncoder::ErrorCode VorbisEncoder::getInputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    rate = config.inputSampleRate;
    return NoError;
}

VorbisEncoder::ErrorCode VorbisEncoder::getBitRate(int &kbps)
{
    QMutexLocker locker(&m_mutex);
    // Reads the rate libvorbis holds for the stream, which in VBR mode need not match
    // config.bitRate; 128000 is reported as 128.
    VORBIS_REQUIRE_INIT(NotInitialized)
    kbps = int(m_info.bitrate_nominal / 1000);
    return NoError;
}

VorbisEncoder::ErrorCode VorbisEncoder::getChannelCount(int &count)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(NotInitialized)
    count = m_info.channels;
    return NoError;
}

int VorbisEncoder::getState()
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

void VorbisEncoder::setState(int state)
{
    QMutexLocker locker(&m_mutex);
    // An ended logical stream takes no further packets: a second end request
    // waits for the restart that state 4 already promises.
    if (m_state == 4 && state == 2)
        return;
    m_state = state;
}

// Sets up the codec, queues the three header packets and creates the converter if needed. m_state
// becomes 1 only once all of this has succeeded, so encode refuses blocks after a failure.
VorbisEncoder::ErrorCode VorbisEncoder::privateInit()
{
    const Config &c = config;
    vorbis_info_init(&m_info);
    m_vorbisSetUp = true;
    m_streamCreated = false;
    m_headersWritten = 0;
    m_streamEnded = false;
    m_resampling = c.inputSampleRate != c.outputSampleRate;

    int result;
    if (c.bitRateMode == ABR) {
        // libvorbis takes -1 as no limit, so a configured 0 leaves that side of the average rate
        // open; 160 becomes 160000 bits per second.
        const long maxRate = c.abrMaxBitRate > 0 ? long(c.abrMaxBitRate) * 1000 : -1;
        const long minRate = c.abrMinBitRate > 0 ? long(c.abrMinBitRate) * 1000 : -1;
        result = vorbis_encode_init(
            &m_info, c.channelCount, c.outputSampleRate, maxRate, long(c.bitRate) * 1000, minRate);
    } else if (c.bitRateMode == CBR) {
        const long rate = long(c.bitRate) * 1000;
        result = vorbis_encode_init(&m_info, c.channelCount, c.outputSampleRate, rate, rate, rate);
    } else {
        result = vorbis_encode_init_vbr(&m_info, c.channelCount, c.outputSampleRate, c.vbrQuality);
        if (result != 0) {
            // Only m_info has been initialized by now. Clearing the flag keeps privateClose away
            // from the comment, dsp and block structures, which are not set up yet.
            vorbis_info_clear(&m_info);
            m_vorbisSetUp = false;
            setLastError(ORVIX_METHOD
                    + QStringLiteral("vorbis_encode_init_vbr failed with error: %1").arg(result),
                InitFailed, LOG_CRITICAL);
            return InitFailed;
        }
    }
    if (result != 0) {
        vorbis_info_clear(&m_info);
        m_vorbisSetUp = false;
        setLastError(
            ORVIX_METHOD + QStringLiteral("vorbis_encode_init failed with error: %1").arg(result),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }

    vorbis_comment_init(&m_comment);
    const QByteArray encoderName = c.softwareName.isEmpty() ? QByteArray("ORVIX") : c.softwareName;
    vorbis_comment_add_tag(&m_comment, "ENCODER", encoderName.constData());
    if (!m_songTitle.isEmpty())
        vorbis_comment_add_tag(&m_comment, "TITLE", m_songTitle.constData());

    vorbis_analysis_init(&m_dsp, &m_info);
    vorbis_block_init(&m_dsp, &m_block);
    // Logical streams chained in one output are told apart by serial number, so each restart draws
    // a new one.
    ogg_stream_init(&m_oggStream, std::rand());
    m_streamCreated = true;

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &headerComment, &headerCode);
    // libogg copies the packets, so they can wait in the stream until encodeFrames writes them
    // ahead of the first audio. Their order is fixed by the format: identification, comment,
    // codebooks.
    ogg_stream_packetin(&m_oggStream, &header);
    ogg_stream_packetin(&m_oggStream, &headerComment);
    ogg_stream_packetin(&m_oggStream, &headerCode);

    if (!m_resampling) {
        m_state = 1;
        return NoError;
    }
    QString errorText;
    if (!m_converter.create(c.inputSampleRate, c.outputSampleRate, c.channelCount, errorText)) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Error while initializing sample rate converter: %1")
                      .arg(errorText),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    qInfo().noquote() << QStringLiteral("Vorbis: Converting input sample rate from %1 to %2")
                             .arg(c.inputSampleRate)
                             .arg(c.outputSampleRate);
    m_state = 1;
    return NoError;
}

// The flags let this run on a half-built or already closed encoder. The song title, the ring and
// m_spill survive, which is what lets encode restart between songs without losing queued audio.
VorbisEncoder::ErrorCode VorbisEncoder::privateClose()
{
    if (m_streamCreated)
        ogg_stream_clear(&m_oggStream);
    m_streamCreated = false;
    if (m_vorbisSetUp) {
        // Reverse order of setup: the block refers to the dsp state, and that refers to m_info, so
        // m_info goes last.
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
        m_block = {};
        m_dsp = {};
        m_comment = {};
        m_info = {};
    }
    m_vorbisSetUp = false;
    if (m_resampling) {
        m_converter.release();
        m_resampling = false;
    }
    m_headersWritten = 0;
    m_state = 0;
    return NoError;
}

int VorbisEncoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    QMutexLocker locker(&m_mutex);
    VORBIS_REQUIRE_INIT(0)
    if (frameCount == 0 || encBufSize == 0) {
        setLastError(
            ORVIX_METHOD + "frameCount == 0 || encBufSize == 0", InvalidArguments, LOG_CRITICAL);
        return 0;
    }
    if (frameCount < 0 || encBufSize < 0 || !samples || !out) {
        setLastError(ORVIX_METHOD + "Invalid block", InvalidArguments, LOG_CRITICAL);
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
    // Computed in 64 bits and compared with the ring size before narrowing to int. 1024 stereo
    // frames are 1024 * 2 * 4 = 8192 bytes; a block larger than the ring is dropped whole and
    // reported as error -1.
    const qint64 bytes = frames * config.channelCount * 4;
    const int written = bytes > m_ringBuffer.size() ? -1 : m_ringBuffer.write(input, int(bytes), 1);
    if (written != 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Writing to ring buffer failed with error: %1").arg(written),
            RingBufferWriteFailed, LOG_WARNING);
        return 0;
    }

    EncodedOutput output(out, encBufSize, m_spill);
    // The block is already in the ring here, so it survives the restart even though privateClose
    // frees the converter buffer that input may point to. It becomes the first audio of the new
    // stream.
    if (m_state == 4) {
        privateClose();
        if (privateInit() != NoError)
            return output.length();
    } else if (m_state == 2) {
        // The block queued above still goes into the ending stream. State 3 is set and left under
        // the lock, so getState on another thread does not catch this step.
        m_state = 3;
        flush(output);
        m_state = 4;
        return output.length();
    }

    const int drained = m_ringBuffer.readAll(m_sampleBuffer.get());
    if (drained > 0)
        FiniteSamples::sanitizeForCodec(m_sampleBuffer.get(), size_t(drained / 4));
    // Zero frames would tell libvorbis that the stream has ended, so an empty drain must not get
    // through here.
    if (drained > 0)
        encodeFrames(m_sampleBuffer.get(), output, unsigned(drained / config.channelCount / 4));
    return output.length();
}

void VorbisEncoder::flush(EncodedOutput &out)
{
    const int drained = m_ringBuffer.readAll(m_sampleBuffer.get());
    if (drained > 0)
        encodeFrames(m_sampleBuffer.get(), out, unsigned(drained / config.channelCount / 4));
    // The call with zero frames marks the end of input; libvorbis then hands out its remaining
    // blocks, the last packet flagged as end of stream.
    encodeFrames(nullptr, out, 0);
}

void VorbisEncoder::appendPage(EncodedOutput &out)
{
    out.append(m_oggPage.header, m_oggPage.header_len);
    out.append(m_oggPage.body, m_oggPage.body_len);
}

void VorbisEncoder::encodeFrames(const float *samples, EncodedOutput &out, unsigned frames)
{
    if (m_streamEnded)
        return;
    if (!m_headersWritten) {
        // Flushing forces out pages that are not full, so the first audio packet begins on a fresh
        // page, as Ogg Vorbis requires.
        while (ogg_stream_flush(&m_oggStream, &m_oggPage) != 0)
            appendPage(out);
        m_headersWritten = 1;
    }
    if (frames > 0) {
        // libvorbis wants one array per channel: interleaved L0 R0 L1 R1 becomes L0 L1 and R0 R1.
        // vorbis_analysis_wrote then tells it how many frames were filled in.
        float **buffer = vorbis_analysis_buffer(&m_dsp, int(frames));
        if (config.channelCount == 2) {
            for (unsigned i = 0; i < frames; ++i) {
                buffer[0][i] = samples[2 * i];
                buffer[1][i] = samples[2 * i + 1];
            }
        } else {
            for (unsigned i = 0; i < frames; ++i)
                buffer[0][i] = samples[i];
        }
    }
    vorbis_analysis_wrote(&m_dsp, int(frames));

    bool endOfStream = false;
    // One call may complete several blocks or none, as libvorbis holds samples back until a block
    // is full.
    while (!endOfStream && vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
        vorbis_analysis(&m_block, nullptr);
        vorbis_bitrate_addblock(&m_block);
        while (!endOfStream && vorbis_bitrate_flushpacket(&m_dsp, &m_oggPacket)) {
            ogg_stream_packetin(&m_oggStream, &m_oggPacket);
            // Pages come out only when libogg considers them full or the stream ends, so a
            // successful encode can add no bytes.
            while (!endOfStream && ogg_stream_pageout(&m_oggStream, &m_oggPage) != 0) {
                appendPage(out);
                if (ogg_page_eos(&m_oggPage))
                    endOfStream = true;
            }
        }
    }
    // Further calls are ignored from here on, until privateInit resets the flag for a new logical
    // stream.
    if (endOfStream)
        m_streamEnded = true;
}
