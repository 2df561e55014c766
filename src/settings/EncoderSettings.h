#pragma once

#include "encoders/Encoder.h"

#include <QString>

// One encoder preset (element of the settings array "Encoder"): a name, the
// codec and one sub-record per codec. Only the sub-record of the preset's own
// codec is stored. A copyable value; edited on the GUI thread, copied to
// encoder threads.
struct EncoderSettings
{
    struct Mp3Settings
    {
        int bitRate = 128;
        int sampleRate = 48000;
        int encodingMode = 0; // 0 CBR, 1 VBR, 2 ABR
        int quality = 3;
        int stereoMode = 0; // 0 auto, 1 stereo, 2 joint stereo
        int vbrQuality = 4;
        int vbrMinBitRate = 32;
        int vbrMaxBitRate = 320;
        bool vbrForceMinBitRate = false;
        bool lowPassFreqActive = false;
        double lowPassFreq = 0;
        bool lowPassWidthActive = false;
        double lowPassWidth = 0;
        bool highPassFreqActive = false;
        double highPassFreq = 0;
        bool highPassWidthActive = false;
        double highPassWidth = 0;

        bool operator==(const Mp3Settings &) const = default;
    };

    struct AacSettings
    {
        int bitRate = 128;
        int sampleRate = 48000;
        int encodingMode = 0; // 0 CBR, 1 VBR
        int profile = 0; // 0 AAC-LC, 1 HE-AAC v1, 2 HE-AAC v2
        int manualBandwidth = 20000;
        bool enableManualBandwidth = false;
        bool afterburner = true;

        bool operator==(const AacSettings &) const = default;
    };

    struct OpusSettings
    {
        int bitRate = 128;
        int sampleRate = 48000;
        int encodingMode = 1; // 0 CBR, otherwise VBR
        int quality = 10;
        int optimization = 0; // 0 music, 1 speech
        int maxBandwidth = 4; // 0 4 kHz .. 4 20 kHz

        bool operator==(const OpusSettings &) const = default;
    };

    struct VorbisSettings
    {
        int bitRate = 128;
        int sampleRate = 48000;
        int encodingMode = 1; // 0 CBR, 1 quality VBR, 2 ABR
        float vbrQuality = 1.0f;
        int abrMinBitrate = 0;
        int abrMaxBitrate = 0;

        bool operator==(const VorbisSettings &) const = default;
    };

    struct FlacSettings
    {
        int bitDepth = 0; // 0 16 bit, 1 24 bit
        int sampleRate = 48000;

        bool operator==(const FlacSettings &) const = default;
    };

    struct WavSettings
    {
        int bitDepth = 0; // 0 16 bit, 1 24 bit, 2 32 bit

        bool operator==(const WavSettings &) const = default;
    };

    QString name;
    Encoder::Codec codec = Encoder::MP3;
    Mp3Settings mp3;
    AacSettings aac;
    OpusSettings opus;
    VorbisSettings vorbis;
    FlacSettings flac;
    WavSettings wav;

    bool operator==(const EncoderSettings &) const = default;
};
