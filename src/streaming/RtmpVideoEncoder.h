#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;
struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// The picture track of an RTMP stream: scales a 32-bit RGB still into YUV
// 4:2:0 and encodes it as H.264 with the first encoder this FFmpeg build has
// by name (libopenh264, else libx264). Parameter sets go to the extradata.
// GUI thread (the benchmark's main thread); owned by its RtmpStreamer.
class RtmpVideoEncoder
{
public:
    // Looked up in this order.
    static QStringList encoderNames();
    // The first of names that this build provides, and its name; null when none.
    static const AVCodec *findEncoder(const QStringList &names, QString *foundName);

    RtmpVideoEncoder() = default;
    ~RtmpVideoEncoder();
    RtmpVideoEncoder(const RtmpVideoEncoder &) = delete;
    RtmpVideoEncoder &operator=(const RtmpVideoEncoder &) = delete;

    // Time base 1/fps, no B-frames, group of pictures gop; FFmpeg's result.
    int open(const AVCodec *codec, int width, int height, int fps, int kbps, int gop);
    void close();
    bool isOpen() const { return m_context != nullptr; }
    AVCodecContext *context() const { return m_context; }
    QString encoderName() const { return m_name; }
    int width() const;
    int height() const;

    // Converts image (width x height, 32-bit RGB) and sends it with the time
    // stamp pts (units of 1/fps); key asks for an intra picture. FFmpeg's
    // result; AVERROR(EINVAL) for a picture of another size or form.
    int sendPicture(const QImage &image, int64_t pts, bool key);
    int sendEndOfStream();
    // 0 with a packet, AVERROR(EAGAIN) when none is ready, AVERROR_EOF at the end.
    int receivePacket(AVPacket *packet);

private:
    AVCodecContext *m_context = nullptr;
    AVFrame *m_frame = nullptr;
    SwsContext *m_scaler = nullptr;
    QString m_name;
    // QImage::cacheKey of the picture now in m_frame; 0 for none.
    qint64 m_convertedKey = 0;
};
