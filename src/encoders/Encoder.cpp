/*
 * Puts one interface over six codec encoders, of which an Encoder owns at most one. Calls find the
 * codec by testing which pointer is set, and a codec's result code, 0 for success, is turned into
 * an ErrorCode through fail(). The order is: construct, fill the config through the setters,
 * init(), then feed encodeSlot(), which encodes a PCM block and emits the bytes with the codec's
 * state. m_isCreated and m_isInitialized guard those steps, and since init() demands the first, an
 * initialized encoder also has a codec.
 */
#include "encoders/Encoder.h"

#include "encoders/AACEncoder.h"
#include "encoders/FLACEncoder.h"
#include "encoders/MP3Encoder.h"
#include "encoders/OPUSEncoder.h"
#include "encoders/VorbisEncoder.h"
#include "encoders/WAVEncoder.h"

#include <QDebug>

namespace {

QString failedWith(int result)
{
    return QStringLiteral("Function failed with error: ") + QString::number(result);
}

} // namespace

// Creates the codec encoder but does not open a stream; that is left to init(). AAC depends on a
// library loaded at run time: when it is absent the pointer stays null, m_isCreated is false, and
// init() and the setters return EncoderNotCreated.
Encoder::Encoder(Codec codec)
    : QObject(nullptr)
    , m_codec(codec)
{
    switch (codec) {
    case MP3:
        m_mp3Encoder = new MP3Encoder(this);
        break;
    case AAC:
        loadFdkAacLibrary();
        if (FdkAac::api().loaded)
            m_aacEncoder = new AACEncoder(this);
        break;
    case VORBIS:
        m_vorbisEncoder = new VorbisEncoder(this);
        break;
    case OPUS:
        m_opusEncoder = new OPUSEncoder(this);
        break;
    case FLAC:
        m_flacEncoder = new FLACEncoder(this);
        break;
    case WAV:
        m_wavEncoder = new WAVEncoder(this);
        break;
    default:
        break;
    }
    m_isCreated = m_mp3Encoder || m_aacEncoder || m_vorbisEncoder || m_opusEncoder || m_flacEncoder
        || m_wavEncoder;
    m_encBuf.reset(new char[size_t(m_encBufSize)]);
    qDebug() << "Encoder constructor called";
}

Encoder::~Encoder()
{
    // Deleted here, before the QObject base would, so that each codec releases
    // its library state while the facade is still whole.
    delete m_mp3Encoder;
    delete m_aacEncoder;
    delete m_vorbisEncoder;
    delete m_opusEncoder;
    delete m_flacEncoder;
    delete m_wavEncoder;
}

Encoder::ErrorCode Encoder::fail(const QString &method, ErrorCode code, const QString &text)
{
    setLastError(method + text, code, LOG_CRITICAL);
    return code;
}

// result is written only on failure, so the caller's variable may be uninitialized until then.
bool Encoder::requireCreated(const QString &method, ErrorCode &result)
{
    if (m_isCreated)
        return true;
    result = fail(method, EncoderNotCreated, QStringLiteral("Encoder was not created"));
    return false;
}

// Creation is checked before the codec kind: an AAC encoder without its library has the right kind
// but a null pointer. After true, the pointer for that codec may be used.
bool Encoder::requireCodec(const QString &method, Codec codec, ErrorCode &result)
{
    if (!requireCreated(method, result))
        return false;
    if (m_codec == codec)
        return true;
    result = fail(method, WrongCodec, QStringLiteral("Calling function with wrong codec"));
    return false;
}

// Leaves the calling method with the error code, so it fits only methods that return ErrorCode.
// The do-while makes it one statement, also under an if without braces.
#define REQUIRE_CREATED()                                                                          \
    do {                                                                                           \
        ErrorCode _r;                                                                              \
        if (!requireCreated(ORVIX_METHOD, _r))                                                     \
            return _r;                                                                             \
    } while (0)

#define REQUIRE_INITIALIZED()                                                                      \
    do {                                                                                           \
        if (!m_isInitialized)                                                                      \
            return fail(                                                                           \
                ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is unitialized"));    \
    } while (0)

#define REQUIRE_CODEC(kind)                                                                        \
    do {                                                                                           \
        ErrorCode _r;                                                                              \
        if (!requireCodec(ORVIX_METHOD, kind, _r))                                                 \
            return _r;                                                                             \
    } while (0)

// Calls the same operation on whichever codec encoder exists.
// As ON_CODEC, for operations the Opus encoder answers through getSampleRate.
#define ON_CODEC_RATE(call, sampleRate)                                                            \
    (m_opusEncoder            ? int(m_opusEncoder->getSampleRate(sampleRate))                      \
            : m_mp3Encoder    ? int(m_mp3Encoder->call)                                            \
            : m_aacEncoder    ? int(m_aacEncoder->call)                                            \
            : m_vorbisEncoder ? int(m_vorbisEncoder->call)                                         \
            : m_flacEncoder   ? int(m_flacEncoder->call)                                           \
                              : int(m_wavEncoder->call))

// The codecs have separate result types, so each branch is cast to int to give the expression one
// type; just the branch of the existing codec is evaluated. The last branch takes WAV for granted,
// so the caller must have checked m_isCreated or m_isInitialized first, or a null pointer is used.
#define ON_CODEC(call)                                                                             \
    (m_mp3Encoder             ? int(m_mp3Encoder->call)                                            \
            : m_aacEncoder    ? int(m_aacEncoder->call)                                            \
            : m_vorbisEncoder ? int(m_vorbisEncoder->call)                                         \
            : m_opusEncoder   ? int(m_opusEncoder->call)                                           \
            : m_flacEncoder   ? int(m_flacEncoder->call)                                           \
                              : int(m_wavEncoder->call))

// Read from the codec's config rather than kept here, so that the block check in encodeSlot()
// agrees with what the codec will read. Without a codec it is 0.
int Encoder::configuredChannels() const
{
    if (m_mp3Encoder)
        return m_mp3Encoder->config.channelCount;
    if (m_aacEncoder)
        return m_aacEncoder->config.channelCount;
    if (m_vorbisEncoder)
        return m_vorbisEncoder->config.channelCount;
    if (m_opusEncoder)
        return m_opusEncoder->config.channelCount;
    if (m_flacEncoder)
        return m_flacEncoder->config.channelCount;
    if (m_wavEncoder)
        return m_wavEncoder->config.channelCount;
    return 0;
}

// Opens the codec with the config as set so far. The codec's own error number goes into the text,
// for example "Function failed with error: 3" for AAC's InitFailed, while the caller gets
// FunctionFailed.
Encoder::ErrorCode Encoder::init()
{
    REQUIRE_CREATED();
    const int result = ON_CODEC(init());
    if (result != 0)
        return fail(ORVIX_METHOD, FunctionFailed, failedWith(result));
    m_isInitialized = true;
    return NoError;
}

Encoder::ErrorCode Encoder::reInit()
{
    REQUIRE_INITIALIZED();
    // Cleared first: if the codec cannot reopen, encodeSlot() refuses blocks until init()
    // succeeds.
    m_isInitialized = false;
    const int result = ON_CODEC(reInit());
    if (result != 0)
        return fail(ORVIX_METHOD, ReInitFailed, failedWith(result));
    m_isInitialized = true;
    return NoError;
}

Encoder::ErrorCode Encoder::close()
{
    if (!m_isInitialized)
        return fail(
            ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is uninitialized"));
    // The flag falls only after the codec has closed; on an error the encoder still counts as
    // initialized.
    const int result = ON_CODEC(close());
    if (result != 0)
        return fail(ORVIX_METHOD, CloseFailed, failedWith(result));
    m_isInitialized = false;
    return NoError;
}

// Asks for the end of the stream and returns; no bytes come from here. The AAC encoder, for
// example, acts on state 2 in its next encode() call, so another block must follow for the tail to
// be emitted. FLAC takes 3 where the others take 2. Opus and WAV are left alone and the call still
// succeeds; Opus has opusEndStream().
Encoder::ErrorCode Encoder::flush()
{
    REQUIRE_CREATED();
    REQUIRE_INITIALIZED();
    if (m_mp3Encoder)
        m_mp3Encoder->setState(2);
    else if (m_aacEncoder)
        m_aacEncoder->setState(2);
    else if (m_vorbisEncoder)
        m_vorbisEncoder->setState(2);
    else if (m_flacEncoder)
        m_flacEncoder->setState(3);
    return NoError;
}

// Begins a new stream by the means each codec has: reInit() for MP3, AAC and Opus, a call of their
// own for Vorbis and FLAC. WAV is left alone and reports success. m_currentSong stays as it was,
// so setNewSong() with the same title is still skipped afterwards.
Encoder::ErrorCode Encoder::resetStream()
{
    REQUIRE_CREATED();
    int result = 0;
    if (m_mp3Encoder)
        result = m_mp3Encoder->reInit();
    else if (m_aacEncoder)
        result = m_aacEncoder->reInit();
    else if (m_vorbisEncoder)
        result = m_vorbisEncoder->startNewStream();
    else if (m_opusEncoder)
        result = m_opusEncoder->reInit();
    else if (m_flacEncoder)
        result = m_flacEncoder->restartStream();
    if (result != 0) {
        const QString method = ORVIX_METHOD;
        // getCodecName() may record an error itself; it runs while the text is built, so the error
        // stored last is this one.
        return fail(method, FunctionFailed,
            QStringLiteral("Failed to reset %1 stream").arg(getCodecName()));
    }
    return NoError;
}

Encoder::ErrorCode Encoder::opusEndStream()
{
    REQUIRE_CODEC(OPUS);
    m_opusEncoder->setState(6);
    return NoError;
}

Encoder::ErrorCode Encoder::opusStartNewStream()
{
    REQUIRE_CODEC(OPUS);
    m_opusEncoder->setState(6);
    return NoError;
}

// An uninitialized encoder records an error and gives an empty string, although the codec is known
// from construction.
QString Encoder::getCodecName()
{
    if (!m_isInitialized) {
        fail(ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is unitialized"));
        return {};
    }
    switch (m_codec) {
    case MP3:
        return QStringLiteral("MP3");
    case AAC:
        return QStringLiteral("AAC");
    case VORBIS:
        return QStringLiteral("VORBIS");
    case OPUS:
        return QStringLiteral("OPUS");
    case FLAC:
        return QStringLiteral("FLAC");
    case WAV:
        return QStringLiteral("WAV");
    }
    return {};
}

// Encodes one block of 32-bit float PCM and emits the result. The channelCount argument is ignored
// in favour of the configured count. A block of the wrong size is refused with an error and
// nothing is emitted.
void Encoder::encodeSlot(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    Q_UNUSED(channelCount)
    if (!m_isInitialized) {
        fail(ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is unitialized"));
        return;
    }
    // The codec reads frameCount frames of the configured channel count: a block
    // of any other size would be read past its end or half-read.
    const qint64 expected = qint64(frameCount) * configuredChannels() * 4;
    // Stereo with 1024 frames must be exactly 1024 * 2 * 4 = 8192 bytes. The product is 64-bit, so
    // a huge frame count cannot wrap round to a matching size.
    if (frameCount < 0 || pcmBuf.size() != expected) {
        fail(ORVIX_METHOD, InvalidBlock,
            QStringLiteral("Block of %1 bytes does not hold %2 frames of %3 channels")
                .arg(pcmBuf.size())
                .arg(frameCount)
                .arg(configuredChannels()));
        return;
    }
    // An empty block passes the check with 0 frames and still reaches the codec, with a real float
    // to point at. What it means is up to the codec: the AAC encoder records an error and returns
    // 0.
    static float emptyBlock[1] = { 0.0f };
    auto *data = pcmBuf.isEmpty()
        ? emptyBlock
        : reinterpret_cast<float *>(const_cast<char *>(pcmBuf.constData()));
    const int n = ON_CODEC(encode(data, m_encBuf.get(), frameCount, m_encBufSize));
    if (n < 0)
        return;
    // Read after encoding, because the call itself can change it: AAC goes from 2 to 4 when it
    // flushes.
    const int state = ON_CODEC(getState());
    std::atomic<int> *latest = m_mp3Encoder ? &m_mp3State
        : m_aacEncoder                      ? &m_aacState
        : m_vorbisEncoder                   ? &m_vorbisState
        : m_opusEncoder                     ? &m_opusState
        : m_flacEncoder                     ? &m_flacState
                                            : &m_wavState;
    // Stored before the return for empty output, so the latest state is kept even when a call
    // yields no bytes.
    latest->store(state);
    // A codec that is still gathering a full frame returns 0; m_emitsEmptyBlocks decides whether
    // such calls are announced.
    if (n == 0 && !m_emitsEmptyBlocks.load(std::memory_order_relaxed))
        return;
    // Each emission gets its own slot, so a queued receiver reads the state of
    // its own block, not one the next call has written.
    std::atomic<int> &slot = m_stateSlots[m_nextStateSlot];
    // The slots are used in a ring: after kStateSlots emissions the first is overwritten, so a
    // receiver has to read its state before that.
    m_nextStateSlot = (m_nextStateSlot + 1) % kStateSlots;
    slot.store(state);
    // The QByteArray constructor copies the bytes, so m_encBuf is free for the next call while
    // receivers hold theirs. qMin keeps the copy inside the buffer whatever count a codec returns.
    emit encodedDataAvailable(QByteArray(m_encBuf.get(), qMin(n, m_encBufSize)), this, &slot);
}

// --- settings ---

Encoder::ErrorCode Encoder::setBitRate(int bitRate)
{
    // The AAC encoder takes this as kbit/s. FLAC and WAV have no bit rate here; for them the call
    // changes nothing and succeeds.
    REQUIRE_CREATED();
    if (m_mp3Encoder)
        m_mp3Encoder->config.bitRate = bitRate;
    else if (m_aacEncoder)
        m_aacEncoder->config.bitRate = bitRate;
    else if (m_vorbisEncoder)
        m_vorbisEncoder->config.bitRate = bitRate;
    else if (m_opusEncoder)
        m_opusEncoder->config.bitRate = bitRate;
    return NoError;
}

Encoder::ErrorCode Encoder::setSampleRate(int sampleRate)
{
    // Sets the rate of the PCM fed in. The output rate has its own setters per codec; for AAC a
    // difference between the two turns on the converter at init. WAV has a single rate.
    REQUIRE_CREATED();
    if (m_mp3Encoder)
        m_mp3Encoder->config.inputSampleRate = sampleRate;
    else if (m_aacEncoder)
        m_aacEncoder->config.inputSampleRate = sampleRate;
    else if (m_vorbisEncoder)
        m_vorbisEncoder->config.inputSampleRate = sampleRate;
    else if (m_opusEncoder)
        m_opusEncoder->config.inputSampleRate = sampleRate;
    else if (m_flacEncoder)
        m_flacEncoder->config.inputSampleRate = sampleRate;
    else if (m_wavEncoder)
        m_wavEncoder->config.sampleRate = sampleRate;
    return NoError;
}

Encoder::ErrorCode Encoder::setChannelCount(int channelCount)
{
    // Also decides the block size encodeSlot() accepts: going from 2 channels to 1 halves the
    // bytes expected for the same frames.
    REQUIRE_CREATED();
    if (m_mp3Encoder)
        m_mp3Encoder->config.channelCount = channelCount;
    else if (m_aacEncoder)
        m_aacEncoder->config.channelCount = channelCount;
    else if (m_vorbisEncoder)
        m_vorbisEncoder->config.channelCount = channelCount;
    else if (m_opusEncoder)
        m_opusEncoder->config.channelCount = channelCount;
    else if (m_flacEncoder)
        m_flacEncoder->config.channelCount = channelCount;
    else if (m_wavEncoder)
        m_wavEncoder->config.channelCount = channelCount;
    return NoError;
}

// Generates a setter that writes one config field after checking the codec. Storing is all it
// does: the AAC encoder, for one, hands these values to the library when it opens, so a change
// during a stream waits for reInit(), resetStream() or the restart after an ended stream.
#define CODEC_SETTER(name, type, kind, encoder, field)                                             \
    Encoder::ErrorCode Encoder::name(type value)                                                   \
    {                                                                                              \
        REQUIRE_CODEC(kind);                                                                       \
        encoder->config.field = value;                                                             \
        return NoError;                                                                            \
    }

// Values are stored without a range check. Some fields count only together with another: the AAC
// manualBandwidth is used when manualBandwidthEnabled is set.
CODEC_SETTER(setMP3OutputSampleRate, int, MP3, m_mp3Encoder, outputSampleRate)
CODEC_SETTER(setMP3Quality, int, MP3, m_mp3Encoder, quality)
CODEC_SETTER(setMP3StereoMode, int, MP3, m_mp3Encoder, stereoMode)
CODEC_SETTER(setMP3BitRateMode, int, MP3, m_mp3Encoder, bitRateMode)
CODEC_SETTER(setMP3VBRQuality, int, MP3, m_mp3Encoder, vbrQuality)
CODEC_SETTER(setMP3VBRMinBitRate, int, MP3, m_mp3Encoder, vbrMinBitRate)
CODEC_SETTER(setMP3VBRMaxBitRate, int, MP3, m_mp3Encoder, vbrMaxBitRate)
CODEC_SETTER(setMP3VBRForceMinBitRate, int, MP3, m_mp3Encoder, vbrForceMinBitRate)
CODEC_SETTER(setAACOutputSampleRate, int, AAC, m_aacEncoder, outputSampleRate)
CODEC_SETTER(setAACProfile, int, AAC, m_aacEncoder, profile)
CODEC_SETTER(setAACBitRateMode, int, AAC, m_aacEncoder, bitRateMode)
CODEC_SETTER(setAACManualBandwidth, int, AAC, m_aacEncoder, manualBandwidth)
CODEC_SETTER(setAACEnableManualBandwidth, bool, AAC, m_aacEncoder, manualBandwidthEnabled)
CODEC_SETTER(setAACAfterBurner, bool, AAC, m_aacEncoder, afterburner)
CODEC_SETTER(setVorbisOutputSampleRate, int, VORBIS, m_vorbisEncoder, outputSampleRate)
CODEC_SETTER(setVorbisBitRateMode, int, VORBIS, m_vorbisEncoder, bitRateMode)
CODEC_SETTER(setVorbisVBRQuality, float, VORBIS, m_vorbisEncoder, vbrQuality)
CODEC_SETTER(setVorbisABRMinBitRate, int, VORBIS, m_vorbisEncoder, abrMinBitRate)
CODEC_SETTER(setVorbisABRMaxBitRate, int, VORBIS, m_vorbisEncoder, abrMaxBitRate)
CODEC_SETTER(setOpusBitrateMode, int, OPUS, m_opusEncoder, bitRateMode)
CODEC_SETTER(setOpusAudioType, int, OPUS, m_opusEncoder, audioType)
CODEC_SETTER(setOpusBandwidth, int, OPUS, m_opusEncoder, bandwidth)
CODEC_SETTER(setOpusQuality, int, OPUS, m_opusEncoder, quality)
CODEC_SETTER(setFLACOutputSampleRate, int, FLAC, m_flacEncoder, outputSampleRate)
CODEC_SETTER(setFLACEncoderType, int, FLAC, m_flacEncoder, encoderType)

#define MP3_FILTER_SETTER(name, field)                                                             \
    Encoder::ErrorCode Encoder::name(int kHz)                                                      \
    {                                                                                              \
        REQUIRE_CODEC(MP3);                                                                        \
        m_mp3Encoder->config.field = float(kHz);                                                   \
        return NoError;                                                                            \
    }

MP3_FILTER_SETTER(setMP3LowpassFreq, lowpassFreq)
MP3_FILTER_SETTER(setMP3LowpassWidth, lowpassWidth)
MP3_FILTER_SETTER(setMP3HighpassFreq, highpassFreq)
MP3_FILTER_SETTER(setMP3HighpassWidth, highpassWidth)

Encoder::ErrorCode Encoder::setFLACBitDepth(int bitDepth)
{
    REQUIRE_CODEC(FLAC);
    // Checked before storing, so a refused depth leaves the earlier one in place.
    if (bitDepth != 16 && bitDepth != 24)
        return fail(ORVIX_METHOD, InvalidBitDepth,
            QStringLiteral("Bit depth must be either set to 16 or 24"));
    m_flacEncoder->config.bitDepth = bitDepth;
    return NoError;
}

Encoder::ErrorCode Encoder::setFLACFileName(const QString &fileName)
{
    REQUIRE_CODEC(FLAC);
    // The encoder type must be set first: a file name is taken only for type File.
    if (m_flacEncoder->config.encoderType != FLACEncoder::File)
        return fail(ORVIX_METHOD, WrongFlacEncoderType,
            QStringLiteral("The FLAC encoder must be of type EncoderType::File"));
    m_flacEncoder->config.fileName = fileName;
    return NoError;
}

Encoder::ErrorCode Encoder::setWAVBitDepth(int bitDepth)
{
    REQUIRE_CODEC(WAV);
    if (bitDepth != 16 && bitDepth != 24 && bitDepth != 32)
        return fail(
            ORVIX_METHOD, InvalidBitDepth, QStringLiteral("Bit depth must be 16, 24, or 32"));
    m_wavEncoder->config.bitDepth = bitDepth;
    return NoError;
}

Encoder::ErrorCode Encoder::getWAVBitDepth(int &bitDepth)
{
    REQUIRE_CODEC(WAV);
    // Reads config, so it answers before init() too.
    bitDepth = m_wavEncoder->config.bitDepth;
    return NoError;
}

Encoder::ErrorCode Encoder::getFLACStreamInfo(QByteArray &streamInfo)
{
    REQUIRE_CODEC(FLAC);
    streamInfo = m_flacEncoder->streamInfo();
    return NoError;
}

Encoder::ErrorCode Encoder::setFLACInitialSong(const QString &song)
{
    REQUIRE_CODEC(FLAC);
    if (m_flacEncoder->config.encoderType != FLACEncoder::Stream)
        return fail(ORVIX_METHOD, WrongFlacEncoderType,
            QStringLiteral("The FLAC encoder must be of type EncoderType::Stream"));
    // Goes straight to the codec and leaves m_currentSong alone, so setNewSong() does not count
    // this title as already set.
    m_flacEncoder->setInitialSong(song);
    return NoError;
}

Encoder::ErrorCode Encoder::setFLACNewSong(const QString &song)
{
    REQUIRE_CODEC(FLAC);
    if (m_flacEncoder->config.encoderType != FLACEncoder::Stream)
        return fail(ORVIX_METHOD, WrongFlacEncoderType,
            QStringLiteral("The FLAC encoder must be of type EncoderType::Stream"));
    // Unlike setNewSong() it passes on a repeated title too.
    m_flacEncoder->updateSong(song);
    return NoError;
}

Encoder::ErrorCode Encoder::setEncoderSoftwareName(const QString &name)
{
    // Vorbis and Opus keep the name as UTF-8; for the other codecs the call does nothing and
    // succeeds.
    REQUIRE_CREATED();
    if (m_vorbisEncoder)
        m_vorbisEncoder->config.softwareName = name.toUtf8();
    else if (m_opusEncoder)
        m_opusEncoder->config.softwareName = name.toUtf8();
    return NoError;
}

// --- queries ---

Encoder::ErrorCode Encoder::getInputSampleRate(int &sampleRate)
{
    REQUIRE_INITIALIZED();
    const int result = ON_CODEC_RATE(getInputSampleRate(sampleRate), sampleRate);
    if (result != 0)
        return fail(ORVIX_METHOD, GetSampleRateFailed, failedWith(result));
    return NoError;
}

Encoder::ErrorCode Encoder::getOutputSampleRate(int &sampleRate)
{
    // Asks for creation only and leaves the rest to the codec: an AAC encoder that is not open
    // answers NotInitialized, which comes back as GetSampleRateFailed.
    REQUIRE_CREATED();
    const int result = ON_CODEC_RATE(getOutputSampleRate(sampleRate), sampleRate);
    if (result != 0)
        return fail(ORVIX_METHOD, GetSampleRateFailed, failedWith(result));
    return NoError;
}

Encoder::ErrorCode Encoder::getBitRate(int &bitRate)
{
    REQUIRE_CREATED();
    // Starts as a failure, so FLAC and WAV, which have no branch here, return GetBitRateFailed.
    int result = -1;
    if (m_mp3Encoder)
        result = m_mp3Encoder->getBitRate(bitRate);
    else if (m_aacEncoder)
        result = m_aacEncoder->getBitRate(bitRate);
    else if (m_vorbisEncoder)
        result = m_vorbisEncoder->getBitRate(bitRate);
    else if (m_opusEncoder)
        result = m_opusEncoder->getBitRate(bitRate);
    if (result != 0)
        return fail(ORVIX_METHOD, GetBitRateFailed, failedWith(result));
    return NoError;
}

Encoder::ErrorCode Encoder::getChannelCount(int &channelCount)
{
    REQUIRE_CREATED();
    // AAC reports 0 channels and success while it has no open handle.
    const int result = ON_CODEC(getChannelCount(channelCount));
    if (result != 0)
        return fail(ORVIX_METHOD, GetChannelCountFailed, failedWith(result));
    return NoError;
}

QList<int> Encoder::getSupportedBitRates()
{
    // An empty list can mean an uninitialized encoder, with an error recorded, or FLAC and WAV,
    // which offer no bit rates, without one.
    if (!m_isInitialized) {
        fail(ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is unitialized"));
        return {};
    }
    if (m_mp3Encoder)
        return m_mp3Encoder->supportedBitRates();
    if (m_aacEncoder)
        return m_aacEncoder->supportedBitRates();
    if (m_vorbisEncoder)
        return m_vorbisEncoder->supportedBitRates();
    if (m_opusEncoder)
        return m_opusEncoder->supportedBitRates();
    return {};
}

QList<int> Encoder::getSupportedSampleRates()
{
    if (!m_isInitialized) {
        fail(ORVIX_METHOD, EncoderNotInitialized, QStringLiteral("Encoder is unitialized"));
        return {};
    }
    if (m_mp3Encoder)
        return m_mp3Encoder->supportedSampleRates();
    if (m_aacEncoder)
        return m_aacEncoder->supportedSampleRates();
    if (m_vorbisEncoder)
        return m_vorbisEncoder->supportedSampleRates();
    if (m_opusEncoder)
        return m_opusEncoder->supportedSampleRates();
    if (m_flacEncoder)
        return m_flacEncoder->supportedSampleRates();
    // WAV gets here: it has no list, and no error is recorded.
    return {};
}

QByteArray Encoder::getWAVHeader(qint64 totalFileSize)
{
    // Works without init(). Another codec gives an empty array and records no error. A negative
    // size counts as 0, since the cast to unsigned would make it huge.
    if (!m_wavEncoder)
        return {};
    return m_wavEncoder->buildHeader(totalFileSize < 0 ? 0 : quint64(totalFileSize));
}

// --- song titles ---

Encoder::ErrorCode Encoder::setNewSong(const QString &song)
{
    REQUIRE_INITIALIZED();
    // A repeated title is dropped before the codec is looked at, so the running stream is not
    // touched for it.
    if (song == m_currentSong)
        return NoError;
    if (m_vorbisEncoder) {
        m_vorbisEncoder->updateSong(song);
    } else if (m_opusEncoder) {
        m_opusEncoder->updateSong(song);
    } else if (m_flacEncoder) {
        if (m_flacEncoder->config.encoderType != FLACEncoder::Stream)
            return fail(ORVIX_METHOD, WrongFlacEncoderType,
                QStringLiteral("The FLAC encoder must be of type EncoderType::Stream"));
        m_flacEncoder->updateSong(song);
    } else {
        const QString method = ORVIX_METHOD;
        return fail(method, NotSupportedByCodec,
            QStringLiteral("Codec %1 does not support setNewSong()").arg(getCodecName()));
    }
    // Remembered only once a codec has taken it; after a refusal the same title is tried again.
    m_currentSong = song;
    return NoError;
}

// Hands the title to the codec for the stream that starts next. There is no check for a repeat
// here, so the title reaches the codec even if it is the current one. The codec's result is
// checked, and a failure leaves m_currentSong unchanged.
Encoder::ErrorCode Encoder::setSongForNextStream(const QString &song)
{
    REQUIRE_INITIALIZED();
    int result;
    if (m_vorbisEncoder) {
        result = m_vorbisEncoder->setSongForNextStream(song);
    } else if (m_opusEncoder) {
        result = m_opusEncoder->setSongForNextStream(song);
    } else if (m_flacEncoder) {
        if (m_flacEncoder->config.encoderType != FLACEncoder::Stream)
            return fail(ORVIX_METHOD, WrongFlacEncoderType,
                QStringLiteral("The FLAC encoder must be of type EncoderType::Stream"));
        result = m_flacEncoder->setSongForNextStream(song);
    } else {
        const QString method = ORVIX_METHOD;
        return fail(method, NotSupportedByCodec,
            QStringLiteral("Codec %1 does not support setSongForNextStream()").arg(getCodecName()));
    }
    if (result != 0) {
        const QString method = ORVIX_METHOD;
        return fail(method, FunctionFailed,
            QStringLiteral("Failed to set the song for the next %1 stream").arg(getCodecName()));
    }
    // Set at once, without waiting for the next stream to begin, so a setNewSong() with this title
    // in the meantime does nothing.
    m_currentSong = song;
    return NoError;
}
