#pragma once

#include "encoders/RateConverter.h"
#include "foundation/LastError.h"
#include "foundation/RingBuffer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <FLAC/format.h>
#include <FLAC/stream_encoder.h>

#include <memory>

class FLACStreamWriter;

// FLAC codec encoder of a FLAC Encoder: Ogg FLAC with one logical stream per
// song for live streams (type Stream), native FLAC with a final STREAMINFO per
// file for recordings (type File). libFLAC++'s stream encoder is held in a
// small writer object whose callbacks land here. Encodes on the Encoder's
// thread; song, flush and STREAMINFO requests come from the GUI thread;
// everything under m_mutex. Owned by its Encoder.
class FLACEncoder : public QObject, public LastError
{
public:
    enum ErrorCode : int {
        NoError = 0,
        NotInitialized = 1,
        ConverterNotCreated = 2,
        InvalidArguments = 3,
        OggSetupFailed = 8,
        FlacSetupFailed = 9,
        BlockTooLarge = 10,
        RingBufferWriteFailed = 11,
        ConversionFailed = 12,
    };
    enum EncoderType : int { None = 0, Stream = 1, File = 2 };

    static constexpr int kSampleBufferSize = 384000;
    static constexpr int kOutputRingSize = 1048576;
    static constexpr int kChunkFrames = 2048;
    static constexpr int kCompressionLevel = 5;

    struct Config
    {
        int bitDepth = 16;
        int inputSampleRate = 48000;
        int outputSampleRate = 48000;
        int channelCount = 2;
        int encoderType = None;
        QString fileName;
    };

    explicit FLACEncoder(QObject *parent);
    ~FLACEncoder() override;
    FLACEncoder(const FLACEncoder &) = delete;
    FLACEncoder &operator=(const FLACEncoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode restartStream();
    ErrorCode close();
    ErrorCode updateSong(const QString &title);
    ErrorCode setSongForNextStream(const QString &title);
    ErrorCode setInitialSong(const QString &title);
    ErrorCode getOutputSampleRate(int &rate);
    ErrorCode getInputSampleRate(int &rate);
    ErrorCode getChannelCount(int &count);
    int getState();
    void setState(int state);
    int encode(float *samples, char *out, int frameCount, int encBufSize);
    QByteArray streamInfo();

    QList<int> supportedSampleRates() const { return m_supportedSampleRates; }

    Config config;

private:
    friend class FLACStreamWriter;

    ErrorCode privateInitFlac();
    ErrorCode privateClose();
    ErrorCode setupOggFLACStream();
    ErrorCode setupPlainFLACStream();
    void applyStreamSettings();
    void finishStream();
    void storeEncoded(const FLAC__byte *buffer, size_t bytes);
    void storeStreamInfo(const FLAC__StreamMetadata *metadata);
    int drainOutput(char *out, int size);

    QList<int> m_supportedSampleRates;
    QByteArray m_streamInfo;
    QString m_titleComment;
    QMutex m_mutex;
    int m_state = 0;
    // A file end requested while the file had just ended (state 5): it ends
    // the file that the next call begins.
    bool m_endAfterRestart = false;
    FLAC__StreamMetadata *m_commentBlock = nullptr;
    std::unique_ptr<FLAC__int32[]> m_sampleBuffer;
    RingBuffer m_outputRing;
    QByteArray m_outputOverflow;
    RingBuffer m_inputRing;
    RateConverter m_converter;
    bool m_resampling = false;
    std::unique_ptr<FLACStreamWriter> m_writer;
};
