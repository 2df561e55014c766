#pragma once

#include "encoders/FdkAacApi.h"
#include "encoders/RateConverter.h"
#include "foundation/LastError.h"
#include "foundation/RingBuffer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

class EncodedOutput;

// AAC codec encoder of an AAC Encoder over the run-time loaded fdk-aac
// library, ADTS output. Encodes on the Encoder's thread; flush requests and
// close come from the GUI thread; everything under m_mutex. Owned by its
// Encoder; exists only when the library is loaded.
class AACEncoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NotInitialized = 2,
        InitFailed = 3,
        EncodeFailed = 4,
        RingBufferWriteFailed = 5,
        FlushFailed = 6,
        ConversionFailed = 7,
    };
    enum BitRateMode : int { CBR = 0, VBR = 1 };
    enum Profile : int { Auto = 0, AAC_LC = 1, HE_AAC = 2, HE_AAC_V2 = 3 };

    static constexpr int kRingBufferSize = 1536000;
    static constexpr int kMaxFrameLength = 2048;
    static constexpr int kMaxChannels = 8;

    struct Config
    {
        int bitRate = 128;
        int inputSampleRate = 48000;
        int outputSampleRate = 48000;
        int channelCount = 2;
        bool manualBandwidthEnabled = false;
        int manualBandwidth = 20000;
        bool afterburner = true;
        int bitRateMode = CBR;
        int profile = Auto;
    };

    // Audio object type and VBR level that a profile selects at a bit rate.
    static void objectTypeFor(int profile, int bitRate, int &objectType, int &vbrLevel);
    // A float sample as the 32-bit integer handed to the library.
    static qint32 toLibrarySample(float sample);

    explicit AACEncoder(QObject *parent);
    ~AACEncoder() override;
    AACEncoder(const AACEncoder &) = delete;
    AACEncoder &operator=(const AACEncoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode close();
    ErrorCode getOutputSampleRate(int &rate);
    ErrorCode getInputSampleRate(int &rate);
    ErrorCode getBitRate(int &kbps);
    ErrorCode getChannelCount(int &count);
    int getState();
    void setState(int state);
    // Look-ahead the running library encoder reports, in output frames; 0 before init.
    int encoderDelay();
    int encode(float *samples, char *out, int frameCount, int encBufSize);

    QList<int> supportedBitRates() const { return m_supportedBitRates; }
    QList<int> supportedSampleRates() const { return m_supportedSampleRates; }

    Config config;

private:
    void flush(EncodedOutput &out);
    ErrorCode privateInit();
    ErrorCode privateClose();

    QList<int> m_supportedBitRates;
    QList<int> m_supportedSampleRates;
    int m_state = 0;
    // An end request that came while the stream had already ended (state 4):
    // it ends the stream that the next call begins.
    bool m_endAfterRestart = false;
    FdkAac::Handle m_encoder = nullptr;
    FdkAac::InfoStruct m_info {};
    QMutex m_mutex;
    int m_inputBlockSize = 0;
    RingBuffer m_ringBuffer;
    RateConverter m_converter;
    bool m_resampling = false;
    std::unique_ptr<qint32[]> m_workBlock;
    QByteArray m_spill;
};
