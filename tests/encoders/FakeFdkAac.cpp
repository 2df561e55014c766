// Test-only stand-in for the fdk-aac encoder library: exports the six entry
// points the AAC encoder looks up, over FFmpeg's native AAC-LC encoder, with
// ADTS framing. Never installed; loaded only by tests that point the loader at
// it. Every object type is encoded as AAC-LC (FFmpeg has no SBR encoder).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>
#include <map>

namespace {

struct StandInEncoder
{
    std::map<unsigned, unsigned> params;
    AVCodecContext *context = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    unsigned maxChannels = 2;
    bool draining = false;
};

const int kRates[13]
    = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };

int rateIndex(int rate)
{
    for (int i = 0; i < 13; ++i)
        if (kRates[i] == rate)
            return i;
    return 3;
}

unsigned g_lastAot = 0;
int g_lastBitrateMode = -1;
int g_lastBandwidth = -1;

unsigned param(const StandInEncoder *e, unsigned id, unsigned fallback)
{
    auto it = e->params.find(id);
    return it == e->params.end() ? fallback : it->second;
}

// Copies received packets behind ADTS headers; false when the area is full.
int drain(StandInEncoder *e, unsigned char *out, int capacity, int &written)
{
    for (;;) {
        const int r = avcodec_receive_packet(e->context, e->packet);
        if (r == AVERROR(EAGAIN))
            return 0;
        if (r == AVERROR_EOF)
            return 1;
        if (r < 0)
            return -1;
        const int length = e->packet->size + 7;
        if (written + length <= capacity) {
            const int channels = int(param(e, 0x0106, 2));
            const int index = rateIndex(int(param(e, 0x0103, 48000)));
            unsigned char *h = out + written;
            h[0] = 0xFF;
            h[1] = 0xF1;
            h[2] = (1 << 6) | (index << 2) | ((channels >> 2) & 1);
            h[3] = ((channels & 3) << 6) | ((length >> 11) & 3);
            h[4] = (length >> 3) & 0xFF;
            h[5] = ((length & 7) << 5) | 0x1F;
            h[6] = 0xFC;
            std::memcpy(h + 7, e->packet->data, size_t(e->packet->size));
            written += length;
        }
        av_packet_unref(e->packet);
        // One packet per call while draining, like the real library.
        if (e->draining)
            return 0;
    }
}

struct BufDesc
{
    int numBufs;
    void **bufs;
    int *bufferIdentifiers;
    int *bufSizes;
    int *bufElSizes;
};
struct InArgs
{
    int numInSamples;
    int numAncBytes;
};
struct OutArgs
{
    int numOutBytes;
    int numInSamples;
    int numAncBytes;
    int bitResState;
};
struct InfoStruct
{
    unsigned maxOutBufBytes;
    unsigned maxAncBytes;
    unsigned inBufFillLevel;
    unsigned inputChannels;
    unsigned frameLength;
    unsigned nDelay;
    unsigned nDelayCore;
    unsigned char confBuf[64];
    unsigned confSize;
};

} // namespace

extern "C" {

__attribute__((visibility("default"))) int aacEncOpen(
    StandInEncoder **handle, unsigned, unsigned maxChannels)
{
    auto *e = new StandInEncoder;
    e->maxChannels = maxChannels;
    *handle = e;
    g_lastAot = 0;
    g_lastBitrateMode = -1;
    g_lastBandwidth = -1;
    return 0;
}

__attribute__((visibility("default"))) int aacEncoder_SetParam(
    StandInEncoder *e, unsigned id, unsigned value)
{
    if (!e)
        return 0x20;
    e->params[id] = value;
    if (id == 0x0100)
        g_lastAot = value;
    if (id == 0x0102)
        g_lastBitrateMode = int(value);
    if (id == 0x0203)
        g_lastBandwidth = int(value);
    return 0;
}

__attribute__((visibility("default"))) unsigned aacEncoder_GetParam(StandInEncoder *e, unsigned id)
{
    if (!e)
        return 0;
    if (id == 0x0101 && e->context)
        return unsigned(e->context->bit_rate);
    return param(e, id, 0);
}

__attribute__((visibility("default"))) int aacEncInfo(StandInEncoder *e, InfoStruct *info)
{
    if (!e || !info)
        return 0x20;
    std::memset(info, 0, sizeof(*info));
    info->frameLength = e->context ? unsigned(e->context->frame_size) : 1024;
    info->inputChannels = param(e, 0x0106, 2);
    info->maxOutBufBytes = 6144 * info->inputChannels;
    return 0;
}

__attribute__((visibility("default"))) int aacEncEncode(StandInEncoder *e, const BufDesc *inDesc,
    const BufDesc *outDesc, const InArgs *inArgs, OutArgs *outArgs)
{
    if (!e)
        return 0x20;
    if (!inDesc && !outDesc && !inArgs && !outArgs) {
        const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        const int channels = int(param(e, 0x0106, 2));
        if (!codec || channels < 1 || channels > int(e->maxChannels))
            return 0x40;
        e->context = avcodec_alloc_context3(codec);
        e->context->sample_fmt = AV_SAMPLE_FMT_FLTP;
        e->context->sample_rate = int(param(e, 0x0103, 48000));
        av_channel_layout_default(&e->context->ch_layout, channels);
        e->context->bit_rate = param(e, 0x0101, 128000);
        if (avcodec_open2(e->context, codec, nullptr) < 0) {
            avcodec_free_context(&e->context);
            return 0x40;
        }
        e->frame = av_frame_alloc();
        e->frame->format = AV_SAMPLE_FMT_FLTP;
        e->frame->nb_samples = e->context->frame_size;
        av_channel_layout_copy(&e->frame->ch_layout, &e->context->ch_layout);
        e->frame->sample_rate = e->context->sample_rate;
        av_frame_get_buffer(e->frame, 0);
        e->packet = av_packet_alloc();
        return 0;
    }
    if (!e->context)
        return 0x60;
    outArgs->numOutBytes = 0;
    auto *out = static_cast<unsigned char *>(outDesc->bufs[0]);
    const int capacity = outDesc->bufSizes[0];
    int written = 0;
    if (inArgs->numInSamples == -1) {
        if (!e->draining) {
            e->draining = true;
            avcodec_send_frame(e->context, nullptr);
        }
        const int r = drain(e, out, capacity, written);
        outArgs->numOutBytes = written;
        if (r == 1)
            return 0x80;
        return r < 0 ? 0x60 : 0;
    }
    const int channels = e->context->ch_layout.nb_channels;
    const int frames = inArgs->numInSamples / channels;
    if (frames != e->context->frame_size || inDesc->bufElSizes[0] != 4)
        return 0x60;
    const auto *pcm = static_cast<const int *>(inDesc->bufs[0]);
    av_frame_make_writable(e->frame);
    for (int c = 0; c < channels; ++c) {
        auto *plane = reinterpret_cast<float *>(e->frame->data[c]);
        for (int i = 0; i < frames; ++i)
            plane[i] = float(double(pcm[i * channels + c]) / 2147483648.0);
    }
    if (avcodec_send_frame(e->context, e->frame) < 0)
        return 0x60;
    const int r = drain(e, out, capacity, written);
    outArgs->numOutBytes = written;
    outArgs->numInSamples = inArgs->numInSamples;
    return r < 0 ? 0x60 : 0;
}

__attribute__((visibility("default"))) int aacEncClose(StandInEncoder **handle)
{
    if (!handle || !*handle)
        return 0;
    StandInEncoder *e = *handle;
    avcodec_free_context(&e->context);
    av_frame_free(&e->frame);
    av_packet_free(&e->packet);
    delete e;
    *handle = nullptr;
    return 0;
}

// Read back by tests: what the last opened encoder was told.
__attribute__((visibility("default"))) unsigned orvixStandInLastAot()
{
    return g_lastAot;
}
__attribute__((visibility("default"))) int orvixStandInLastBitrateMode()
{
    return g_lastBitrateMode;
}
__attribute__((visibility("default"))) int orvixStandInLastBandwidth()
{
    return g_lastBandwidth;
}

} // extern "C"
