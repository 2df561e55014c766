/*
 * Turns blocks of float samples into MP3 bytes through a LAME context that is replaced for each
 * new stream. The state drives it: 0 is not initialised, 1 encoding, 2 end requested, 3 flushing,
 * 4 ended. Another thread asks for an end through setState, and encode carries it out, then opens
 * a fresh context on the following call. Samples pass through a ring buffer, so a block that
 * arrives with an end request is kept for the next stream. The private helpers expect m_mutex to
 * be held already and must not lock it again.
 */
#include "encoders/MP3Encoder.h"

#include "foundation/FiniteSamples.h"

#include <lame/lame.h>

#include <QDebug>

MP3Encoder::MP3Encoder(QObject *parent)
    : QObject(parent)
    , m_supportedBitRates { 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256,
        320 }
    , m_supportedSampleRates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 }
    , m_sampleBuffer(new float[kSampleBufferSize]())
{
    // Sized in bytes: 384000 floats of 4 bytes make 1536000, exactly what m_sampleBuffer holds, so
    // draining a full ring still fits.
    m_ringBuffer.init(kSampleBufferSize * 4);
}

MP3Encoder::~MP3Encoder()
{
    qDebug() << "MP3Encoder destructor";
    {
        QMutexLocker locker(&m_mutex);
        // A failed lame_init_params leaves a context behind while the state is 0, hence the test
        // of both.
        if (m_state != 0 || m_lame) {
            closeLame();
            m_state = 0;
        }
    }
    m_ringBuffer.destroy();
}

// Can be called repeatedly, since the pointer is cleared. The state is left to the caller.
void MP3Encoder::closeLame()
{
    if (m_lame)
        lame_close(m_lame);
    m_lame = nullptr;
}

MP3Encoder::ErrorCode MP3Encoder::init()
{
    QMutexLocker locker(&m_mutex);
    m_endAfterRestart = false;
    // A second init replaces the running context instead of leaking it.
    closeLame();
    // privateInit raises this to 1 only on success, so after a failure the encoder counts as not
    // initialised.
    m_state = 0;
    return privateInit();
}

MP3Encoder::ErrorCode MP3Encoder::reInit()
{
    QMutexLocker locker(&m_mutex);
    // A failed reInit leaves state 0, so a further reInit is refused here and only init can
    // recover.
    if (m_state == 0) {
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);
        return NotInitialized;
    }
    m_endAfterRestart = false;
    closeLame();
    m_state = 0;
    return privateInit();
}

// Drops whatever LAME still buffers; the way to get those last frames out is state 2 followed by a
// call to encode.
MP3Encoder::ErrorCode MP3Encoder::close()
{
    QMutexLocker locker(&m_mutex);
    m_endAfterRestart = false;
    closeLame();
    m_state = 0;
    return NoError;
}

// Returns from the enclosing method, so the argument has to suit its return type: an error code,
// or 0 where bytes are counted. Use it with m_mutex held.
#define MP3_REQUIRE_INIT(result)                                                                   \
    if (m_state == 0) {                                                                            \
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);      \
        return result;                                                                             \
    }

// Asks LAME instead of config, because config may have changed since the context was set up. On
// failure the argument stays untouched.
MP3Encoder::ErrorCode MP3Encoder::getOutputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    MP3_REQUIRE_INIT(NotInitialized)
    rate = lame_get_out_samplerate(m_lame);
    return NoError;
}

MP3Encoder::ErrorCode MP3Encoder::getInputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    MP3_REQUIRE_INIT(NotInitialized)
    rate = lame_get_in_samplerate(m_lame);
    return NoError;
}

MP3Encoder::ErrorCode MP3Encoder::getBitRate(int &kbps)
{
    QMutexLocker locker(&m_mutex);
    MP3_REQUIRE_INIT(NotInitialized)
    kbps = lame_get_brate(m_lame);
    return NoError;
}

MP3Encoder::ErrorCode MP3Encoder::getChannelCount(int &count)
{
    QMutexLocker locker(&m_mutex);
    MP3_REQUIRE_INIT(NotInitialized)
    count = lame_get_num_channels(m_lame);
    return NoError;
}

MP3Encoder::Applied MP3Encoder::applied()
{
    QMutexLocker locker(&m_mutex);
    Applied a;
    if (m_state == 0 || !m_lame)
        return a;
    // With lowpassFreq at 0 this is the cutoff LAME chose by itself.
    a.lowpassHz = lame_get_lowpassfreq(m_lame);
    a.highpassHz = lame_get_highpassfreq(m_lame);
    a.mode = int(lame_get_mode(m_lame));
    a.vbrMode = int(lame_get_VBR(m_lame));
    a.bitRate = lame_get_brate(m_lame);
    a.abrMeanBitRate = lame_get_VBR_mean_bitrate_kbps(m_lame);
    return a;
}

int MP3Encoder::getState()
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

void MP3Encoder::setState(int state)
{
    QMutexLocker locker(&m_mutex);
    // The ended stream takes nothing more: the request is for the next one.
    if (m_state == 4 && state == 2) {
        // Replacing 4 by 2 would make the next encode flush the finished context again instead of
        // opening a new one.
        m_endAfterRestart = true;
        return;
    }
    m_state = state;
}

MP3Encoder::ErrorCode MP3Encoder::privateInit()
{
    // A context left by an earlier failed attempt is never reused.
    closeLame();
    m_lame = lame_init();
    if (!m_lame) {
        setLastError(ORVIX_METHOD + "Init failed with error: -1", InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    const Config &c = config;
    lame_set_num_channels(m_lame, c.channelCount);
    lame_set_in_samplerate(m_lame, c.inputSampleRate);
    lame_set_out_samplerate(m_lame, c.outputSampleRate);
    lame_set_brate(m_lame, c.bitRate);
    lame_set_quality(m_lame, c.quality);
    lame_set_VBR_q(m_lame, c.vbrQuality);
    lame_set_VBR_min_bitrate_kbps(m_lame, c.vbrMinBitRate);
    // The one bitRate setting serves both as the constant rate and as the ABR mean; the mode
    // chosen below decides which counts.
    lame_set_VBR_mean_bitrate_kbps(m_lame, c.bitRate);
    lame_set_VBR_max_bitrate_kbps(m_lame, c.vbrMaxBitRate);
    lame_set_VBR_hard_min(m_lame, c.vbrForceMinBitRate);
    // A negative mode leaves the choice to LAME.
    if (c.stereoMode >= 0)
        lame_set_mode(m_lame, MPEG_mode(c.stereoMode));
    switch (c.bitRateMode) {
    case CBR:
        lame_set_VBR(m_lame, vbr_off);
        break;
    case VBR:
        lame_set_VBR(m_lame, vbr_mtrh);
        break;
    case ABR:
        lame_set_VBR(m_lame, vbr_abr);
        break;
    default:
        break;
    }
    // Filter settings are in kHz and LAME takes Hz: 16.5 becomes 16500. Zero keeps LAME's own
    // choice.
    if (c.lowpassFreq > 0)
        lame_set_lowpassfreq(m_lame, int(c.lowpassFreq * 1000.0f));
    if (c.lowpassWidth > 0)
        lame_set_lowpasswidth(m_lame, int(c.lowpassWidth * 1000.0f));
    if (c.highpassFreq > 0)
        lame_set_highpassfreq(m_lame, int(c.highpassFreq * 1000.0f));
    if (c.highpassWidth > 0)
        lame_set_highpasswidth(m_lame, int(c.highpassWidth * 1000.0f));

    // Has to follow all the setters, as it derives the working parameters from them.
    const int result = lame_init_params(m_lame);
    if (result < 0) {
        setLastError(ORVIX_METHOD + "Init failed with error: " + QString::number(result),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    m_state = 1;
    return NoError;
}

// Returns the number of MP3 bytes placed in out. 0 can mean a refused block or simply that LAME is
// still collecting samples; negative values are errors.
int MP3Encoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    QMutexLocker locker(&m_mutex);
    MP3_REQUIRE_INIT(0)
    if (frameCount == 0 || encBufSize == 0) {
        setLastError(
            ORVIX_METHOD + "frameCount == 0 || encBufSize == 0", InvalidArguments, LOG_CRITICAL);
        return 0;
    }
    if (frameCount < 0 || encBufSize < 0 || !samples || !out) {
        setLastError(ORVIX_METHOD + "Invalid block", InvalidArguments, LOG_CRITICAL);
        return 0;
    }
    // Computed in 64 bits and compared before the cast: 300000000 stereo frames would be
    // 2400000000 bytes, too many for an int.
    const qint64 bytes = qint64(frameCount) * config.channelCount * 4;
    const int written
        = bytes > m_ringBuffer.size() ? -1 : m_ringBuffer.write(samples, int(bytes), 1);
    if (written != 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Writing to ring buffer failed with error: %1").arg(written),
            RingBufferWriteFailed, LOG_WARNING);
        return 0;
    }

    bool endNow = false;
    if (m_state == 4) {
        // Taken over before the restart, so the request ends the stream begun here, after this
        // call's audio has been encoded into it.
        endNow = m_endAfterRestart;
        m_endAfterRestart = false;
        closeLame();
        m_state = 0;
        privateInit();
        if (!m_lame)
            return -1;
    } else if (m_state == 2) {
        // This call only flushes. Its block stays in the ring and is encoded at the start of the
        // next stream.
        m_state = 3;
        const int result = flush(out, encBufSize);
        m_state = 4;
        return result;
    }

    // Can hold more than this call's block: after an end, two stereo blocks of 2048 frames give
    // 32768 bytes, thus 4096 frames.
    const int drained = m_ringBuffer.readAll(m_sampleBuffer.get());
    const int channels = config.channelCount > 0 ? config.channelCount : 1;
    const int frames = drained > 0 ? drained / channels / 4 : 0;
    // LAME asserts (and takes the program down) on a sample that is not a
    // number, and on finite ones of a million.
    FiniteSamples::sanitizeForCodec(m_sampleBuffer.get(), size_t(frames) * size_t(channels));
    auto *mp3 = reinterpret_cast<unsigned char *>(out);
    // These LAME calls expect samples scaled to the range -1 to 1. The non-interleaved one wants a
    // left and a right pointer, so mono passes the same buffer twice.
    const int encoded = channels == 2 ? lame_encode_buffer_interleaved_ieee_float(
                            m_lame, m_sampleBuffer.get(), frames, mp3, encBufSize)
                                      : lame_encode_buffer_ieee_float(m_lame, m_sampleBuffer.get(),
                                          m_sampleBuffer.get(), frames, mp3, encBufSize);
    if (!endNow || encoded < 0)
        return encoded;
    // LAME reads a size of 0 as no limit: without the room for its last
    // frames the end is served by the next call, as a plain request would be.
    if (encBufSize - encoded < kFlushRoom) {
        // For example, 8000 bytes of space with 1000 used leaves 7000, below 7200, so the flush
        // waits for the next call.
        m_state = 2;
        return encoded;
    }
    m_state = 3;
    const int flushed = flush(out + encoded, encBufSize - encoded);
    m_state = 4;
    // If the flush fails, the bytes encoded before it are still valid output and are reported
    // alone.
    return flushed < 0 ? encoded : encoded + flushed;
}

// Leaves the context open, so the getters keep answering in state 4 until the next encode replaces
// it. The callers set the states around it.
int MP3Encoder::flush(char *out, int size)
{
    MP3_REQUIRE_INIT(0)
    return lame_encode_flush(m_lame, reinterpret_cast<unsigned char *>(out), size);
}
