#pragma once

#include "foundation/LastError.h"
#include "foundation/RingBuffer.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

struct lame_global_struct;

// MP3 codec encoder over LAME, one per MP3 Encoder. Encodes on the Encoder's
// thread; setState/reInit/close may come from the GUI thread, all under
// m_mutex. Owned by its Encoder (QObject parent).
class MP3Encoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NotInitialized = 1,
        InitFailed = 2,
        InvalidArguments = 3,
        RingBufferWriteFailed = 5,
    };
    enum BitRateMode : int { CBR = 0, VBR = 1, ABR = 2 };

    static constexpr int kSampleBufferSize = 384000;
    // Output space LAME asks for to flush its last frames.
    static constexpr int kFlushRoom = 7200;

    // Plain settings, written by the facade before init or reInit.
    struct Config
    {
        int bitRate = 128;
        int inputSampleRate = 48000;
        int outputSampleRate = 48000;
        int channelCount = 2;
        int quality = 2;
        int stereoMode = -1;
        int vbrQuality = 0;
        int vbrMinBitRate = 32;
        int vbrMaxBitRate = 320;
        int vbrForceMinBitRate = 0;
        float lowpassFreq = 0;
        float lowpassWidth = 0;
        float highpassFreq = 0;
        float highpassWidth = 0;
        int bitRateMode = CBR;
    };

    explicit MP3Encoder(QObject *parent);
    ~MP3Encoder() override;
    MP3Encoder(const MP3Encoder &) = delete;
    MP3Encoder &operator=(const MP3Encoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode close();
    ErrorCode getOutputSampleRate(int &rate);
    ErrorCode getInputSampleRate(int &rate);
    ErrorCode getBitRate(int &kbps);
    ErrorCode getChannelCount(int &count);
    int getState();
    void setState(int state);
    int encode(float *samples, char *out, int frameCount, int encBufSize);

    // What LAME was told at the last successful initialisation (Hz, LAME's
    // MPEG mode and VBR mode numbers); zeros while not initialised.
    struct Applied
    {
        int lowpassHz = 0;
        int highpassHz = 0;
        int mode = 0;
        int vbrMode = 0;
        int bitRate = 0;
        int abrMeanBitRate = 0;
    };
    Applied applied();

    QList<int> supportedBitRates() const { return m_supportedBitRates; }
    QList<int> supportedSampleRates() const { return m_supportedSampleRates; }

    Config config;

private:
    int flush(char *out, int size);
    ErrorCode privateInit();
    void closeLame();

    QList<int> m_supportedBitRates;
    QList<int> m_supportedSampleRates;
    lame_global_struct *m_lame = nullptr;
    std::unique_ptr<float[]> m_sampleBuffer;
    int m_state = 0;
    // An end request that came while the stream had already ended (state 4):
    // it ends the stream that the next call begins.
    bool m_endAfterRestart = false;
    QMutex m_mutex;
    RingBuffer m_ringBuffer;
};
