#pragma once

#include "foundation/LastError.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

// Float-to-integer PCM converter and 44-byte RIFF/WAVE header builder of a WAV
// Encoder. Encodes on the recording Encoder's thread; the header is built on
// the GUI thread from the settings only. No lock. Owned by its Encoder.
class WAVEncoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int { NoError = 0, NotActive = 1, InvalidBitDepth = 3, BufferTooSmall = 4 };

    struct Config
    {
        int sampleRate = 48000;
        int channelCount = 2;
        int bitDepth = 16;
    };

    explicit WAVEncoder(QObject *parent);
    ~WAVEncoder() override;

    int init();
    int reInit();
    int close();
    int getInputSampleRate(int &rate);
    int getOutputSampleRate(int &rate);
    int getChannelCount(int &count);
    int getState();
    void setState(int state);
    int encode(float *samples, char *out, int frameCount, int encBufSize);
    QByteArray buildHeader(quint64 totalSize) const;

    Config config;

private:
    std::atomic<int> m_state { 0 };
};
