#pragma once

#include <QString>

// Our own declaration of the part of the fdk-aac encoder interface that the
// AAC encoder looks up at run time (ABI of fdk-aac major version 2), and the
// process-wide binding to the loaded library. Written while an AAC Encoder is
// constructed on the GUI thread, read by AAC encoders on their threads.
namespace FdkAac {

// Opaque encoder instance of the library; declared here so the name never
// binds to our own Encoder class.
struct EncoderInstance;
using Handle = EncoderInstance *;

enum Error : int {
    Ok = 0x0000,
    EncodeEof = 0x0080,
};

enum Param : unsigned {
    Aot = 0x0100,
    Bitrate = 0x0101,
    BitrateMode = 0x0102,
    Samplerate = 0x0103,
    ChannelMode = 0x0106,
    ChannelOrder = 0x0107,
    Afterburner = 0x0200,
    Bandwidth = 0x0203,
    Transmux = 0x0300,
};

enum BufferId : int { InAudioData = 0, OutBitstreamData = 3 };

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

using OpenFn = int (*)(Handle *encoder, unsigned encModules, unsigned maxChannels);
using SetParamFn = int (*)(Handle encoder, unsigned param, unsigned value);
using GetParamFn = unsigned (*)(Handle encoder, unsigned param);
using EncodeFn = int (*)(Handle encoder, const BufDesc *inBufDesc, const BufDesc *outBufDesc,
    const InArgs *inArgs, OutArgs *outArgs);
using InfoFn = int (*)(Handle encoder, InfoStruct *info);
using CloseFn = int (*)(Handle *encoder);

struct Api
{
    OpenFn open = nullptr;
    SetParamFn setParam = nullptr;
    GetParamFn getParam = nullptr;
    EncodeFn encode = nullptr;
    InfoFn info = nullptr;
    CloseFn close = nullptr;
    bool loaded = false;
};

// The process-wide binding.
Api &api();

// The file name that loadFdkAacLibrary looks up; tests point it at a stand-in.
void setLibraryName(const QString &name);
QString libraryName();

} // namespace FdkAac

// Loads the fdk-aac library by name and binds its six encoder entry points;
// the binding stays as it was when the library or an entry point is missing.
void loadFdkAacLibrary();
