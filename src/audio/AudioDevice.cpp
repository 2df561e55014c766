/*
 * Opens, runs and closes PortAudio streams for one device and fans each library callback out to
 * registered callbacks. The start methods share startStream(), which validates the request, opens
 * and starts the stream, and passes the device as user data so that the static callbacks can find
 * it. Register callbacks before starting, because the lists are read without a lock and changes
 * are refused while a stream is open. Stopping goes through closeHandle() to releaseStream(),
 * which gives the device up when the library does not answer. An input stream may also have a
 * watchdog thread that feeds silence to the same input callbacks.
 */
#include "audio/AudioDevice.h"

#include "audio/AudioDebugRecorder.h"
#include "audio/AudioStreamBackend.h"
#include "audio/PortAudioBackend.h"
#include "audio/PortAudioCallGuard.h"
#include "audio/PortAudioWrapper.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {
// 32-bit float, one buffer per channel.
constexpr PaSampleFormat kPlanarFloat = paFloat32 | paNonInterleaved;

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}
} // namespace

AudioDevice::AudioDevice(float bufferDuration, QObject *parent)
    : QObject(parent)
    , m_debugRecorder(AudioDebugRecorder::instance())
    , m_backend(PortAudioBackend::instance())
    , m_bufferDuration(bufferDuration)
{ }

// The first call ends the watchdog, the duplex stream and the input stream, the second the output
// stream. All of them use this object from other threads, so they must be gone before its members
// are destroyed.
AudioDevice::~AudioDevice()
{
    stopInputStream();
    stopOutputStream();
}

// The watchdog counts as an open stream because its thread walks the input callback list too; a
// change to the list under it would invalidate its iteration.
bool AudioDevice::hasOpenStream() const
{
    return m_inputStream != nullptr || m_outputStream != nullptr || m_duplexStream != nullptr
        || m_watchdogRunning.load();
}

bool AudioDevice::hasStoppedStream() const
{
    for (PaStream *stream : { m_inputStream, m_outputStream, m_duplexStream }) {
        // Anything but 1 counts as stopped: 0 means inactive, and a negative value is a PortAudio
        // error code.
        if (stream != nullptr && m_backend->isStreamActive(stream) != 1)
            return true;
    }
    return false;
}

double AudioDevice::outputPeriodSeconds() const
{
    const PaDeviceInfo *info
        = m_backend && m_deviceIndex != paNoDevice ? m_backend->deviceInfo(m_deviceIndex) : nullptr;
    if (!info)
        return 0.0;
    // A JACK server can lengthen its period while the stream runs
    // (jack_bufsize); its high latency is the longest it may switch to.
    return m_hostApiName.contains(QLatin1String("JACK"))
        ? std::max(info->defaultLowOutputLatency, info->defaultHighOutputLatency)
        : info->defaultLowOutputLatency;
}

// Guards the methods that edit the callback lists. It tests for open handles, not running streams,
// so a stream that stopped by itself still blocks changes until its handle is closed.
bool AudioDevice::refuseWhileOpen(const QString &method)
{
    if (!hasOpenStream())
        return false;
    setLastError(method
            + QStringLiteral("Callbacks of device %1 cannot change while a stream "
                             "runs on it; stop its streams first")
                  .arg(m_displayName),
        1, LOG_WARNING);
    return true;
}

// Entries are appended and later called in that order. Duplicates are kept, so a function added
// twice runs twice per buffer.
int AudioDevice::addInputCallback(PaStreamCallback *callback, void *userData)
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    m_inputCallbacks.push_back({ callback, userData });
    return 0;
}

// Matches on the function pointer alone and removes the first hit, so an entry added twice needs
// two removals. A callback that is not in the list still gives 0; -1 means only that a stream was
// open.
int AudioDevice::removeInputCallback(PaStreamCallback *callback)
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    auto it = std::find_if(m_inputCallbacks.begin(), m_inputCallbacks.end(),
        [callback](const CallbackEntry &entry) { return entry.callback == callback; });
    if (it != m_inputCallbacks.end())
        m_inputCallbacks.erase(it);
    return 0;
}

int AudioDevice::clearInputCallbacks()
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    m_inputCallbacks.clear();
    return 0;
}

int AudioDevice::addOutputCallback(PaStreamCallback *callback, void *userData)
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    m_outputCallbacks.push_back({ callback, userData });
    return 0;
}

// Follows the same matching rules as removeInputCallback(), on the output list.
int AudioDevice::removeOutputCallback(PaStreamCallback *callback)
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    auto it = std::find_if(m_outputCallbacks.begin(), m_outputCallbacks.end(),
        [callback](const CallbackEntry &entry) { return entry.callback == callback; });
    if (it != m_outputCallbacks.end())
        m_outputCallbacks.erase(it);
    return 0;
}

int AudioDevice::clearOutputCallbacks()
{
    if (refuseWhileOpen(ORVIX_METHOD))
        return -1;
    m_outputCallbacks.clear();
    return 0;
}

// Takes the counts the library reports now; the expected ones come from the members.
QString AudioDevice::channelsChangedMessage(int inputChannels, int outputChannels) const
{
    return QStringLiteral("Device %1 now has %2 input and %3 output channels instead of %4 and "
                          "%5; search for audio devices again")
        .arg(m_displayName)
        .arg(inputChannels)
        .arg(outputChannels)
        .arg(m_maxInputChannels)
        .arg(m_maxOutputChannels);
}

int AudioDevice::startInputStream(int sampleRate, bool disableDithering)
{
    qDebug().noquote() << "Starting input stream";
    return startStream(Kind::Input, sampleRate, disableDithering);
}

int AudioDevice::startOutputStream(int sampleRate)
{
    qDebug().noquote() << "Starting output stream";
    return startStream(Kind::Output, sampleRate, false);
}

int AudioDevice::startDuplexStream(int sampleRate, bool disableDithering)
{
    qDebug().noquote() << "Starting duplex stream";
    return startStream(Kind::Duplex, sampleRate, disableDithering);
}

// Shared by the three start methods. The checks run from cheap to costly: handle, sample rate,
// availability, channel counts, then the library's own format test. Until openStream() succeeds no
// handle is stored, so an early failure leaves nothing to clean up.
int AudioDevice::startStream(Kind kind, int sampleRate, bool disableDithering)
{
    const bool duplex = kind == Kind::Duplex;
    const bool wantsInput = kind != Kind::Output;
    const bool wantsOutput = kind != Kind::Input;
    const QString method = kind == Kind::Input ? QStringLiteral("AudioDevice::startInputStream: ")
        : kind == Kind::Output                 ? QStringLiteral("AudioDevice::startOutputStream: ")
                                               : QStringLiteral("AudioDevice::startDuplexStream: ");
    // A reference to the member for this kind, so assigning to handle below updates the device
    // itself and makes hasOpenStream() true.
    PaStream *&handle = kind == Kind::Input
        ? m_inputStream
        : (kind == Kind::Output ? m_outputStream : m_duplexStream);
    auto fail = [&](const QString &message) {
        setLastError(method + message, 1, LOG_CRITICAL);
        return -1;
    };

    // A second open would orphan the running handle and leave the device busy.
    if (handle != nullptr)
        return fail(QStringLiteral("A stream of this kind is already open on device %1")
                        .arg(m_displayName));

    // Only the directions in use are checked. With inputs at 44100 and 48000 and outputs at 48000
    // only, 44100 passes for an input stream but fails for duplex.
    const bool rateOk = (!wantsInput || m_inputSampleRates.contains(sampleRate))
        && (!wantsOutput || m_outputSampleRates.contains(sampleRate));
    if (!rateOk) {
        return fail(duplex
                ? QStringLiteral("Audio device does not support requested sample rate "
                                 "(%1) for duplex operation")
                      .arg(sampleRate)
                : QStringLiteral("Audio device does not support requested sample rate (%1)")
                      .arg(sampleRate));
    }

    // Set once the device has been given up or is no longer listed as it was; the stored text
    // becomes the error of this start.
    if (!m_unavailableReason.isEmpty())
        return fail(m_unavailableReason);
    const PaDeviceInfo *info = m_backend->deviceInfo(m_deviceIndex);
    if (info == nullptr)
        return fail(QStringLiteral("Could not get device info"));
    // The callbacks and the watchdog index the channel pointers by the counts
    // held here; a stream with more or fewer channels would read past them.
    if (info->maxInputChannels != m_maxInputChannels
        || info->maxOutputChannels != m_maxOutputChannels)
        return fail(channelsChangedMessage(info->maxInputChannels, info->maxOutputChannels));

    PaStreamParameters inputParameters {};
    inputParameters.device = m_deviceIndex;
    inputParameters.channelCount = info->maxInputChannels;
    inputParameters.sampleFormat = kPlanarFloat;
    inputParameters.suggestedLatency = info->defaultLowInputLatency;
    inputParameters.hostApiSpecificStreamInfo = nullptr;
    PaStreamParameters outputParameters {};
    outputParameters.device = m_deviceIndex;
    outputParameters.channelCount = info->maxOutputChannels;
    outputParameters.sampleFormat = kPlanarFloat;
    outputParameters.suggestedLatency = info->defaultLowOutputLatency;
    outputParameters.hostApiSpecificStreamInfo = nullptr;
    // PortAudio takes a null parameter block to mean that the direction is unused, which is how
    // one call serves all three kinds.
    const PaStreamParameters *in = wantsInput ? &inputParameters : nullptr;
    const PaStreamParameters *out = wantsOutput ? &outputParameters : nullptr;

    const PaError supported = m_backend->isFormatSupported(in, out, double(sampleRate));
    if (supported != paFormatIsSupported) {
        return fail((duplex ? QStringLiteral("Duplex format not supported: %1")
                            : QStringLiteral("Format not supported: %1"))
                        .arg(m_backend->errorText(supported)));
    }

    // Rounded, not truncated, so that a float product just under a whole number does not lose a
    // frame: 44100 Hz at 0.01 s gives 441 frames.
    const int framesPerBuffer = int(std::roundf(float(sampleRate) * m_bufferDuration.load()));
    // Dithering can be switched off only where input is involved; a pure output stream gets
    // paNoFlag whatever was asked.
    const PaStreamFlags flags = (kind != Kind::Output && disableDithering) ? paDitherOff : paNoFlag;
    PaStreamCallback *callback = kind == Kind::Input ? &AudioDevice::inputCallback
        : kind == Kind::Output                       ? &AudioDevice::outputCallback
                                                     : &AudioDevice::duplexCallback;

    PaStream *stream = nullptr;
    const PaError opened = m_backend->openStream(&stream, in, out, double(sampleRate),
        static_cast<unsigned long>(framesPerBuffer), flags, callback, this);
    if (opened != paNoError || stream == nullptr) {
        return fail((duplex ? QStringLiteral("Pa_OpenStream (duplex) failed: %1")
                            : QStringLiteral("Pa_OpenStream failed: %1"))
                        .arg(m_backend->errorText(opened)));
    }
    // Stored before the stream starts, so the device already counts as open when the first
    // callback arrives.
    handle = stream;

    const PaError started = m_backend->startStream(handle);
    if (started != paNoError) {
        // The stream is open but not running, and it must still be closed or it would keep the
        // device. The abort is forced because a failed start says little about the stream's state.
        releaseStream(handle, true);
        handle = nullptr;
        return fail((duplex ? QStringLiteral("Pa_StartStream (duplex) failed: %1")
                            : QStringLiteral("Pa_StartStream failed: %1"))
                        .arg(m_backend->errorText(started)));
    }

    // Changed only after a successful start, so a failed attempt leaves the previous value.
    m_currentSampleRate = sampleRate;
    // The library may settle on other latencies and another rate than requested, so its figures
    // are logged. They come in seconds: 0.0116 is shown as 11.6 ms. Without stream info the
    // latencies read 0.0 and the rate is the requested one.
    const PaStreamInfo *streamInfo = m_backend->streamInfo(handle);
    const double inputLatencyMs = streamInfo ? streamInfo->inputLatency * 1000.0 : 0.0;
    const double outputLatencyMs = streamInfo ? streamInfo->outputLatency * 1000.0 : 0.0;
    const QString reportedRate
        = QString::number(streamInfo ? streamInfo->sampleRate : double(sampleRate), 'g', -1);
    const QString bufferMs = oneDecimal(double(m_bufferDuration.load()) * 1000.0);
    switch (kind) {
    case Kind::Input:
        qInfo().noquote()
            << QStringLiteral("Input stream for device %1 started.").arg(m_displayName);
        qInfo().noquote()
            << QStringLiteral("Input stream latency: %1 ms").arg(oneDecimal(inputLatencyMs));
        qInfo().noquote() << QStringLiteral("Input stream buffer duration: %1 ms").arg(bufferMs);
        qInfo().noquote() << QStringLiteral("Input stream sample rate: %1 Hz").arg(reportedRate);
        break;
    case Kind::Output:
        qInfo().noquote()
            << QStringLiteral("Output stream for device %1 started.").arg(m_displayName);
        qInfo().noquote()
            << QStringLiteral("Output stream latency: %1 ms").arg(oneDecimal(outputLatencyMs));
        qInfo().noquote() << QStringLiteral("Output stream buffer duration: %1 ms").arg(bufferMs);
        qInfo().noquote() << QStringLiteral("Output stream sample rate: %1 Hz").arg(reportedRate);
        break;
    case Kind::Duplex:
        qInfo().noquote()
            << QStringLiteral("Duplex stream for device %1 started.").arg(m_displayName);
        qInfo().noquote()
            << QStringLiteral("Duplex stream input latency: %1 ms").arg(oneDecimal(inputLatencyMs));
        qInfo().noquote() << QStringLiteral("Duplex stream output latency: %1 ms")
                                 .arg(oneDecimal(outputLatencyMs));
        qInfo().noquote() << QStringLiteral("Duplex stream buffer duration: %1 ms").arg(bufferMs);
        qInfo().noquote() << QStringLiteral("Duplex stream sample rate: %1 Hz").arg(reportedRate);
        break;
    }

    // Started last, once the stream runs. The silence buffers are sized by the frame count, so it
    // has to be set before startWatchdog() allocates them.
    if (kind == Kind::Input && watchdogEnabled) {
        m_watchdogFrames = framesPerBuffer;
        startWatchdog();
    }
    return 0;
}

// Closes the stream, or gives the device up when that cannot be done in time. Giving up marks the
// device lost, shuts out its callbacks and sets the reason that makes later starts fail. The
// caller must drop its handle in both cases.
bool AudioDevice::releaseStream(PaStream *stream, bool abortFirst)
{
    AudioStreamBackend *backend = m_backend;
    bool serverLost = false;
    // Lost host APIs are compared by display name, the form held in m_hostApiName. A match alone
    // is not enough: the backend must also say that calls to a lost API hang, otherwise the normal
    // close is tried.
    for (const QString &hostApi : backend->lostHostApis())
        serverLost = serverLost || PortAudioWrapper::hostApiDisplayName(hostApi) == m_hostApiName;
    serverLost = serverLost && backend->lostHostApisHang();
    // Once the library is known to hang on this device, it is not asked again.
    if (!m_lost && !serverLost) {
        // Once a stream has been abandoned on this backend another hang is likely, so the wait is
        // cut to a third to keep the caller from blocking for the full time again.
        const int deadlineMs = PortAudioCallGuard::streamAbandoned(backend)
            ? PortAudioCallGuard::kDeadlineMs / 3
            : PortAudioCallGuard::kDeadlineMs;
        // A stream whose device vanished is no longer active but still holds
        // the device; it is closed all the same.
        const auto closed = PortAudioCallGuard::run(
            [backend, stream, abortFirst] {
                // The lambda holds copies of the backend and stream pointers and not this device,
                // so work that outlasts the deadline does not reach back into it. Abort drops
                // pending buffers where a stop would wait for them to play out.
                if (abortFirst || backend->isStreamActive(stream) == 1)
                    backend->abortStream(stream);
                return backend->closeStream(stream);
            },
            deadlineMs);
        if (closed)
            return true;
    }
    // Reached when the close missed its deadline or was skipped. The note is what shortens the
    // deadline for the next stream on this backend.
    PortAudioCallGuard::noteStreamAbandoned(backend);
    // The stream keeps this device as its user data: shut its callbacks out
    // before the callback lists change, and wait for one still inside.
    m_streamLeftBehind.store(true);
    // The flag goes up before the count is read, while enterCallback() raises the count before it
    // reads the flag. So a callback either sees the flag and leaves, or is seen here and waited
    // for. The wait is bounded, since a callback stuck in a dead server might never return.
    QElapsedTimer waited;
    waited.start();
    while (m_callbacksRunning.load() != 0 && waited.elapsed() < PortAudioCallGuard::kDeadlineMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A device can lose several streams in turn; the reason is set and logged for the first one
    // only.
    if (!m_lost) {
        m_lost = true;
        m_unavailableReason
            = QStringLiteral("Device %1 stopped answering (its audio server may have gone away); "
                             "search for audio devices again once it is back")
                  .arg(m_displayName);
        qWarning().noquote() << m_unavailableReason;
    }
    return false;
}

// Does nothing for a null handle, which lets the stop methods be called in any state and more than
// once. The text passed in must contain %1 for the device name.
void AudioDevice::closeHandle(PaStream *&handle, const char *stoppedLine)
{
    if (handle == nullptr)
        return;
    PaStream *stream = handle;
    // Never waited for again, whatever the library does with it.
    handle = nullptr;
    if (releaseStream(stream, false))
        qInfo().noquote() << QString::fromLatin1(stoppedLine).arg(m_displayName);
    else
        qWarning().noquote()
            << QStringLiteral("A stream of device %1 was left behind").arg(m_displayName);
}

// The watchdog goes first: with the stream closed but the watchdog alive, the silence would look
// like a stalled device and be fed to the callbacks. The duplex stream also carries input, so it
// is closed too, which ends its output as well.
int AudioDevice::stopInputStream()
{
    stopWatchdog();
    stopDuplexStream();
    closeHandle(m_inputStream, "Input stream for device %1 stopped.");
    return 0;
}

// A duplex stream carries output too, so it goes along with the plain output stream. The watchdog
// is left alone, as it belongs to the input stream.
int AudioDevice::stopOutputStream()
{
    stopDuplexStream();
    closeHandle(m_outputStream, "Output stream for device %1 stopped.");
    return 0;
}

int AudioDevice::stopDuplexStream()
{
    closeHandle(m_duplexStream, "Duplex stream for device %1 stopped.");
    return 0;
}

// An open duplex handle takes precedence: while it exists, its state alone decides, even if a
// plain input stream is open as well. An error code from the library counts as inactive.
bool AudioDevice::isInputStreamActive() const
{
    PaStream *stream = m_duplexStream ? m_duplexStream : m_inputStream;
    return stream != nullptr && m_backend->isStreamActive(stream) == 1;
}

bool AudioDevice::isOutputStreamActive() const
{
    PaStream *stream = m_duplexStream ? m_duplexStream : m_outputStream;
    return stream != nullptr && m_backend->isStreamActive(stream) == 1;
}

bool AudioDevice::isDuplexStreamActive() const
{
    return m_duplexStream != nullptr && m_backend->isStreamActive(m_duplexStream) == 1;
}

// Prepares everything the thread reads before the thread exists, so none of it needs a lock. Does
// nothing if a watchdog is already running.
void AudioDevice::startWatchdog()
{
    if (m_watchdogRunning.load())
        return;
    // One zeroed buffer per channel, in the planar layout the input callbacks expect. Negative
    // sizes are clamped because the cast to size_t would turn them into huge ones.
    m_silenceBuffers.assign(std::size_t(std::max(0, m_maxInputChannels)),
        std::vector<float>(std::size_t(std::max(0, m_watchdogFrames)), 0.0f));
    // These pointers refer into the buffers above, so the buffers must not be resized while the
    // watchdog runs.
    m_silencePointers.clear();
    for (const auto &buffer : m_silenceBuffers)
        m_silencePointers.push_back(buffer.data());
    // A copy, so that a later setBufferDuration() does not shift the timing of a running watchdog.
    m_watchdogBufferDuration = m_bufferDuration.load();
    m_callbackAlive.store(false);
    // Must be true before the thread starts, or its loop would end on the first test.
    m_watchdogRunning.store(true);
    m_watchdogThread.reset(QThread::create([this] { watchdogThreadFunc(); }));
    m_watchdogThread->start(QThread::InheritPriority);
    qInfo().noquote() << QStringLiteral(
        "Input callback watchdog started for device %1 (timeout: %2 ms)")
                             .arg(m_displayName,
                                 oneDecimal(double(m_watchdogBufferDuration)
                                     * double(m_watchdogFactor) * 1000.0));
}

// Clears the flag, then waits for the thread to finish. The thread notices after its current
// sleep, so this can take about one buffer duration plus a pass through the callbacks.
void AudioDevice::stopWatchdog()
{
    if (!m_watchdogRunning.load())
        return;
    m_watchdogRunning.store(false);
    m_watchdogThread->wait();
    m_watchdogThread.reset();
    // Only after the wait: until then the thread may still be handing these pointers to a
    // callback.
    m_silencePointers.clear();
    m_silenceBuffers.clear();
    qInfo().noquote()
        << QStringLiteral("Input callback watchdog stopped for device %1").arg(m_displayName);
}

// Wakes about once per buffer and checks whether the library has called since the last look. After
// the timeout it sends one silent buffer per wake-up, which keeps the input chain moving at
// roughly its normal pace. With a buffer of 0.015625 s and a factor of 5, it polls every 15 ms and
// treats the input as idle after 78 ms.
void AudioDevice::watchdogThreadFunc()
{
    const qint64 timeoutMs = qint64(m_watchdogFactor * m_watchdogBufferDuration * 1000.0f);
    qint64 pollMs = qint64(m_watchdogBufferDuration * 1000.0f);
    // Buffers shorter than 2 ms are polled every millisecond. A result of 0 would remove the sleep
    // and make the loop spin.
    if (pollMs < 2)
        pollMs = 1;
    m_watchdogTimer.start();
    bool injecting = false;
    const PaStreamCallbackTimeInfo timeInfo { 0.0, 0.0, 0.0 };

    while (m_watchdogRunning.load()) {
        QThread::msleep(static_cast<unsigned long>(pollMs));
        // Checked again after the sleep, so a stop requested meanwhile does not lead to one more
        // round of silence.
        if (!m_watchdogRunning.load())
            break;
        // Reads and clears the mark in one step, so a callback arriving at the same moment is
        // counted now or on the next pass, but not lost.
        if (m_callbackAlive.exchange(false)) {
            m_watchdogTimer.restart();
            if (injecting) {
                qInfo().noquote() << QStringLiteral("Watchdog: PortAudio resumed for device %1, "
                                                    "stopping silence injection")
                                         .arg(m_displayName);
                injecting = false;
            }
            continue;
        }
        // The timer restarts only when a real callback was seen. Once the timeout has passed, this
        // test therefore stays false and each wake-up injects another buffer until the library
        // resumes.
        if (m_watchdogTimer.elapsed() < timeoutMs)
            continue;
        // Limits the log to one line per idle period; the injection itself repeats.
        if (!injecting) {
            qInfo().noquote() << QStringLiteral(
                "Watchdog: PortAudio idle for device %1, injecting silence")
                                     .arg(m_displayName);
            injecting = true;
        }
        if (!m_inputCallbacks.empty()) {
            // The callbacks run on the watchdog thread here, with a null output, zero time stamps
            // and no status flags, so they must cope with all of these.
            callEntries(m_inputCallbacks, m_silencePointers.data(), nullptr,
                static_cast<unsigned long>(m_watchdogFrames), &timeInfo, 0, this);
        }
    }
}

// Records the first two channels of what the library delivered, before any registered callback
// sees it. Further channels are not recorded, and a mono device fills only the first file.
void AudioDevice::writeInputTaps(const void *input, unsigned long frameCount)
{
    if (m_debugRecorder == nullptr || !m_debugRecorder->isEnabled() || input == nullptr
        || m_maxInputChannels < 1)
        return;
    // The streams are opened non-interleaved, so the input is an array of channel pointers. Its
    // length is the channel count that startStream() compared with m_maxInputChannels.
    const auto *channels = static_cast<const float *const *>(input);
    m_debugRecorder->writeTap(
        AudioDebugRecorder::PACallbackDebugFileCH1, channels[0], int(frameCount));
    if (m_maxInputChannels >= 2)
        m_debugRecorder->writeTap(
            AudioDebugRecorder::PACallbackDebugFileCH2, channels[1], int(frameCount));
}

// Runs the entries one after another in list order, on the calling thread, and skips null ones.
// All share the same buffers, so a later entry sees what an earlier one wrote to the output. Their
// return values are ignored: an entry cannot end the stream.
void AudioDevice::callEntries(const std::vector<CallbackEntry> &entries, const void *input,
    void *output, unsigned long frameCount, const PaStreamCallbackTimeInfo *timeInfo,
    PaStreamCallbackFlags statusFlags, AudioDevice *device)
{
    for (const CallbackEntry &entry : entries) {
        if (entry.callback)
            entry.callback(input, output, frameCount, timeInfo, statusFlags, device);
    }
}

// Each library callback calls this before it touches the callback lists. On true the caller must
// call leaveCallback() on its way out; on false the count has already been taken back. Raising the
// count before testing the flag is essential: in the reverse order releaseStream() could read 0
// while a callback is about to enter.
bool AudioDevice::enterCallback()
{
    m_callbacksRunning.fetch_add(1);
    if (!m_streamLeftBehind.load())
        return true;
    m_callbacksRunning.fetch_sub(1);
    return false;
}

// Comes after the last use of the device in a callback, because releaseStream() may return as soon
// as the count reaches 0.
void AudioDevice::leaveCallback()
{
    m_callbacksRunning.fetch_sub(1);
}

// Entry point for plain input streams, on the library's callback thread. paAbort tells PortAudio
// to end a stream that was left behind; otherwise the stream always continues.
int AudioDevice::inputCallback(const void *input, void *output, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags, void *userData)
{
    auto *device = static_cast<AudioDevice *>(userData);
    if (!device->enterCallback())
        return paAbort;
    // Tells the watchdog that the library is alive. It is set before the callbacks run, so a slow
    // chain does not delay the sign.
    device->m_callbackAlive.exchange(true);
    device->writeInputTaps(input, frameCount);
    callEntries(device->m_inputCallbacks, input, output, frameCount, timeInfo, statusFlags, device);
    device->leaveCallback();
    return paContinue;
}

// Neither marks the input as alive nor writes taps, since no captured samples pass through here.
int AudioDevice::outputCallback(const void *input, void *output, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags, void *userData)
{
    auto *device = static_cast<AudioDevice *>(userData);
    if (!device->enterCallback())
        return paAbort;
    callEntries(
        device->m_outputCallbacks, input, output, frameCount, timeInfo, statusFlags, device);
    device->leaveCallback();
    return paContinue;
}

// Serves both directions in one call and on one thread. It leaves the watchdog mark alone, because
// startStream() starts a watchdog only for plain input streams.
int AudioDevice::duplexCallback(const void *input, void *output, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *timeInfo, PaStreamCallbackFlags statusFlags, void *userData)
{
    auto *device = static_cast<AudioDevice *>(userData);
    if (!device->enterCallback())
        return paAbort;
    device->writeInputTaps(input, frameCount);
    // Input entries run before output entries, so samples captured in this period can already be
    // used by the output side of the same period.
    callEntries(device->m_inputCallbacks, input, output, frameCount, timeInfo, statusFlags, device);
    callEntries(
        device->m_outputCallbacks, input, output, frameCount, timeInfo, statusFlags, device);
    device->leaveCallback();
    return paContinue;
}
