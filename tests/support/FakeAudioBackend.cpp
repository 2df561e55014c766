/*
 * Plays the part of the audio library from lists in memory: the test adds host APIs and devices,
 * and the stream calls answer from them with PortAudio's codes. A stream passes from openStream
 * through startStream, which makes it active, to deliverBlock, which runs its callback, and ends
 * in closeStream. Errors set by the test are returned ahead of the normal work of a call. One
 * mutex and condition variable serve blocked closes, letting a test hold closeStream on another
 * thread and the destructor wait for it.
 */
#include "FakeAudioBackend.h"

#include "audio/PortAudioCallGuard.h"

#include <QScopeGuard>

#include <cmath>
#include <limits>

FakeAudioBackend::FakeAudioBackend() = default;
FakeAudioBackend::~FakeAudioBackend()
{
    // Blocked closes still use the mutex and the stream list, so they are released and counted
    // down to zero before the members go away. The lock is dropped before the call guard is told
    // to forget this library.
    std::unique_lock<std::mutex> lock(m_closeMutex);
    m_closeBlocks = false;
    m_closeReleased.notify_all();
    m_closeReleased.wait(lock, [this] { return m_closesInProgress == 0; });
    lock.unlock();
    PortAudioCallGuard::forgetLibrary(this);
}

int FakeAudioBackend::addHostApi(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    for (std::size_t i = 0; i < m_hostApis.size(); ++i) {
        if (m_hostApis[i]->name == utf8)
            return int(i);
    }
    // Each entry has its own heap allocation, so info and the name it points to keep their
    // addresses when the vector grows. The name must not change after this, or info.name would
    // point at the old text.
    auto api = std::make_unique<HostApi>();
    api->name = utf8;
    api->info.structVersion = 1;
    api->info.type = paInDevelopment;
    api->info.name = api->name.constData();
    api->info.defaultInputDevice = paNoDevice;
    api->info.defaultOutputDevice = paNoDevice;
    m_hostApis.push_back(std::move(api));
    return int(m_hostApis.size() - 1);
}

int FakeAudioBackend::addDevice(const QString &hostApiName, const QString &name,
    int maxInputChannels, int maxOutputChannels, const QList<int> &inputRates,
    const QList<int> &outputRates, double defaultSampleRate)
{
    const int api = addHostApi(hostApiName);
    auto device = std::make_unique<Device>();
    device->name = name.toUtf8();
    device->info.structVersion = 2;
    device->info.name = device->name.constData();
    device->info.hostApi = api;
    device->info.maxInputChannels = maxInputChannels;
    device->info.maxOutputChannels = maxOutputChannels;
    device->info.defaultLowInputLatency = 0.01;
    device->info.defaultLowOutputLatency = 0.02;
    device->info.defaultHighInputLatency = 0.1;
    device->info.defaultHighOutputLatency = 0.1;
    device->info.defaultSampleRate = defaultSampleRate;
    device->inputRates = inputRates;
    device->outputRates = outputRates;
    m_devices.push_back(std::move(device));
    // The host API's count is kept by hand here and lowered again in removeDevice.
    m_hostApis[std::size_t(api)]->info.deviceCount++;
    return int(m_devices.size() - 1);
}

std::optional<int> FakeAudioBackend::listedInputChannels(
    const QString &hostApiName, const QString &deviceName)
{
    // No value means the server tells nothing, which differs from 0 for a device that is not
    // listed. With duplicate names the first device answers.
    if (!m_channelsToldBy.contains(hostApiName))
        return std::nullopt;
    for (const std::unique_ptr<Device> &device : m_devices) {
        const HostApi &api = *m_hostApis[std::size_t(device->info.hostApi)];
        if (device->name == deviceName.toUtf8() && api.name == hostApiName.toUtf8())
            return device->info.maxInputChannels;
    }
    return 0;
}

void FakeAudioBackend::removeDevice(int index)
{
    if (index < 0 || index >= int(m_devices.size()))
        return;
    // The count goes down before the erase, while the index still names this device. The erase
    // ends the life of its info, but pointers to other devices' info stay valid. Default device
    // indices are not shifted.
    m_hostApis[std::size_t(m_devices[std::size_t(index)]->info.hostApi)]->info.deviceCount--;
    m_devices.erase(m_devices.begin() + index);
}

void FakeAudioBackend::setDeviceChannels(int index, int maxInputChannels, int maxOutputChannels)
{
    if (index < 0 || index >= int(m_devices.size()))
        return;
    m_devices[std::size_t(index)]->info.maxInputChannels = maxInputChannels;
    m_devices[std::size_t(index)]->info.maxOutputChannels = maxOutputChannels;
}

void FakeAudioBackend::setDefaultDevices(int input, int output)
{
    m_defaultInput = input;
    m_defaultOutput = output;
}

int FakeAudioBackend::openStreamCount() const
{
    int count = 0;
    // A stream that was opened but never started counts too.
    for (const auto &stream : m_streams)
        count += stream->closed ? 0 : 1;
    return count;
}

bool FakeAudioBackend::deliverBlock(Stream *stream, float inputValue)
{
    if (stream == nullptr || stream->closed || !stream->active.load())
        return false;
    for (auto &buffer : stream->inputBuffers)
        std::fill(buffer.begin(), buffer.end(), inputValue);
    for (auto &buffer : stream->outputBuffers)
        std::fill(buffer.begin(), buffer.end(), std::numeric_limits<float>::quiet_NaN());
    PaStreamCallbackTimeInfo timeInfo {};
    // A direction without channels gets a null pointer, the others an array with one pointer per
    // channel. The callback's return value is not used, so the stream stays active whatever it
    // answers.
    stream->callback(stream->inputChannels > 0 ? stream->inputPointers.data() : nullptr,
        stream->outputChannels > 0 ? stream->outputPointers.data() : nullptr,
        stream->framesPerBuffer, &timeInfo, 0, stream->userData);
    return true;
}

PaError FakeAudioBackend::initialize(bool enableASIO)
{
    // Stored before the error check, so a failed attempt also shows whether ASIO was asked for.
    m_lastASIO = enableASIO;
    if (m_initializeError != paNoError)
        return m_initializeError;
    m_initialized = true;
    return paNoError;
}

PaError FakeAudioBackend::initializeAfresh(bool enableASIO, QString *why)
{
    if (!m_freshStartsWork)
        return AudioStreamBackend::initializeAfresh(enableASIO, why);
    // Counted before initialize, so a fresh start that then fails with the set error is included.
    // The terminate hook does not run on this path.
    ++m_freshStarts;
    m_lostHostApis.clear();
    return initialize(enableASIO);
}

PaError FakeAudioBackend::terminate()
{
    // The hook runs even when the library is not initialized, and isInitialized() still gives the
    // old state inside it.
    if (m_terminateHook)
        m_terminateHook();
    if (!m_initialized)
        return paNotInitialized;
    // Streams left open are not closed here and remain in openStreamCount().
    m_initialized = false;
    return paNoError;
}

QString FakeAudioBackend::errorText(PaError error)
{
    if (error == paNoError)
        return QStringLiteral("Success");
    return QStringLiteral("Fake error %1").arg(error);
}

PaHostApiIndex FakeAudioBackend::hostApiCount()
{
    return m_initialized ? PaHostApiIndex(m_hostApis.size()) : paNotInitialized;
}

const PaHostApiInfo *FakeAudioBackend::hostApiInfo(PaHostApiIndex index)
{
    if (!m_initialized || index < 0 || index >= int(m_hostApis.size()))
        return nullptr;
    return &m_hostApis[std::size_t(index)]->info;
}

PaDeviceIndex FakeAudioBackend::deviceCount()
{
    // Being uninitialized wins over the error set by the test. Both come back as negative codes in
    // place of a count.
    if (!m_initialized)
        return paNotInitialized;
    if (m_deviceCountError != paNoError)
        return m_deviceCountError;
    return PaDeviceIndex(m_devices.size());
}

const PaDeviceInfo *FakeAudioBackend::deviceInfo(PaDeviceIndex index)
{
    if (!m_initialized || index < 0 || index >= int(m_devices.size()))
        return nullptr;
    return &m_devices[std::size_t(index)]->info;
}

PaDeviceIndex FakeAudioBackend::defaultInputDevice()
{
    return m_defaultInput;
}

PaDeviceIndex FakeAudioBackend::defaultOutputDevice()
{
    return m_defaultOutput;
}

bool FakeAudioBackend::supports(
    const PaStreamParameters *parameters, bool input, double sampleRate) const
{
    if (parameters->device < 0 || parameters->device >= int(m_devices.size()))
        return false;
    const Device &device = *m_devices[std::size_t(parameters->device)];
    const int maxChannels = input ? device.info.maxInputChannels : device.info.maxOutputChannels;
    // Zero channels are refused, so a caller with no use for a direction passes a null pointer
    // instead.
    if (parameters->channelCount <= 0 || parameters->channelCount > maxChannels)
        return false;
    const QList<int> &rates = input ? device.inputRates : device.outputRates;
    // The rate is rounded to the nearest whole number before the lookup, so 44099.6 matches a
    // listed 44100.
    return rates.contains(int(std::lround(sampleRate)));
}

PaError FakeAudioBackend::isFormatSupported(
    const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
{
    // Counted before any check, so refused queries are included.
    m_formatQueries.fetch_add(1);
    if (!m_initialized)
        return paNotInitialized;
    if (input == nullptr && output == nullptr)
        return paInvalidChannelCount;
    // With both directions given, each must accept the same rate: input {48000} with output
    // {44100, 48000} fails at 44100. An unknown device or a bad channel count gives this same
    // code.
    if (input != nullptr && !supports(input, true, sampleRate))
        return paInvalidSampleRate;
    if (output != nullptr && !supports(output, false, sampleRate))
        return paInvalidSampleRate;
    return paFormatIsSupported;
}

PaError FakeAudioBackend::openStream(PaStream **stream, const PaStreamParameters *input,
    const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
    PaStreamFlags flags, PaStreamCallback *callback, void *userData)
{
    *stream = nullptr;
    if (m_openError != paNoError)
        return m_openError;
    // Every open that gets this far adds one to formatQueries(). Passing also proves that input or
    // output is not null, which the lines below rely on.
    const PaError supported = isFormatSupported(input, output, sampleRate);
    if (supported != paFormatIsSupported)
        return supported;

    auto fake = std::make_unique<Stream>();
    fake->callback = callback;
    fake->userData = userData;
    // With both directions open, the input side supplies the recorded device and sample format.
    fake->deviceIndex = input ? input->device : output->device;
    fake->inputChannels = input ? input->channelCount : 0;
    fake->outputChannels = output ? output->channelCount : 0;
    fake->sampleRate = sampleRate;
    fake->framesPerBuffer = framesPerBuffer;
    fake->flags = flags;
    fake->sampleFormat = input ? input->sampleFormat : output->sampleFormat;
    fake->inputLatency = input ? input->suggestedLatency : 0.0;
    fake->outputLatency = output ? output->suggestedLatency : 0.0;
    fake->info.structVersion = 1;
    fake->info.inputLatency = input ? input->suggestedLatency : 0.0;
    fake->info.outputLatency = output ? output->suggestedLatency : 0.0;
    fake->info.sampleRate = sampleRate;
    // Two input channels at 512 frames make two vectors of 512 floats.
    fake->inputBuffers.assign(
        std::size_t(fake->inputChannels), std::vector<float>(framesPerBuffer));
    fake->outputBuffers.assign(
        std::size_t(fake->outputChannels), std::vector<float>(framesPerBuffer));
    // Pointers are taken only after the buffers have their final size, since a later resize could
    // move the samples.
    for (auto &buffer : fake->inputBuffers)
        fake->inputPointers.push_back(buffer.data());
    for (auto &buffer : fake->outputBuffers)
        fake->outputPointers.push_back(buffer.data());
    *stream = fake.get();
    m_streams.push_back(std::move(fake));
    return paNoError;
}

FakeAudioBackend::Stream *FakeAudioBackend::findStream(PaStream *stream) const
{
    // The handle is only compared, never dereferenced. Closed streams stay allocated, so a new
    // stream cannot get an old one's address and a stale handle finds nothing.
    for (const auto &fake : m_streams) {
        if (fake.get() == stream && !fake->closed)
            return fake.get();
    }
    return nullptr;
}

PaError FakeAudioBackend::startStream(PaStream *stream)
{
    Stream *fake = findStream(stream);
    if (fake == nullptr)
        return paBadStreamPtr;
    if (m_startError != paNoError)
        return m_startError;
    // Started and aborted are never reset, so they tell what once happened, while active tells the
    // present state.
    fake->started = true;
    fake->active.store(true);
    return paNoError;
}

PaError FakeAudioBackend::abortStream(PaStream *stream)
{
    Stream *fake = findStream(stream);
    if (fake == nullptr)
        return paBadStreamPtr;
    fake->aborted = true;
    fake->active.store(false);
    return paNoError;
}

void FakeAudioBackend::setCloseBlocks(bool blocks)
{
    std::lock_guard<std::mutex> lock(m_closeMutex);
    m_closeBlocks = blocks;
    m_closeReleased.notify_all();
}

PaError FakeAudioBackend::closeStream(PaStream *stream)
{
    // Raised before the wait, so a test can see that a close has begun while it is still blocked.
    m_closeCalls.fetch_add(1);
    std::unique_lock<std::mutex> lock(m_closeMutex);
    ++m_closesInProgress;
    // Waiting gives up the mutex, so several closes can be blocked at once and setCloseBlocks can
    // get in. The stream stays active and open until the wait ends.
    m_closeReleased.wait(lock, [this] { return !m_closeBlocks; });
    // Declared after the lock, so it runs first on every return and lowers the count while the
    // mutex is still held.
    const auto done = qScopeGuard([this] {
        --m_closesInProgress;
        m_closeReleased.notify_all();
    });
    // Looked up after the wait: of two closes blocked on one stream, the first to go on closes it
    // and the other gets paBadStreamPtr.
    Stream *fake = findStream(stream);
    if (fake == nullptr)
        return paBadStreamPtr;
    fake->active.store(false);
    fake->closed = true;
    return paNoError;
}

PaError FakeAudioBackend::isStreamActive(PaStream *stream)
{
    Stream *fake = findStream(stream);
    if (fake == nullptr)
        return paBadStreamPtr;
    // As in PortAudio, 1 means active, 0 stopped, and a negative value is an error.
    return fake->active.load() ? 1 : 0;
}

const PaStreamInfo *FakeAudioBackend::streamInfo(PaStream *stream)
{
    Stream *fake = findStream(stream);
    return fake ? &fake->info : nullptr;
}
