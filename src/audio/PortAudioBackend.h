#pragma once

#include "audio/AudioStreamBackend.h"

// The real audio library: forwards every call to PortAudio, starting it through
// Pa_InitializeEx. Stateless; one process-wide instance that nobody deletes.
class PortAudioBackend final : public AudioStreamBackend
{
public:
    static PortAudioBackend *instance();

    PaError initialize(bool enableASIO) override;
    PaError terminate() override;
    QString errorText(PaError error) override;

    PaHostApiIndex hostApiCount() override;
    const PaHostApiInfo *hostApiInfo(PaHostApiIndex index) override;
    PaDeviceIndex deviceCount() override;
    const PaDeviceInfo *deviceInfo(PaDeviceIndex index) override;
    PaDeviceIndex defaultInputDevice() override;
    PaDeviceIndex defaultOutputDevice() override;

    PaError isFormatSupported(const PaStreamParameters *input, const PaStreamParameters *output,
        double sampleRate) override;
    PaError openStream(PaStream **stream, const PaStreamParameters *input,
        const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
        PaStreamFlags flags, PaStreamCallback *callback, void *userData) override;
    PaError startStream(PaStream *stream) override;
    PaError abortStream(PaStream *stream) override;
    PaError closeStream(PaStream *stream) override;
    PaError isStreamActive(PaStream *stream) override;
    const PaStreamInfo *streamInfo(PaStream *stream) override;
};
