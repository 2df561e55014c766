#pragma once

#include "foundation/LastError.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

class MP3Encoder;
class AACEncoder;
class VorbisEncoder;
class OPUSEncoder;
class FLACEncoder;
class WAVEncoder;

// The one way the program encodes audio: a facade over exactly one codec
// encoder, chosen at construction. Created and configured on the GUI thread,
// then usually moved to a QThread of its own where encodeSlot runs; flush,
// song and stream requests may come from the GUI thread meanwhile. Owned by
// its creator (no parent); owns its codec encoder.
class Encoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum Codec : int { MP3 = 0, AAC = 1, VORBIS = 2, OPUS = 3, FLAC = 4, WAV = 5 };
    Q_ENUM(Codec)

    enum ErrorCode : int {
        NoError = 0,
        EncoderNotCreated = 1,
        EncoderNotInitialized = 2,
        FunctionFailed = 4,
        ReInitFailed = 5,
        CloseFailed = 6,
        GetSampleRateFailed = 7,
        GetBitRateFailed = 8,
        GetChannelCountFailed = 9,
        NotSupportedByCodec = 10,
        WrongCodec = 11,
        WrongFlacEncoderType = 12,
        InvalidBitDepth = 13,
        InvalidBlock = 14,
    };

    static constexpr int kEncBufSize = 384000;
    // Emissions whose codec state stays readable behind codecInfo.
    static constexpr int kStateSlots = 4096;

    explicit Encoder(Codec codec);
    ~Encoder() override;
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode close();
    ErrorCode flush();
    ErrorCode resetStream();
    ErrorCode opusEndStream();
    ErrorCode opusStartNewStream();
    Codec codec() const { return m_codec; }
    QString getCodecName();
    bool isInitialized() const { return m_isInitialized; }

    // General settings.
    ErrorCode setBitRate(int bitRate);
    ErrorCode setSampleRate(int sampleRate);
    ErrorCode setChannelCount(int channelCount);
    // Codec-specific settings (int enums for the codec's mode types).
    ErrorCode setMP3OutputSampleRate(int sampleRate);
    ErrorCode setMP3Quality(int quality);
    ErrorCode setMP3StereoMode(int mode);
    ErrorCode setMP3BitRateMode(int mode);
    ErrorCode setMP3VBRQuality(int quality);
    ErrorCode setMP3VBRMinBitRate(int bitRate);
    ErrorCode setMP3VBRMaxBitRate(int bitRate);
    ErrorCode setMP3VBRForceMinBitRate(int force);
    ErrorCode setMP3LowpassFreq(int kHz);
    ErrorCode setMP3LowpassWidth(int kHz);
    ErrorCode setMP3HighpassFreq(int kHz);
    ErrorCode setMP3HighpassWidth(int kHz);
    ErrorCode setAACOutputSampleRate(int sampleRate);
    ErrorCode setAACProfile(int profile);
    ErrorCode setAACBitRateMode(int mode);
    ErrorCode setAACManualBandwidth(int hz);
    ErrorCode setAACEnableManualBandwidth(bool enable);
    ErrorCode setAACAfterBurner(bool enable);
    ErrorCode setVorbisOutputSampleRate(int sampleRate);
    ErrorCode setVorbisBitRateMode(int mode);
    ErrorCode setVorbisVBRQuality(float quality);
    ErrorCode setVorbisABRMinBitRate(int bitRate);
    ErrorCode setVorbisABRMaxBitRate(int bitRate);
    ErrorCode setOpusBitrateMode(int mode);
    ErrorCode setOpusAudioType(int type);
    ErrorCode setOpusBandwidth(int bandwidth);
    ErrorCode setOpusQuality(int quality);
    ErrorCode setFLACOutputSampleRate(int sampleRate);
    ErrorCode setFLACEncoderType(int type);
    ErrorCode setFLACBitDepth(int bitDepth);
    ErrorCode setFLACFileName(const QString &fileName);
    ErrorCode setWAVBitDepth(int bitDepth);
    ErrorCode getWAVBitDepth(int &bitDepth);
    ErrorCode getFLACStreamInfo(QByteArray &streamInfo);
    ErrorCode setFLACInitialSong(const QString &song);
    ErrorCode setFLACNewSong(const QString &song);
    ErrorCode setEncoderSoftwareName(const QString &name);

    // Queries.
    ErrorCode getInputSampleRate(int &sampleRate);
    ErrorCode getOutputSampleRate(int &sampleRate);
    ErrorCode getBitRate(int &bitRate);
    ErrorCode getChannelCount(int &channelCount);
    QList<int> getSupportedBitRates();
    QList<int> getSupportedSampleRates();
    QByteArray getWAVHeader(qint64 totalFileSize);

    // Song titles.
    ErrorCode setNewSong(const QString &song);
    ErrorCode setSongForNextStream(const QString &song);

    // The codec encoder itself, for callers that need codec details (tests,
    // the AAC priming an M4A recording declares).
    MP3Encoder *mp3Encoder() const { return m_mp3Encoder; }
    AACEncoder *aacEncoder() const { return m_aacEncoder; }
    VorbisEncoder *vorbisEncoder() const { return m_vorbisEncoder; }
    OPUSEncoder *opusEncoder() const { return m_opusEncoder; }
    FLACEncoder *flacEncoder() const { return m_flacEncoder; }
    WAVEncoder *wavEncoder() const { return m_wavEncoder; }

    // A call that encoded nothing still emits, by default: the recording
    // follows the codec's state block by block. A station only sends bytes and
    // turns this off, which spares its receiver a wake-up per empty block.
    // Any thread.
    void setEmitsEmptyBlocks(bool emits) { m_emitsEmptyBlocks.store(emits); }

public slots:
    void encodeSlot(const QByteArray &pcmBuf, int channelCount, int frameCount);

signals:
    // codecInfo points to an int with the codec state of this very emission;
    // it keeps that value for the next kStateSlots - 1 emissions.
    void encodedDataAvailable(const QByteArray &encBuf, Encoder *sender, void *codecInfo);

private:
    ErrorCode fail(const QString &method, ErrorCode code, const QString &text);
    bool requireCreated(const QString &method, ErrorCode &result);
    bool requireCodec(const QString &method, Codec codec, ErrorCode &result);
    int configuredChannels() const;

    Codec m_codec;
    MP3Encoder *m_mp3Encoder = nullptr;
    AACEncoder *m_aacEncoder = nullptr;
    FLACEncoder *m_flacEncoder = nullptr;
    OPUSEncoder *m_opusEncoder = nullptr;
    VorbisEncoder *m_vorbisEncoder = nullptr;
    WAVEncoder *m_wavEncoder = nullptr;
    std::atomic<int> m_opusState { 0 };
    std::atomic<int> m_flacState { 0 };
    std::atomic<int> m_aacState { 0 };
    std::atomic<int> m_mp3State { 0 };
    std::atomic<int> m_vorbisState { 0 };
    std::atomic<int> m_wavState { 0 };
    std::atomic<bool> m_isInitialized { false };
    bool m_isCreated = false;
    QString m_currentSong;
    std::unique_ptr<char[]> m_encBuf;
    int m_encBufSize = kEncBufSize;
    std::array<std::atomic<int>, kStateSlots> m_stateSlots {};
    std::atomic<bool> m_emitsEmptyBlocks { true };
    unsigned m_nextStateSlot = 0;
};
