/*
 * Turns float PCM blocks into an AAC byte stream through the fdk-aac library. encode() resamples a
 * block if needed, puts it in the ring buffer and then encodes as many whole library frames as the
 * buffer holds, so input blocks need not match the frame length. m_state steers it: 0 closed, 1
 * running, 2 end requested, 3 flushing, 4 ended. A valid block that arrives in state 4 reopens the
 * encoder with the current config. The private methods expect the caller to hold m_mutex, which is
 * not recursive.
 */
#include "encoders/AACEncoder.h"

#include "encoders/EncodedOutput.h"
#include "foundation/FiniteSamples.h"

#include <QDebug>

#include <cmath>

// The work block is sized for the largest frame and channel count that privateInit() lets through:
// 2048 * 8 = 16384 samples of four bytes.
AACEncoder::AACEncoder(QObject *parent)
    : QObject(parent)
    , m_supportedBitRates { 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256,
        320, 384, 448, 512 }
    , m_supportedSampleRates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000,
        88200, 96000 }
    , m_workBlock(new qint32[size_t(kMaxFrameLength) * kMaxChannels]())
{
    m_ringBuffer.init(kRingBufferSize);
}

AACEncoder::~AACEncoder()
{
    qDebug() << "AACEncoder destructor";
    {
        QMutexLocker locker(&m_mutex);
        if (m_state != 0)
            privateClose();
        // A failed init can leave an open handle while the state is 0, which privateClose() would
        // refuse to touch.
        if (m_encoder && FdkAac::api().close)
            FdkAac::api().close(&m_encoder);
        m_encoder = nullptr;
    }
    m_ringBuffer.destroy();
}

// Returns from the calling method when the encoder is closed. It reads m_state, so the mutex must
// already be held; it is a complete if block and needs no semicolon.
#define AAC_REQUIRE_INIT(result)                                                                   \
    if (m_state == 0) {                                                                            \
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);      \
        return result;                                                                             \
    }

// A named profile fixes both values whatever the bit rate; the VBR level is used only in VBR mode.
// The automatic choice goes by kbit/s: 40 gives 29 and 1, 48 and 64 give 5 and 2, 96 and 128 give
// 2 and 4.
void AACEncoder::objectTypeFor(int profile, int bitRate, int &objectType, int &vbrLevel)
{
    switch (profile) {
    case AAC_LC:
        objectType = 2;
        vbrLevel = 4;
        return;
    case HE_AAC:
        objectType = 5;
        vbrLevel = 2;
        return;
    case HE_AAC_V2:
        objectType = 29;
        vbrLevel = 1;
        return;
    default:
        // Automatic, and any value the dialog does not offer.
        if (bitRate < 48) {
            objectType = 29;
            vbrLevel = 1;
        } else if (bitRate < 96) {
            objectType = 5;
            vbrLevel = 2;
        } else {
            objectType = 2;
            vbrLevel = 4;
        }
        return;
    }
}

// Clamps to -1..1 first, because a louder sample would not fit the integer. The product is formed
// in double: a float cannot hold 2147483647 and would round it up to 2147483648, one past the
// range. So 1.0 gives 2147483647, -1.0 gives -2147483647 and 0.5 gives 1073741824.
qint32 AACEncoder::toLibrarySample(float sample)
{
    double x = FiniteSamples::forCodec(sample);
    if (x > 1.0)
        x = 1.0;
    else if (x < -1.0)
        x = -1.0;
    return qint32(std::round(x * 2147483647.0));
}

// May be called on a running encoder, which is closed first. An end request still held for the
// next stream is dropped.
AACEncoder::ErrorCode AACEncoder::init()
{
    QMutexLocker locker(&m_mutex);
    m_endAfterRestart = false;
    if (m_state != 0)
        privateClose();
    return privateInit();
}

// Unlike init() it refuses a closed encoder. If reopening fails the state stays 0, so encode()
// returns 0 until init() succeeds.
AACEncoder::ErrorCode AACEncoder::reInit()
{
    QMutexLocker locker(&m_mutex);
    AAC_REQUIRE_INIT(NotInitialized)
    m_endAfterRestart = false;
    privateClose();
    return privateInit();
}

AACEncoder::ErrorCode AACEncoder::close()
{
    QMutexLocker locker(&m_mutex);
    m_endAfterRestart = false;
    return privateClose();
}

AACEncoder::ErrorCode AACEncoder::getOutputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    AAC_REQUIRE_INIT(NotInitialized)
    rate = int(FdkAac::api().getParam(m_encoder, FdkAac::Samplerate));
    return NoError;
}

AACEncoder::ErrorCode AACEncoder::getInputSampleRate(int &rate)
{
    QMutexLocker locker(&m_mutex);
    rate = config.inputSampleRate;
    return NoError;
}

AACEncoder::ErrorCode AACEncoder::getBitRate(int &kbps)
{
    QMutexLocker locker(&m_mutex);
    AAC_REQUIRE_INIT(NotInitialized)
    kbps = int(FdkAac::api().getParam(m_encoder, FdkAac::Bitrate) / 1000);
    return NoError;
}

AACEncoder::ErrorCode AACEncoder::getChannelCount(int &count)
{
    QMutexLocker locker(&m_mutex);
    count = m_encoder ? int(FdkAac::api().getParam(m_encoder, FdkAac::ChannelMode)) : 0;
    return NoError;
}

int AACEncoder::getState()
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

// Only marks an end request; the next encode() call with a valid block acts on it, on the encoding
// thread.
void AACEncoder::setState(int state)
{
    QMutexLocker locker(&m_mutex);
    // The ended stream takes nothing more: the request is for the next one.
    if (m_state == 4 && state == 2) {
        m_endAfterRestart = true;
        return;
    }
    m_state = state;
}

int AACEncoder::encoderDelay()
{
    QMutexLocker locker(&m_mutex);
    return m_state == 0 ? 0 : int(m_info.nDelay);
}

// Opens and configures the library from config and moves to state 1 as the last step. Expects
// state 0 on entry, and a failure returns with it still 0; the handle may stay open then and is
// closed by the next attempt or by the destructor.
AACEncoder::ErrorCode AACEncoder::privateInit()
{
    const FdkAac::Api &lib = FdkAac::api();
    const Config &c = config;
    int objectType = 2;
    int vbrLevel = 4;
    objectTypeFor(c.profile, c.bitRate, objectType, vbrLevel);
    m_resampling = c.inputSampleRate != c.outputSampleRate;

    if (c.channelCount < 1 || c.channelCount > kMaxChannels) {
        setLastError(ORVIX_METHOD + "Init failed with error: 0x23", InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    if (m_encoder)
        lib.close(&m_encoder);
    m_encoder = nullptr;
    int result = lib.open(&m_encoder, 0, unsigned(c.channelCount));
    if (result != FdkAac::Ok || !m_encoder) {
        m_encoder = nullptr;
        setLastError(ORVIX_METHOD + "Init failed with error: 0x" + QString::number(result, 16),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    lib.setParam(m_encoder, FdkAac::Aot, unsigned(objectType));
    lib.setParam(m_encoder, FdkAac::Samplerate, unsigned(c.outputSampleRate));
    lib.setParam(m_encoder, FdkAac::ChannelMode, unsigned(c.channelCount));
    lib.setParam(m_encoder, FdkAac::ChannelOrder, 1);
    // config holds kbit/s, the library takes bit/s: 128 becomes 128000.
    lib.setParam(m_encoder, FdkAac::Bitrate, unsigned(c.bitRate * 1000));
    lib.setParam(m_encoder, FdkAac::Transmux, 2);
    lib.setParam(m_encoder, FdkAac::Afterburner, c.afterburner ? 1 : 0);
    if (c.manualBandwidthEnabled) {
        lib.setParam(m_encoder, FdkAac::Bandwidth, unsigned(c.manualBandwidth));
        qDebug().noquote() << QStringLiteral("Setting AAC bandwidth to %1").arg(c.manualBandwidth);
    } else {
        qDebug().noquote() << "Setting AAC bandwidth to auto";
    }
    if (c.bitRateMode == VBR)
        lib.setParam(m_encoder, FdkAac::BitrateMode, unsigned(vbrLevel));

    // A call without buffers makes the library apply the parameters set above; the frame length
    // and delay read next are valid only after it.
    result = lib.encode(m_encoder, nullptr, nullptr, nullptr, nullptr);
    if (result != FdkAac::Ok) {
        setLastError(ORVIX_METHOD + "Init failed with error: 0x" + QString::number(result, 16),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    m_info = {};
    lib.info(m_encoder, &m_info);
    // Keeps a library frame within m_workBlock and rules out 0, with which the loop in encode()
    // would not end.
    if (m_info.frameLength == 0 || m_info.frameLength > unsigned(kMaxFrameLength)) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Init failed with error: frame length %1").arg(m_info.frameLength),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    // Bytes of float input for one library frame: 2 channels * 1024 * 4 = 8192.
    m_inputBlockSize = c.channelCount * int(m_info.frameLength) * 4;

    if (m_resampling) {
        QString errorText;
        if (!m_converter.create(c.inputSampleRate, c.outputSampleRate, c.channelCount, errorText)) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Error while initializing sample rate converter: %1")
                          .arg(errorText),
                InitFailed, LOG_CRITICAL);
            return InitFailed;
        }
        qInfo().noquote() << QStringLiteral("AAC: Converting input sample rate from %1 to %2")
                                 .arg(c.inputSampleRate)
                                 .arg(c.outputSampleRate);
    }
    m_state = 1;
    return NoError;
}

AACEncoder::ErrorCode AACEncoder::privateClose()
{
    AAC_REQUIRE_INIT(NotInitialized)
    if (m_encoder)
        FdkAac::api().close(&m_encoder);
    m_encoder = nullptr;
    if (m_resampling)
        m_converter.release();
    m_state = 0;
    return NoError;
}

// Returns the bytes placed in out, which is 0 on bad input or while less than a frame is buffered.
// Output beyond encBufSize waits in m_spill and leads the next call's result.
int AACEncoder::encode(float *samples, char *out, int frameCount, int encBufSize)
{
    QMutexLocker locker(&m_mutex);
    AAC_REQUIRE_INIT(0)
    if (frameCount == 0 || encBufSize == 0) {
        setLastError(
            ORVIX_METHOD + "frameCount == 0 || encBufSize == 0", EncodeFailed, LOG_CRITICAL);
        return 0;
    }
    if (frameCount < 0 || encBufSize < 0 || !samples || !out) {
        setLastError(ORVIX_METHOD + "Invalid block", EncodeFailed, LOG_CRITICAL);
        return 0;
    }
    const float *input = samples;
    qint64 frames = frameCount;
    // The converter changes the number of frames, so the byte count below uses its result: 480
    // frames going from 48000 to 24000 come out as roughly 240.
    if (m_resampling && m_converter.isCreated()) {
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
    const qint64 bytes = frames * config.channelCount * 4;
    // The size check comes first because the count is 64-bit and the cast to int could cut it.
    // With two channels the ring holds 1536000 / 8 = 192000 frames.
    const int written = bytes > m_ringBuffer.size() ? -1 : m_ringBuffer.write(input, int(bytes), 0);
    if (written != 0) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("Writing to ring buffer failed with error: %1").arg(written),
            RingBufferWriteFailed, LOG_WARNING);
        return 0;
    }

    EncodedOutput output(out, encBufSize, m_spill);
    bool endNow = false;
    // The block is already in the ring, so the restart, which releases the converter, does not
    // lose it. A held end request is taken and cleared here and carried out after the block is
    // encoded.
    if (m_state == 4) {
        endNow = m_endAfterRestart;
        m_endAfterRestart = false;
        privateClose();
        privateInit();
        // Bytes carried over from an earlier call are still returned when the restart fails.
        if (m_state == 0)
            return output.length();
    } else if (m_state == 2) {
        // The block just written is not encoded into the ending stream: it stays in the ring and
        // goes into the next one, after the restart in state 4.
        m_state = 3;
        flush(output);
        m_state = 4;
        return output.length();
    }

    const FdkAac::Api &lib = FdkAac::api();
    const int samplesPerBlock = config.channelCount * int(m_info.frameLength);
    // With 8192-byte frames and 20000 bytes buffered, two frames are encoded and 3616 bytes wait
    // for the next call.
    while (m_ringBuffer.filled() >= m_inputBlockSize) {
        m_ringBuffer.read(m_workBlock.get(), m_inputBlockSize, 1);
        auto *asFloat = reinterpret_cast<float *>(m_workBlock.get());
        for (int i = 0; i < samplesPerBlock; ++i)
            m_workBlock[i] = toLibrarySample(asFloat[i]);

        void *inBuffer = m_workBlock.get();
        int inId = FdkAac::InAudioData;
        int inSize = m_inputBlockSize;
        int inElSize = 4;
        FdkAac::BufDesc inDesc { 1, &inBuffer, &inId, &inSize, &inElSize };

        char area[8192];
        void *outBuffer = area;
        int outId = FdkAac::OutBitstreamData;
        int outSize = int(sizeof(area));
        int outElSize = 1;
        FdkAac::BufDesc outDesc { 1, &outBuffer, &outId, &outSize, &outElSize };

        FdkAac::InArgs inArgs { samplesPerBlock, 0 };
        FdkAac::OutArgs outArgs {};
        const int result = lib.encode(m_encoder, &inDesc, &outDesc, &inArgs, &outArgs);
        // An error is recorded and the loop goes on with the next frame.
        if (result != FdkAac::Ok) {
            setLastError(
                ORVIX_METHOD + QStringLiteral("Encoding failed with error: %1").arg(result),
                EncodeFailed, LOG_CRITICAL);
        }
        if (outArgs.numOutBytes > outSize) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Encoding failed: the library reported %1 bytes for %2")
                          .arg(outArgs.numOutBytes)
                          .arg(outSize),
                EncodeFailed, LOG_CRITICAL);
        } else if (outArgs.numOutBytes > 0) {
            output.append(area, outArgs.numOutBytes);
        }
    }
    // Ends the stream that this same call began, for the request that came while the previous one
    // had already ended.
    if (endNow) {
        m_state = 3;
        flush(output);
        m_state = 4;
    }
    return output.length();
}

// Drains what the library still holds and appends it to out. The caller sets the states around it
// and goes to state 4 even when this fails.
void AACEncoder::flush(EncodedOutput &out)
{
    if (m_state == 0) {
        setLastError(ORVIX_METHOD + "Encoder not initialized", NotInitialized, LOG_CRITICAL);
        return;
    }
    const FdkAac::Api &lib = FdkAac::api();
    char area[8192];
    // The library ends with EOF; the bound only guards against one that never does.
    constexpr int kMaxRounds = 1000;
    for (int round = 0; round < kMaxRounds; ++round) {
        void *inBuffer = nullptr;
        int inId = FdkAac::InAudioData;
        int inSize = 0;
        int inElSize = 4;
        FdkAac::BufDesc inDesc { 1, &inBuffer, &inId, &inSize, &inElSize };
        void *outBuffer = area;
        int outId = FdkAac::OutBitstreamData;
        int outSize = int(sizeof(area));
        int outElSize = 1;
        FdkAac::BufDesc outDesc { 1, &outBuffer, &outId, &outSize, &outElSize };
        // A count of -1 tells the library that the input has ended; further calls then hand out
        // its delayed data until EOF.
        FdkAac::InArgs inArgs { -1, 0 };
        FdkAac::OutArgs outArgs {};
        const int result = lib.encode(m_encoder, &inDesc, &outDesc, &inArgs, &outArgs);
        if (result == FdkAac::EncodeEof)
            return;
        if (result != FdkAac::Ok) {
            setLastError(ORVIX_METHOD + QStringLiteral("Flushing failed: %1").arg(result, 0, 16),
                FlushFailed, LOG_CRITICAL);
            return;
        }
        if (outArgs.numOutBytes > outSize) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Flushing failed: the library reported %1 bytes for %2")
                          .arg(outArgs.numOutBytes)
                          .arg(outSize),
                FlushFailed, LOG_CRITICAL);
            return;
        }
        if (outArgs.numOutBytes > 0)
            out.append(area, outArgs.numOutBytes);
    }
    setLastError(ORVIX_METHOD
            + QStringLiteral("Flushing failed: no end of stream after %1 calls").arg(kMaxRounds),
        FlushFailed, LOG_CRITICAL);
}
