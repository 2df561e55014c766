// Test-only stand-in for the fdk-aac encoder library that misbehaves on
// request, for the faults the real library never shows: a failing frame, a
// drain that never ends, output counts beyond the area it was given, a frame
// length out of range. Exports the six entry points the AAC encoder looks up;
// its bytes are a counting pattern, not AAC. Never installed; loaded only by
// the test that points the loader at it, on that test's thread.
// Built a second time with ORVIX_STANDIN_WITHOUT_INFO, lacking aacEncInfo.

#include <cstring>

namespace {

enum Fault : int {
    None = 0,
    FailThirdFrame = 1,
    FlushNeverEnds = 2,
    ClaimsMoreThanArea = 3,
    FrameLengthTooLong = 4,
};

constexpr int kFrameLength = 1024;
constexpr int kBytesPerFrame = 100;
constexpr int kFlushRounds = 2;

struct StandInEncoder
{
    unsigned channels = 2;
    int frames = 0;
    int flushRounds = 0;
    bool open = false;
};

int g_fault = None;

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

int put(const BufDesc *outDesc, OutArgs *outArgs, int length, unsigned char pattern)
{
    const int capacity = outDesc->bufSizes[0];
    if (g_fault == ClaimsMoreThanArea) {
        outArgs->numOutBytes = capacity + 1000;
        return 0;
    }
    if (length > capacity)
        return 0x60;
    std::memset(outDesc->bufs[0], pattern, size_t(length));
    outArgs->numOutBytes = length;
    return 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void orvixStandInSetFault(int fault)
{
    g_fault = fault;
}

__attribute__((visibility("default"))) int aacEncOpen(
    StandInEncoder **handle, unsigned, unsigned maxChannels)
{
    auto *e = new StandInEncoder;
    e->channels = maxChannels;
    *handle = e;
    return 0;
}

__attribute__((visibility("default"))) int aacEncoder_SetParam(
    StandInEncoder *e, unsigned id, unsigned value)
{
    if (!e)
        return 0x20;
    if (id == 0x0106)
        e->channels = value;
    return 0;
}

__attribute__((visibility("default"))) unsigned aacEncoder_GetParam(StandInEncoder *e, unsigned id)
{
    if (!e)
        return 0;
    return id == 0x0106 ? e->channels : 0;
}

#ifndef ORVIX_STANDIN_WITHOUT_INFO
__attribute__((visibility("default"))) int aacEncInfo(StandInEncoder *e, InfoStruct *info)
{
    if (!e || !info)
        return 0x20;
    std::memset(info, 0, sizeof(*info));
    info->frameLength = g_fault == FrameLengthTooLong ? 4096 : kFrameLength;
    info->inputChannels = e->channels;
    info->nDelay = kFrameLength;
    return 0;
}
#endif

__attribute__((visibility("default"))) int aacEncEncode(StandInEncoder *e, const BufDesc *inDesc,
    const BufDesc *outDesc, const InArgs *inArgs, OutArgs *outArgs)
{
    if (!e)
        return 0x20;
    if (!inDesc && !outDesc && !inArgs && !outArgs) {
        e->open = true;
        return 0;
    }
    if (!e->open)
        return 0x60;
    if (inArgs->numInSamples == -1) {
        if (g_fault != FlushNeverEnds && e->flushRounds >= kFlushRounds)
            return 0x80;
        ++e->flushRounds;
        return put(outDesc, outArgs, kBytesPerFrame, 0xEE);
    }
    if (inArgs->numInSamples != kFrameLength * int(e->channels))
        return 0x60;
    ++e->frames;
    outArgs->numInSamples = inArgs->numInSamples;
    if (g_fault == FailThirdFrame && e->frames == 3)
        return 0x60;
    return put(outDesc, outArgs, kBytesPerFrame, static_cast<unsigned char>(e->frames));
}

__attribute__((visibility("default"))) int aacEncClose(StandInEncoder **handle)
{
    if (!handle || !*handle)
        return 0;
    delete *handle;
    *handle = nullptr;
    return 0;
}

} // extern "C"
