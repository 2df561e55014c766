#include "audio/PortAudioBackend.h"

#include "platform/PaInitializeEx.h"

PortAudioBackend *PortAudioBackend::instance()
{
    static PortAudioBackend backend;
    return &backend;
}

PaError PortAudioBackend::initialize(bool enableASIO)
{
    const PaInitializeExParameters parameters { std::int32_t(sizeof(PaInitializeExParameters)),
        enableASIO ? 1 : 0 };
    const PaError result = Pa_InitializeEx(&parameters);
    if (result == paNoError && Pa_HostApiTypeIdToHostApiIndex(paJACK) >= 0)
        m_jackWatch.start();
    return result;
}

PaError PortAudioBackend::terminate()
{
    m_jackWatch.stop();
    return Pa_Terminate();
}

QStringList PortAudioBackend::lostHostApis()
{
    if (!m_jackWatch.isWatching() || !m_jackWatch.serverLost())
        return {};
    const PaHostApiInfo *info = Pa_GetHostApiInfo(Pa_HostApiTypeIdToHostApiIndex(paJACK));
    return info ? QStringList { QString::fromUtf8(info->name) } : QStringList {};
}

QString PortAudioBackend::errorText(PaError error)
{
    const char *text = Pa_GetErrorText(error);
    return text ? QString::fromUtf8(text) : QString();
}

PaHostApiIndex PortAudioBackend::hostApiCount()
{
    return Pa_GetHostApiCount();
}

const PaHostApiInfo *PortAudioBackend::hostApiInfo(PaHostApiIndex index)
{
    return Pa_GetHostApiInfo(index);
}

PaDeviceIndex PortAudioBackend::deviceCount()
{
    return Pa_GetDeviceCount();
}

const PaDeviceInfo *PortAudioBackend::deviceInfo(PaDeviceIndex index)
{
    return Pa_GetDeviceInfo(index);
}

PaDeviceIndex PortAudioBackend::defaultInputDevice()
{
    return Pa_GetDefaultInputDevice();
}

PaDeviceIndex PortAudioBackend::defaultOutputDevice()
{
    return Pa_GetDefaultOutputDevice();
}

PaError PortAudioBackend::isFormatSupported(
    const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
{
    return Pa_IsFormatSupported(input, output, sampleRate);
}

PaError PortAudioBackend::openStream(PaStream **stream, const PaStreamParameters *input,
    const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
    PaStreamFlags flags, PaStreamCallback *callback, void *userData)
{
    return Pa_OpenStream(
        stream, input, output, sampleRate, framesPerBuffer, flags, callback, userData);
}

PaError PortAudioBackend::startStream(PaStream *stream)
{
    return Pa_StartStream(stream);
}

PaError PortAudioBackend::abortStream(PaStream *stream)
{
    return Pa_AbortStream(stream);
}

PaError PortAudioBackend::closeStream(PaStream *stream)
{
    return Pa_CloseStream(stream);
}

PaError PortAudioBackend::isStreamActive(PaStream *stream)
{
    return Pa_IsStreamActive(stream);
}

const PaStreamInfo *PortAudioBackend::streamInfo(PaStream *stream)
{
    return Pa_GetStreamInfo(stream);
}
