/*
 * Presents PortAudio's devices and those of a separate JACK client as one list, with JACK's
 * numbers starting where PortAudio's end. initialize() starts PortAudio first, then opens the JACK
 * client; its index in m_jackHostApi switches the merging on, and without it the device queries
 * pass to PortAudio alone. Device numbers coming in are split by jackDevice() and, for streams, by
 * route(); once a stream is open, each call asks which side owns it. A lost JACK server is latched
 * in m_jackLost, which stays set until a successful initialize() or a terminate().
 */
#include "audio/PortAudioBackend.h"

#include "platform/PaInitializeEx.h"

#include <jack/jack.h>
#include <pa_jack.h>

#include <QByteArray>
#include <QDebug>

PortAudioBackend *PortAudioBackend::instance()
{
    static PortAudioBackend backend;
    return &backend;
}

PaError PortAudioBackend::initialize(bool enableASIO)
{
    // A name one longer than JACK takes but not longer than PortAudio checks
    // keeps PortAudio's JACK host from joining the server; the line JACK
    // writes about it is kept out of the log.
    static const QByteArray refusedName(jack_client_name_size(), 'x');
    // PortAudio's JACK host asks libjack too: not while a dead server's
    // client is still being closed.
    m_jack.awaitClosed(JackStreamBackend::kOpenDeadlineMs);
    // PortAudio keeps this pointer instead of copying the name, which is why the array is static.
    // If jack_client_name_size() is 64, the closing zero included, JACK takes 63 characters and is
    // offered 64.
    PaJack_SetClientName(refusedName.constData());
    void (*const reportError)(const char *) = jack_error_callback;
    jack_set_error_function([](const char *) { });
    const PaInitializeExParameters parameters { std::int32_t(sizeof(PaInitializeExParameters)),
        enableASIO ? 1 : 0 };
    const PaError result = Pa_InitializeEx(&parameters);
    // Restored before the result is checked, so a failed start does not leave JACK's messages
    // silenced.
    jack_set_error_function(reportError);
    if (result != paNoError)
        return result;
    // Only a start that succeeded is undone later; terminate() skips Pa_Terminate() without this
    // flag.
    m_started = true;
    m_jackHostApi = -1;
    m_jackLost = false;
    // A PortAudio whose JACK host joined all the same keeps serving it.
    if (Pa_HostApiTypeIdToHostApiIndex(paJACK) >= 0)
        return paNoError;
    // JACK takes the number after PortAudio's last host API: with 2 of them, 0 and 1, it becomes 2
    // and hostApiCount() answers 3. m_jackHostApi is set only once the client is open, so
    // servesJack() stays false on a refusal.
    m_jack.setHostApiIndex(Pa_GetHostApiCount());
    QString why;
    // A JACK client that does not open is no error: the start still succeeds and only PortAudio's
    // devices are offered.
    if (m_jack.open(&why)) {
        m_jackHostApi = Pa_GetHostApiCount();
        // Forgetting the reason lets the same refusal be logged again if it returns after a good
        // start.
        m_jackRefusal.clear();
    } else if (!why.isEmpty() && why != m_jackRefusal) {
        m_jackRefusal = why;
        qWarning().noquote() << "The devices of the JACK audio server cannot be used:" << why;
    }
    return paNoError;
}

PaError PortAudioBackend::terminate()
{
    m_jack.close();
    m_jackHostApi = -1;
    m_jackLost = false;
    if (!m_started)
        return paNotInitialized;
    m_started = false;
    return Pa_Terminate();
}

PaError PortAudioBackend::initializeAfresh(bool enableASIO, QString *why)
{
    Q_UNUSED(enableASIO);
    // Only a stream of a PortAudio host that hangs leaves the library running;
    // a second PortAudio cannot stand beside it.
    if (why)
        *why = QStringLiteral("a device stopped answering and the audio library cannot be shut "
                              "down while it hangs");
    return paInternalError;
}

QStringList PortAudioBackend::lostHostApis()
{
    // The client of a server that went away is closed here; its streams
    // still close at once, and the next start serves the server's return.
    if (m_jack.serverLost())
        m_jackLost = true;
    const QString xruns = m_jack.xrunReport();
    if (!xruns.isEmpty())
        qWarning().noquote() << xruns;
    // Reported from the latch, not from the check above alone, so the answer holds after the
    // client has been closed.
    return m_jackLost ? QStringList { QString::fromLatin1(JackStreamBackend::kHostApiName) }
                      : QStringList {};
}

std::optional<bool> PortAudioBackend::lostServerAnswers(
    const QString &hostApiName, const QString &deviceName)
{
    // Only JACK's server is watched; other hosts are found by a search.
    if (!hostApiName.contains(QLatin1String("JACK")))
        return std::nullopt;
    // The client of the dead server goes first: a probe would attach to
    // what it still holds.
    if (m_jack.serverLost())
        m_jackLost = true;
    // A probe of its own with a deadline, or the open client's port list
    // where only a device's client went away.
    return m_jack.deviceAnswers(deviceName.toUtf8());
}

std::optional<int> PortAudioBackend::xruns(const QString &hostApiName)
{
    // A name containing JACK is enough here, and the client has to be open; isFreewheeling() and
    // isStalled() compare the whole name and need the host to be served.
    if (!hostApiName.contains(QLatin1String("JACK")) || !m_jack.isOpen())
        return std::nullopt;
    return m_jack.xruns();
}

bool PortAudioBackend::isFreewheeling(const QString &hostApiName)
{
    return servesJack() && hostApiName == QLatin1String(JackStreamBackend::kHostApiName)
        && m_jack.isFreewheeling();
}

bool PortAudioBackend::isStalled(const QString &hostApiName)
{
    return servesJack() && hostApiName == QLatin1String(JackStreamBackend::kHostApiName)
        && m_jack.stalled();
}

std::optional<int> PortAudioBackend::listedInputChannels(
    const QString &hostApiName, const QString &deviceName)
{
    if (!servesJack() || hostApiName != QLatin1String(JackStreamBackend::kHostApiName))
        return std::nullopt;
    if (m_jack.serverLost())
        m_jackLost = true;
    return m_jack.capturePortCount(deviceName.toUtf8());
}

std::optional<AudioStreamBackend::ChannelAbsence> PortAudioBackend::absentChannels(
    const QString &hostApiName, const QString &deviceName, bool input)
{
    if (!servesJack() || hostApiName != QLatin1String(JackStreamBackend::kHostApiName))
        return std::nullopt;
    const std::optional<JackStreamBackend::Absence> absence
        = m_jack.absentChannels(deviceName.toUtf8(), input);
    if (!absence)
        return std::nullopt;
    return ChannelAbsence { absence->channels, absence->absent };
}

QString PortAudioBackend::errorText(PaError error)
{
    const char *text = Pa_GetErrorText(error);
    return text ? QString::fromUtf8(text) : QString();
}

PaDeviceIndex PortAudioBackend::portAudioDevices() const
{
    // An error code is negative and counts as no devices here, since this number is the offset of
    // JACK's first device; deviceCount() passes the error on instead.
    const PaDeviceIndex count = Pa_GetDeviceCount();
    return count > 0 ? count : 0;
}

int PortAudioBackend::listArrivedDevices()
{
    // JACK's devices come last, so PortAudio's numbers and JACK's earlier
    // ones stay.
    if (m_jack.serverLost())
        m_jackLost = true;
    if (!servesJack() || m_jackLost)
        return 0;
    return m_jack.listArrivedDevices();
}

int PortAudioBackend::jackDevice(PaDeviceIndex index) const
{
    // With 5 PortAudio devices and 2 of JACK, index 5 gives 0, 6 gives 1, and 4 or 7 give -1.
    if (!servesJack() || index < portAudioDevices())
        return -1;
    const int device = index - portAudioDevices();
    return device < m_jack.deviceCount() ? device : -1;
}

PaHostApiIndex PortAudioBackend::hostApiCount()
{
    const PaHostApiIndex count = Pa_GetHostApiCount();
    // A negative count is an error code and must stay as it is; adding 1 would make another code
    // of it.
    return count < 0 || !servesJack() ? count : count + 1;
}

const PaHostApiInfo *PortAudioBackend::hostApiInfo(PaHostApiIndex index)
{
    if (!servesJack() || index != m_jackHostApi)
        return Pa_GetHostApiInfo(index);
    const int devices = m_jack.deviceCount();
    const int first = portAudioDevices();
    const int preferred = m_jack.defaultDevice();
    // Rebuilt on each such call in one member, so an earlier pointer shows the newest values. The
    // defaults are given as merged numbers: JACK's device 1 after 5 PortAudio devices is 6.
    m_jackHostApiInfo = { 1, paJACK, JackStreamBackend::kHostApiName, devices,
        preferred >= 0 ? first + preferred : paNoDevice,
        preferred >= 0 ? first + preferred : paNoDevice };
    return &m_jackHostApiInfo;
}

PaDeviceIndex PortAudioBackend::deviceCount()
{
    const PaDeviceIndex count = Pa_GetDeviceCount();
    return count < 0 || !servesJack() ? count : count + m_jack.deviceCount();
}

const PaDeviceInfo *PortAudioBackend::deviceInfo(PaDeviceIndex index)
{
    const int jack = jackDevice(index);
    if (jack >= 0)
        return m_jack.deviceInfo(jack);
    // Indexes past the merged end give null; negative ones are left to PortAudio, which answers
    // null too.
    return index < portAudioDevices() ? Pa_GetDeviceInfo(index) : nullptr;
}

PaDeviceIndex PortAudioBackend::orJackDefault(PaDeviceIndex device) const
{
    if (device != paNoDevice || !servesJack())
        return device;
    const int jack = m_jack.defaultDevice();
    return jack >= 0 ? portAudioDevices() + jack : paNoDevice;
}

PaDeviceIndex PortAudioBackend::defaultInputDevice()
{
    return orJackDefault(Pa_GetDefaultInputDevice());
}

PaDeviceIndex PortAudioBackend::defaultOutputDevice()
{
    return orJackDefault(Pa_GetDefaultOutputDevice());
}

PortAudioBackend::Route PortAudioBackend::route(
    const PaStreamParameters *input, const PaStreamParameters *output) const
{
    Route route;
    const bool inputJack = input && jackDevice(input->device) >= 0;
    const bool outputJack = output && jackDevice(output->device) >= 0;
    route.jack = inputJack || outputJack;
    if (!route.jack)
        return route;
    // Each side that is given has to be JACK's: a JACK input with a PortAudio output is mixed, a
    // JACK input alone is not.
    route.mixed = (input && !inputJack) || (output && !outputJack);
    if (input && inputJack) {
        // Copied so that the caller's parameters keep the merged number while JACK gets its own.
        route.jackInput = *input;
        route.jackInput.device = jackDevice(input->device);
        route.hasInput = true;
    }
    if (output && outputJack) {
        route.jackOutput = *output;
        route.jackOutput.device = jackDevice(output->device);
        route.hasOutput = true;
    }
    return route;
}

PaError PortAudioBackend::isFormatSupported(
    const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
{
    // The route stays in a local until the call returns, because input() and output() point into
    // it.
    const Route jack = route(input, output);
    if (jack.mixed)
        return paBadIODeviceCombination;
    if (jack.jack)
        return m_jack.isFormatSupported(jack.input(), jack.output(), sampleRate);
    return Pa_IsFormatSupported(input, output, sampleRate);
}

PaError PortAudioBackend::openStream(PaStream **stream, const PaStreamParameters *input,
    const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
    PaStreamFlags flags, PaStreamCallback *callback, void *userData)
{
    const Route jack = route(input, output);
    if (jack.mixed)
        return paBadIODeviceCombination;
    // Float samples pass JACK unchanged: there is nothing to dither.
    if (jack.jack)
        return m_jack.openStream(
            stream, jack.input(), jack.output(), sampleRate, framesPerBuffer, callback, userData);
    return Pa_OpenStream(
        stream, input, output, sampleRate, framesPerBuffer, flags, callback, userData);
}

PaError PortAudioBackend::startStream(PaStream *stream)
{
    // Both kinds of stream come in as the same handle type, so the owner is asked before the
    // pointer reaches either library.
    return m_jack.ownsStream(stream) ? m_jack.startStream(stream) : Pa_StartStream(stream);
}

PaError PortAudioBackend::abortStream(PaStream *stream)
{
    return m_jack.ownsStream(stream) ? m_jack.abortStream(stream) : Pa_AbortStream(stream);
}

PaError PortAudioBackend::closeStream(PaStream *stream)
{
    return m_jack.ownsStream(stream) ? m_jack.closeStream(stream) : Pa_CloseStream(stream);
}

PaError PortAudioBackend::isStreamActive(PaStream *stream)
{
    return m_jack.ownsStream(stream) ? m_jack.isStreamActive(stream) : Pa_IsStreamActive(stream);
}

const PaStreamInfo *PortAudioBackend::streamInfo(PaStream *stream)
{
    return m_jack.ownsStream(stream) ? m_jack.streamInfo(stream) : Pa_GetStreamInfo(stream);
}
