#pragma once

#include "audio/AudioStreamBackend.h"
#include "platform/JackServerWatch.h"

// The real audio library: forwards every call to PortAudio, starting it through
// Pa_InitializeEx, and watches the JACK server its JACK host attached to. One
// process-wide instance that nobody deletes; GUI thread.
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
    QStringList lostHostApis() override;

private:
    JackServerWatch m_jackWatch;
};
