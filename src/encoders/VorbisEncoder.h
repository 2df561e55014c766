/*
 * Holds the libogg and libvorbis state of one encoder by value, next to a rate converter, a ring
 * buffer and the song title. The settings are plain fields in the public config; most calls report
 * through ErrorCode and hand their value back by reference, while encode and getState return a
 * bare int.
 */
#pragma once

#include "encoders/RateConverter.h"
#include "foundation/LastError.h"
#include "foundation/RingBuffer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <memory>

class EncodedOutput;

// Ogg Vorbis codec encoder of a VORBIS Encoder: one logical stream per song
// (chained Ogg). Encodes on the Encoder's thread; song changes and stream
// requests come from the GUI thread; everything under m_mutex. Owned by its
// Encoder.
class VorbisEncoder : public QObject, public LastError
{
    Q_OBJECT

public:
    // The value 4 is not assigned, so the codes have a gap and do not work as an index into a
    // table.
    enum ErrorCode : int {
        NoError = 0,
        NotInitialized = 1,
        InitFailed = 2,
        InvalidArguments = 3,
        RingBufferWriteFailed = 5,
        ConversionFailed = 6,
    };
    enum BitRateMode : int { CBR = 0, VBR = 1, ABR = 2 };

    static constexpr int kSampleBufferSize = 384000;

    struct Config
    {
        int bitRate = 128;
        int inputSampleRate = 48000;
        int outputSampleRate = 48000;
        int channelCount = 2;
        // An int, not the enum: BitRateMode is unscoped and converts to it without a cast, but so
        // does any other number.
        int bitRateMode = VBR;
        float vbrQuality = 1.0f;
        int abrMinBitRate = 0;
        int abrMaxBitRate = 0;
        QByteArray softwareName;
    };

    explicit VorbisEncoder(QObject *parent);
    ~VorbisEncoder() override;
    // The libvorbis structures below own heap memory and point at one another; a member-wise copy
    // would leave two objects freeing the same blocks.
    VorbisEncoder(const VorbisEncoder &) = delete;
    VorbisEncoder &operator=(const VorbisEncoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode startNewStream();
    ErrorCode close();
    ErrorCode updateSong(const QString &title);
    ErrorCode setSongForNextStream(const QString &title);
    ErrorCode getOutputSampleRate(int &rate);
    ErrorCode getInputSampleRate(int &rate);
    ErrorCode getBitRate(int &kbps);
    ErrorCode getChannelCount(int &count);
    int getState();
    void setState(int state);
    int encode(float *samples, char *out, int frameCount, int encBufSize);

    QList<int> supportedBitRates() const { return m_supportedBitRates; }
    QList<int> supportedSampleRates() const { return m_supportedSampleRates; }

    Config config;

private:
    ErrorCode privateInit();
    ErrorCode privateClose();
    void flush(EncodedOutput &out);
    void encodeFrames(const float *samples, EncodedOutput &out, unsigned frames);
    void appendPage(EncodedOutput &out);

    QList<int> m_supportedBitRates;
    QList<int> m_supportedSampleRates;
    std::unique_ptr<float[]> m_sampleBuffer;
    int m_state = 0;
    QMutex m_mutex;
    RingBuffer m_ringBuffer;

    ogg_stream_state m_oggStream {};
    // A page filled by libogg points into the memory of m_oggStream, so its bytes must be used
    // before the next call on that stream.
    ogg_page m_oggPage {};
    ogg_packet m_oggPacket {};
    bool m_streamCreated = false;
    bool m_vorbisSetUp = false;
    // libvorbis links these: the block refers to the dsp state and the dsp state to the info. They
    // are cleared in reverse order, block first and info last.
    vorbis_info m_info {};
    vorbis_comment m_comment {};
    vorbis_dsp_state m_dsp {};
    vorbis_block m_block {};
    int m_headersWritten = 0;
    bool m_streamEnded = false;
    QByteArray m_songTitle;
    RateConverter m_converter;
    bool m_resampling = false;
    QByteArray m_spill;
};
