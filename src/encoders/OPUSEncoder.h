#pragma once

#include "encoders/RateConverter.h"
#include "foundation/LastError.h"
#include "foundation/RingBuffer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <ogg/ogg.h>

#include <memory>

struct OpusEncoder;
class EncodedOutput;

// Ogg Opus codec encoder of an OPUS Encoder: 48 kHz, 20 ms frames, one page
// per packet, its own OpusHead/OpusTags, one logical stream per song without a
// gap between them. Encodes on the Encoder's thread; song and stream requests
// come from the GUI thread; everything under m_mutex. Owned by its Encoder.
class OPUSEncoder : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NotInitialized = 1,
        InitFailed = 2,
        RingBufferWriteFailed = 4,
        ConversionFailed = 8,
    };
    enum BitRateMode : int { CBR = 0, VBR = 1 };

    static constexpr int kFrameSize = 960;
    static constexpr int kMaxChannels = 2;
    static constexpr int kPacketBufferSize = kFrameSize * 8;
    static constexpr int kHeaderBufferSize = 1024;
    static constexpr int kTitleCommentSize = 256;
    static constexpr int kRingBufferSize = 153600;

    struct Config
    {
        int bitRate = 128;
        int inputSampleRate = 48000;
        int channelCount = 2;
        int bandwidth = 4;
        int audioType = 0;
        int quality = 10;
        QByteArray softwareName;
        int bitRateMode = CBR;
    };

    explicit OPUSEncoder(QObject *parent);
    ~OPUSEncoder() override;
    OPUSEncoder(const OPUSEncoder &) = delete;
    OPUSEncoder &operator=(const OPUSEncoder &) = delete;

    ErrorCode init();
    ErrorCode reInit();
    ErrorCode close();
    ErrorCode updateSong(const QString &title);
    ErrorCode setSongForNextStream(const QString &title);
    ErrorCode getSampleRate(int &rate);
    ErrorCode getBitRate(int &kbps);
    ErrorCode getChannelCount(int &count);
    int getState();
    void setState(int state);
    int encode(float *samples, char *out, int frameCount, int encBufSize);

    QList<int> supportedBitRates() const { return m_supportedBitRates; }
    QList<int> supportedSampleRates() const { return m_supportedSampleRates; }
    // The pre-skip written into the current stream's identification header.
    int preSkip();
    // The complexity libopus reports it runs at; -1 before init.
    int complexity();

    Config config;

private:
    ErrorCode privateInit();
    ErrorCode privateClose();
    void setTitleComment(const QString &title);
    void flushPages(EncodedOutput &out);
    // Takes the next staged frame into m_frame, under m_mutex.
    void readStagedFrame();
    // Encodes m_frame as the stream's next packet, under m_mutex.
    void encodeFrame(EncodedOutput &output, bool endOfStream);
    static int checkedBitRate(int kbps);

    QList<int> m_supportedBitRates;
    QList<int> m_supportedSampleRates;
    ogg_stream_state m_oggStream {};
    ogg_page m_oggPage {};
    bool m_streamCreated = false;
    OpusEncoder *m_opus = nullptr;
    int m_headerChannels = 0;
    int m_preSkip = 0;
    int m_lookahead = 0;
    unsigned char m_idHeader[kHeaderBufferSize] = {};
    int m_idHeaderLength = 0;
    unsigned char m_commentHeader[kHeaderBufferSize] = {};
    int m_commentHeaderLength = 0;
    qint64 m_granulePos = 0;
    int m_appliedBitRate = 0;
    int m_state = 0;
    QByteArray m_titleComment;
    unsigned char m_packet[kPacketBufferSize] = {};
    float m_previousFrame[kFrameSize * kMaxChannels] = {};
    float m_frame[kFrameSize * kMaxChannels] = {};
    QMutex m_mutex;
    int m_frameBytes = 0;
    RingBuffer m_ringBuffer;
    RateConverter m_converter;
    bool m_resampling = false;
    QByteArray m_spill;
};
