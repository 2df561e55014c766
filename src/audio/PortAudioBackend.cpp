#include "audio/PortAudioBackend.h"

#include "platform/PaInitializeEx.h"

#include <pa_jack.h>

#include <QDebug>

#include <dlfcn.h>

namespace {
PaError linkedInitialize()
{
    const PaInitializeExParameters parameters { std::int32_t(sizeof(PaInitializeExParameters)), 0 };
    return Pa_InitializeEx(&parameters);
}

template <typename Function> bool resolve(void *handle, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}
} // namespace

PortAudioBackend::PortAudioBackend()
{
    static const Library linked { &linkedInitialize, &Pa_Terminate, &Pa_GetErrorText,
        &Pa_GetHostApiCount, &Pa_GetHostApiInfo, &Pa_HostApiTypeIdToHostApiIndex,
        &Pa_GetDeviceCount, &Pa_GetDeviceInfo, &Pa_GetDefaultInputDevice,
        &Pa_GetDefaultOutputDevice, &Pa_IsFormatSupported, &Pa_OpenStream, &Pa_StartStream,
        &Pa_AbortStream, &Pa_CloseStream, &Pa_IsStreamActive, &Pa_GetStreamInfo,
        &PaJack_SetClientName, {} };
    m_library.store(&linked);
}

PortAudioBackend *PortAudioBackend::instance()
{
    static PortAudioBackend backend;
    return &backend;
}

PaError PortAudioBackend::initialize(bool enableASIO)
{
    // A copy that lost its server still counts itself started: starting it
    // again would only raise that count and list the dead server's devices.
    if (m_libraryStuck)
        return paNoError;
    return startLibrary(enableASIO);
}

PaError PortAudioBackend::startLibrary(bool enableASIO)
{
    // Linux builds have no ASIO host API.
    Q_UNUSED(enableASIO);
    const Library &pa = library();
    const PaError result = pa.initialize();
    if (result == paNoError && pa.hostApiTypeIdToHostApiIndex(paJACK) >= 0)
        m_jackWatch.start();
    return result;
}

PaError PortAudioBackend::terminate()
{
    m_jackWatch.stop();
    return library().terminate();
}

PaError PortAudioBackend::initializeAfresh(bool enableASIO, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return paInternalError;
    };
    if (m_freshCopies >= kMaxFreshCopies)
        return fail(QStringLiteral("the audio library was started afresh %1 times already")
                        .arg(kMaxFreshCopies));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer cannot serve a second C library in a namespace of its own.
    return fail(QStringLiteral("a build with AddressSanitizer cannot start it afresh"));
#endif
#if defined(__SANITIZE_THREAD__)
    // The copy's own C library starts its threads past ThreadSanitizer, which
    // then meets our callbacks on threads it does not know.
    return fail(QStringLiteral("a build with ThreadSanitizer cannot start it afresh"));
#endif
    // A link-map namespace of its own gives the copy its own libjack and
    // PortAudio state; the stuck copy keeps its threads and streams.
    void *handle = dlmopen(LM_ID_NEWLM, "libportaudio.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return fail(QStringLiteral("a fresh copy of the audio library could not be loaded: %1")
                        .arg(QString::fromLocal8Bit(dlerror())));
    // Never unloaded: the copy's threads and callbacks may outlive any use of it.
    auto *fresh = new Library {};
    const bool complete = resolve(handle, "Pa_Initialize", fresh->initialize)
        && resolve(handle, "Pa_Terminate", fresh->terminate)
        && resolve(handle, "Pa_GetErrorText", fresh->errorText)
        && resolve(handle, "Pa_GetHostApiCount", fresh->hostApiCount)
        && resolve(handle, "Pa_GetHostApiInfo", fresh->hostApiInfo)
        && resolve(handle, "Pa_HostApiTypeIdToHostApiIndex", fresh->hostApiTypeIdToHostApiIndex)
        && resolve(handle, "Pa_GetDeviceCount", fresh->deviceCount)
        && resolve(handle, "Pa_GetDeviceInfo", fresh->deviceInfo)
        && resolve(handle, "Pa_GetDefaultInputDevice", fresh->defaultInputDevice)
        && resolve(handle, "Pa_GetDefaultOutputDevice", fresh->defaultOutputDevice)
        && resolve(handle, "Pa_IsFormatSupported", fresh->isFormatSupported)
        && resolve(handle, "Pa_OpenStream", fresh->openStream)
        && resolve(handle, "Pa_StartStream", fresh->startStream)
        && resolve(handle, "Pa_AbortStream", fresh->abortStream)
        && resolve(handle, "Pa_CloseStream", fresh->closeStream)
        && resolve(handle, "Pa_IsStreamActive", fresh->isStreamActive)
        && resolve(handle, "Pa_GetStreamInfo", fresh->streamInfo)
        && resolve(handle, "PaJack_SetClientName", fresh->setJackClientName);
    ++m_freshCopies;
    if (!complete) {
        delete fresh;
        return fail(QStringLiteral("the fresh copy of the audio library lacks a call"));
    }
    // The JACK client of the stuck copy keeps its name and still waits on
    // what the server of that name hands out; the same name again would let
    // it take the new client's wake-ups.
    fresh->jackClientName = QByteArrayLiteral("ORVIX-") + QByteArray::number(m_freshCopies);
    fresh->setJackClientName(fresh->jackClientName.constData());
    // The stuck copy's watch is left as it is; the new copy's host gets one.
    m_jackWatch.stop();
    m_library.store(fresh);
    m_libraryStuck = false;
    const PaError result = startLibrary(enableASIO);
    qInfo().noquote() << "Started a fresh copy of the audio library:"
                      << QString::fromUtf8(library().errorText(result));
    return result;
}

QStringList PortAudioBackend::lostHostApis()
{
    if (!m_libraryStuck && m_jackWatch.isWatching() && m_jackWatch.serverLost())
        m_libraryStuck = true;
    if (!m_libraryStuck)
        return {};
    const Library &pa = library();
    const PaHostApiInfo *info = pa.hostApiInfo(pa.hostApiTypeIdToHostApiIndex(paJACK));
    return info ? QStringList { QString::fromUtf8(info->name) } : QStringList {};
}

std::optional<bool> PortAudioBackend::lostServerAnswers(const QString &hostApiName)
{
    // Only JACK's server is watched; other hosts are found by a search.
    if (!hostApiName.contains(QLatin1String("JACK")))
        return std::nullopt;
    return JackServerWatch::serverAnswers();
}

QString PortAudioBackend::errorText(PaError error)
{
    const char *text = library().errorText(error);
    return text ? QString::fromUtf8(text) : QString();
}

PaHostApiIndex PortAudioBackend::hostApiCount()
{
    return library().hostApiCount();
}

const PaHostApiInfo *PortAudioBackend::hostApiInfo(PaHostApiIndex index)
{
    return library().hostApiInfo(index);
}

PaDeviceIndex PortAudioBackend::deviceCount()
{
    return library().deviceCount();
}

const PaDeviceInfo *PortAudioBackend::deviceInfo(PaDeviceIndex index)
{
    return library().deviceInfo(index);
}

PaDeviceIndex PortAudioBackend::defaultInputDevice()
{
    return library().defaultInputDevice();
}

PaDeviceIndex PortAudioBackend::defaultOutputDevice()
{
    return library().defaultOutputDevice();
}

PaError PortAudioBackend::isFormatSupported(
    const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
{
    return library().isFormatSupported(input, output, sampleRate);
}

PaError PortAudioBackend::openStream(PaStream **stream, const PaStreamParameters *input,
    const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
    PaStreamFlags flags, PaStreamCallback *callback, void *userData)
{
    return library().openStream(
        stream, input, output, sampleRate, framesPerBuffer, flags, callback, userData);
}

PaError PortAudioBackend::startStream(PaStream *stream)
{
    return library().startStream(stream);
}

PaError PortAudioBackend::abortStream(PaStream *stream)
{
    return library().abortStream(stream);
}

PaError PortAudioBackend::closeStream(PaStream *stream)
{
    return library().closeStream(stream);
}

PaError PortAudioBackend::isStreamActive(PaStream *stream)
{
    return library().isStreamActive(stream);
}

const PaStreamInfo *PortAudioBackend::streamInfo(PaStream *stream)
{
    return library().streamInfo(stream);
}
