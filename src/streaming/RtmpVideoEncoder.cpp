/*
 * Turns 32-bit RGB pictures into H.264 packets through FFmpeg's send and receive calls. A codec
 * from findEncoder goes to open, which sets up the codec context, the scaler and one reusable
 * frame; sendPicture then fills that frame and submits it, and receivePacket collects the output.
 * sendEndOfStream starts the final drain. Results are FFmpeg codes, negative on failure, and a
 * failed open leaves the encoder closed.
 */
#include "RtmpVideoEncoder.h"

#include <QImage>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

QStringList RtmpVideoEncoder::encoderNames()
{
    return { QStringLiteral("libopenh264"), QStringLiteral("libx264") };
}

const AVCodec *RtmpVideoEncoder::findEncoder(const QStringList &names, QString *foundName)
{
    for (const QString &name : names) {
        if (const AVCodec *codec = avcodec_find_encoder_by_name(name.toUtf8().constData())) {
            // Written on a match only, so the caller's string keeps its old value when no name is
            // found.
            if (foundName)
                *foundName = name;
            return codec;
        }
    }
    return nullptr;
}

RtmpVideoEncoder::~RtmpVideoEncoder()
{
    close();
}

int RtmpVideoEncoder::open(const AVCodec *codec, int width, int height, int fps, int kbps, int gop)
{
    // Allows reopening: the previous context, scaler and frame are freed before new ones replace
    // the pointers.
    close();
    if (!codec)
        return AVERROR_ENCODER_NOT_FOUND;
    m_context = avcodec_alloc_context3(codec);
    if (!m_context)
        return AVERROR(ENOMEM);
    m_name = QString::fromUtf8(codec->name);
    m_context->width = width;
    m_context->height = height;
    m_context->time_base = AVRational { 1, fps };
    m_context->framerate = AVRational { fps, 1 };
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    // Widened before multiplying so that a large rate cannot overflow int; 200 kbps becomes 200000
    // bit/s, and a negative rate becomes 0.
    m_context->bit_rate = int64_t(qMax(0, kbps)) * 1000;
    m_context->gop_size = gop;
    m_context->max_b_frames = 0;
    m_context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary *options = nullptr;
    if (m_name == QLatin1String("libx264")) {
        // A still picture gains nothing from look-ahead, and x264 would hold
        // the first packets (and so the FLV header) back for seconds.
        av_dict_set(&options, "tune", "zerolatency", 0);
        // Keeps the bit rate, and a tick on the GUI thread short: two slice
        // threads did best on a 1280 x 720 still (bench_rtmp_video).
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "threads", "2", 0);
    }
    int result = avcodec_open2(m_context, codec, &options);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (result < 0) {
        close();
        return result;
    }

    // Both sizes are equal, so only the pixel format changes here.
    m_scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
        SWS_BILINEAR, nullptr, nullptr, nullptr);
    m_frame = av_frame_alloc();
    if (!m_scaler || !m_frame) {
        close();
        return AVERROR(ENOMEM);
    }
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = width;
    m_frame->height = height;
    result = av_frame_get_buffer(m_frame, 0);
    if (result < 0) {
        close();
        return result;
    }
    return 0;
}

void RtmpVideoEncoder::close()
{
    // The next frame buffer starts without a picture; a key kept from before would make
    // sendPicture skip converting the same image after a reopen.
    m_convertedKey = 0;
    av_frame_free(&m_frame);
    sws_freeContext(m_scaler);
    // Unlike the two FFmpeg calls around it, sws_freeContext does not clear the caller's pointer.
    m_scaler = nullptr;
    avcodec_free_context(&m_context);
}

int RtmpVideoEncoder::width() const
{
    return m_context ? m_context->width : 0;
}

int RtmpVideoEncoder::height() const
{
    return m_context ? m_context->height : 0;
}

int RtmpVideoEncoder::sendPicture(const QImage &image, int64_t pts, bool key)
{
    if (!m_context || !m_frame || !m_scaler)
        return AVERROR(EINVAL);
    if (image.width() != m_context->width || image.height() != m_context->height
        || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32))
        return AVERROR(EINVAL);
    // A copy made here keeps the picture, so an unchanged still is not
    // converted again.
    const int writable = av_frame_make_writable(m_frame);
    if (writable < 0)
        return writable;
    if (image.cacheKey() != m_convertedKey) {
        const uint8_t *source[1] = { image.constBits() };
        const int stride[1] = { int(image.bytesPerLine()) };
        sws_scale(m_scaler, source, stride, 0, image.height(), m_frame->data, m_frame->linesize);
        m_convertedKey = image.cacheKey();
    }
    m_frame->pts = pts;
    m_frame->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    return avcodec_send_frame(m_context, m_frame);
}

int RtmpVideoEncoder::sendEndOfStream()
{
    // A null frame puts the encoder into draining: the remaining packets can be received until
    // AVERROR_EOF, but further pictures are refused.
    return m_context ? avcodec_send_frame(m_context, nullptr) : AVERROR(EINVAL);
}

int RtmpVideoEncoder::receivePacket(AVPacket *packet)
{
    return m_context ? avcodec_receive_packet(m_context, packet) : AVERROR(EINVAL);
}
