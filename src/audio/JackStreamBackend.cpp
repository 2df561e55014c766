#include "audio/JackStreamBackend.h"

#include <jack/jack.h>

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {
// libjack's thread: a flag only (arg is the backend's lost flag); the next
// call closes the client.
void noteShutdown(jack_status_t code, const char *reason, void *arg)
{
    Q_UNUSED(code);
    Q_UNUSED(reason);
    static_cast<std::atomic<bool> *>(arg)->store(true);
}
} // namespace

struct JackStreamBackend::Stream
{
    struct Direction
    {
        int device = -1;
        std::vector<jack_port_t *> ports;
        // Gathered input, or the block being played out.
        std::vector<std::vector<float>> block;
        std::vector<float *> pointers;
        // The server's buffers of this cycle.
        std::vector<float *> cycle;
    };

    Direction input;
    Direction output;
    int frames = 0;
    int filled = 0;
    PaStreamCallback *callback = nullptr;
    void *userData = nullptr;
    PaStreamInfo info {};
    bool started = false;
    // Its ports went with the client of a server that is gone.
    bool orphaned = false;
    // The callback asked to end it.
    std::atomic<bool> finished { false };

    void prepare(Direction &direction, int channels)
    {
        direction.block.assign(std::size_t(channels), std::vector<float>(std::size_t(frames), 0.0f));
        direction.pointers.clear();
        for (std::vector<float> &channel : direction.block)
            direction.pointers.push_back(channel.data());
        direction.cycle.assign(std::size_t(channels), nullptr);
    }

    // JACK's thread, in freewheel: nothing is taken in, nothing played.
    void silence(jack_nframes_t count)
    {
        for (jack_port_t *port : output.ports)
            std::fill_n(static_cast<float *>(jack_port_get_buffer(port, count)), count, 0.0f);
    }

    // JACK's thread: its cycles of any length become blocks of `frames`; the
    // output plays the block the callback made one block earlier.
    void run(jack_nframes_t count)
    {
        for (std::size_t c = 0; c < input.ports.size(); ++c)
            input.cycle[c] = static_cast<float *>(jack_port_get_buffer(input.ports[c], count));
        for (std::size_t c = 0; c < output.ports.size(); ++c)
            output.cycle[c] = static_cast<float *>(jack_port_get_buffer(output.ports[c], count));
        jack_nframes_t done = 0;
        while (done < count && !finished.load(std::memory_order_relaxed)) {
            const jack_nframes_t take
                = std::min<jack_nframes_t>(count - done, jack_nframes_t(frames - filled));
            for (std::size_t c = 0; c < input.cycle.size(); ++c)
                std::memcpy(input.pointers[c] + filled, input.cycle[c] + done, take * sizeof(float));
            for (std::size_t c = 0; c < output.cycle.size(); ++c)
                std::memcpy(
                    output.cycle[c] + done, output.pointers[c] + filled, take * sizeof(float));
            filled += int(take);
            done += take;
            if (filled < frames)
                continue;
            filled = 0;
            const PaStreamCallbackTimeInfo time { 0.0, 0.0, 0.0 };
            const int result = callback(input.ports.empty() ? nullptr : input.pointers.data(),
                output.ports.empty() ? nullptr : output.pointers.data(),
                static_cast<unsigned long>(frames), &time, 0, userData);
            if (result != paContinue)
                finished.store(true);
        }
        for (std::size_t c = 0; c < output.cycle.size(); ++c)
            std::fill(output.cycle[c] + done, output.cycle[c] + count, 0.0f);
    }
};

JackStreamBackend::JackStreamBackend() = default;

JackStreamBackend::~JackStreamBackend()
{
    close();
}

bool JackStreamBackend::open(QString *why)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLostClientLocked();
    if (m_client)
        return true;
    // Nothing is said while no server runs: that is the usual case.
    void (*const reportError)(const char *) = jack_error_callback;
    jack_set_error_function([](const char *) { });
    jack_status_t status {};
    m_client = jack_client_open("ORVIX", JackNoStartServer, &status);
    jack_set_error_function(reportError);
    if (!m_client) {
        if (why && !(status & JackServerFailed))
            *why = QStringLiteral("JACK refused a client (status 0x%1)")
                       .arg(unsigned(status), 0, 16);
        return false;
    }
    m_lost.store(false);
    m_clientName = jack_get_client_name(m_client);
    m_sampleRate = double(jack_get_sample_rate(m_client));
    m_bufferSize = jack_get_buffer_size(m_client);
    jack_set_process_callback(m_client, &JackStreamBackend::process, this);
    m_freewheeling.store(false);
    jack_set_freewheel_callback(m_client, &JackStreamBackend::noteFreewheel, this);
    jack_on_info_shutdown(m_client, &noteShutdown, &m_lost);
    if (jack_activate(m_client) != 0) {
        jack_client_close(m_client);
        m_client = nullptr;
        if (why)
            *why = QStringLiteral("the JACK client could not be activated");
        return false;
    }
    listDevices();
    return true;
}

void JackStreamBackend::listDevices()
{
    m_devices.clear();
    const char **ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
    const QByteArray own = m_clientName + ':';
    for (std::size_t i = 0; ports && ports[i]; ++i) {
        const QByteArray port(ports[i]);
        const qsizetype colon = port.indexOf(':');
        if (colon <= 0 || port.startsWith(own))
            continue;
        const QByteArray name = port.left(colon);
        auto device = std::find_if(m_devices.begin(), m_devices.end(),
            [&name](const Device &entry) { return entry.name == name; });
        if (device == m_devices.end()) {
            m_devices.push_back(Device { name, {}, {}, {} });
            device = m_devices.end() - 1;
        }
        jack_port_t *handle = jack_port_by_name(m_client, ports[i]);
        const int flags = handle ? jack_port_flags(handle) : 0;
        if (flags & JackPortIsOutput)
            device->capturePorts.append(port);
        else if (flags & JackPortIsInput)
            device->playbackPorts.append(port);
    }
    if (ports)
        jack_free(ports);
    const double bufferSeconds = double(m_bufferSize) / std::max(1.0, m_sampleRate);
    for (Device &device : m_devices) {
        PaDeviceInfo &info = device.info;
        info.structVersion = 2;
        info.name = device.name.constData();
        info.hostApi = m_hostApiIndex;
        info.maxInputChannels = int(device.capturePorts.size());
        info.maxOutputChannels = int(device.playbackPorts.size());
        info.defaultLowInputLatency = bufferSeconds;
        info.defaultLowOutputLatency = bufferSeconds;
        info.defaultHighInputLatency = bufferSeconds;
        info.defaultHighOutputLatency = bufferSeconds;
        info.defaultSampleRate = m_sampleRate;
    }
}

void JackStreamBackend::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::unique_ptr<Stream> &stream : m_streams)
        unplugLocked(stream.get());
    if (m_client) {
        // Closing the client unregisters its ports, and of a server that is
        // gone it still ends the client's threads and unmaps the server's
        // memory.
        jack_client_close(m_client);
        m_client = nullptr;
    }
    m_streams.clear();
    m_devices.clear();
    m_lost.store(false);
    m_freewheeling.store(false);
}

bool JackStreamBackend::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client != nullptr;
}

bool JackStreamBackend::serverLost()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool lost = m_lost.load();
    reapLostClientLocked();
    return lost;
}

void JackStreamBackend::reapLostClientLocked()
{
    if (!m_client || !m_lost.load())
        return;
    // libjack serves every client of the process from one mapping of the
    // server: until the last client of the dead server is closed a new one
    // would attach to that stale mapping.
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        unplugLocked(stream.get());
        stream->orphaned = true;
        stream->input.ports.clear();
        stream->output.ports.clear();
    }
    jack_client_close(m_client);
    m_client = nullptr;
    m_devices.clear();
    m_freewheeling.store(false);
    qInfo().noquote() << "Closed the JACK client of the server that went away";
}

int JackStreamBackend::deviceCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_devices.size());
}

const PaDeviceInfo *JackStreamBackend::deviceInfo(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= int(m_devices.size()))
        return nullptr;
    return &m_devices[std::size_t(index)].info;
}

int JackStreamBackend::defaultDevice() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].name == "system")
            return int(i);
    }
    return m_devices.empty() ? -1 : 0;
}

PaError JackStreamBackend::checkParameters(const PaStreamParameters *parameters, bool input) const
{
    if (!parameters)
        return paNoError;
    if (parameters->device < 0 || parameters->device >= int(m_devices.size()))
        return paInvalidDevice;
    const PaDeviceInfo &info = m_devices[std::size_t(parameters->device)].info;
    const int channels = input ? info.maxInputChannels : info.maxOutputChannels;
    if (parameters->channelCount <= 0 || parameters->channelCount > channels)
        return paInvalidChannelCount;
    if ((parameters->sampleFormat & ~paNonInterleaved) != paFloat32)
        return paSampleFormatNotSupported;
    return paNoError;
}

PaError JackStreamBackend::isFormatSupported(
    const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_client || m_lost.load())
        return paDeviceUnavailable;
    if (!input && !output)
        return paInvalidChannelCount;
    if (const PaError result = checkParameters(input, true))
        return result;
    if (const PaError result = checkParameters(output, false))
        return result;
    // The server runs at one rate.
    if (sampleRate != m_sampleRate)
        return paInvalidSampleRate;
    return paFormatIsSupported;
}

PaError JackStreamBackend::openStream(PaStream **stream, const PaStreamParameters *input,
    const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
    PaStreamCallback *callback, void *userData)
{
    if (!stream || !callback)
        return paBadStreamPtr;
    *stream = nullptr;
    const PaError supported = isFormatSupported(input, output, sampleRate);
    if (supported != paFormatIsSupported)
        return supported;
    // Planar only: the device layer asks for nothing else.
    if ((input && !(input->sampleFormat & paNonInterleaved))
        || (output && !(output->sampleFormat & paNonInterleaved)))
        return paSampleFormatNotSupported;
    if (framesPerBuffer == 0 || framesPerBuffer > 1u << 20)
        return paBufferTooBig;

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_client || m_lost.load())
        return paDeviceUnavailable;
    auto created = std::make_unique<Stream>();
    created->frames = int(framesPerBuffer);
    created->callback = callback;
    created->userData = userData;
    const auto registerPorts = [&](Stream::Direction &direction, const PaStreamParameters *p,
                                   const char *prefix, unsigned long flags) {
        if (!p)
            return true;
        direction.device = p->device;
        created->prepare(direction, p->channelCount);
        // The lowest free numbers: a second stream on the same client takes
        // the next ones.
        int number = 1;
        for (int c = 0; c < p->channelCount; ++c) {
            jack_port_t *port = nullptr;
            for (; !port && number < 1000; ++number) {
                const QByteArray name = QByteArray(prefix) + QByteArray::number(number);
                port = jack_port_register(
                    m_client, name.constData(), JACK_DEFAULT_AUDIO_TYPE, flags, 0);
            }
            if (!port)
                return false;
            direction.ports.push_back(port);
        }
        return true;
    };
    if (!registerPorts(created->input, input, "in_", JackPortIsInput)
        || !registerPorts(created->output, output, "out_", JackPortIsOutput)) {
        for (jack_port_t *port : created->input.ports)
            jack_port_unregister(m_client, port);
        for (jack_port_t *port : created->output.ports)
            jack_port_unregister(m_client, port);
        return paInsufficientMemory;
    }
    const double blockSeconds = double(framesPerBuffer) / m_sampleRate;
    const double bufferSeconds = double(m_bufferSize) / m_sampleRate;
    created->info = { 1, input ? blockSeconds + bufferSeconds : 0.0,
        output ? blockSeconds + bufferSeconds : 0.0, m_sampleRate };
    *stream = created.get();
    m_streams.push_back(std::move(created));
    return paNoError;
}

JackStreamBackend::Stream *JackStreamBackend::findLocked(PaStream *stream) const
{
    for (const std::unique_ptr<Stream> &entry : m_streams) {
        if (entry.get() == stream)
            return entry.get();
    }
    return nullptr;
}

bool JackStreamBackend::ownsStream(PaStream *stream) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return findLocked(stream) != nullptr;
}

PaError JackStreamBackend::startStream(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stream *stream = findLocked(handle);
    if (!stream)
        return paBadStreamPtr;
    if (stream->started)
        return paStreamIsNotStopped;
    if (!m_client || m_lost.load() || stream->orphaned)
        return paDeviceUnavailable;
    // The device's ports by their current names, in order.
    const auto join = [this](const Stream::Direction &direction, bool capture) {
        if (direction.device < 0 || direction.device >= int(m_devices.size()))
            return;
        const Device &device = m_devices[std::size_t(direction.device)];
        const QList<QByteArray> &targets = capture ? device.capturePorts : device.playbackPorts;
        for (std::size_t c = 0; c < direction.ports.size() && qsizetype(c) < targets.size(); ++c) {
            const char *own = jack_port_name(direction.ports[c]);
            const char *other = targets[qsizetype(c)].constData();
            jack_connect(m_client, capture ? other : own, capture ? own : other);
        }
    };
    join(stream->input, true);
    join(stream->output, false);
    stream->filled = 0;
    for (std::vector<float> &channel : stream->output.block)
        std::fill(channel.begin(), channel.end(), 0.0f);
    stream->finished.store(false);
    for (std::atomic<Stream *> &slot : m_running) {
        Stream *empty = nullptr;
        if (slot.compare_exchange_strong(empty, stream)) {
            stream->started = true;
            return paNoError;
        }
    }
    return paInsufficientMemory;
}

void JackStreamBackend::unplugLocked(Stream *stream)
{
    if (!stream->started)
        return;
    stream->started = false;
    for (std::atomic<Stream *> &slot : m_running) {
        Stream *expected = stream;
        slot.compare_exchange_strong(expected, nullptr);
    }
    // A cycle that took the stream before it left the list ends first; the
    // server's cycles are short, and a dead server runs none.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (m_inProcess.load() && !m_lost.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

PaError JackStreamBackend::abortStream(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stream *stream = findLocked(handle);
    if (!stream)
        return paBadStreamPtr;
    if (!stream->started)
        return paStreamIsStopped;
    unplugLocked(stream);
    return paNoError;
}

PaError JackStreamBackend::closeStream(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find_if(m_streams.begin(), m_streams.end(),
        [handle](const std::unique_ptr<Stream> &entry) { return entry.get() == handle; });
    if (it == m_streams.end())
        return paBadStreamPtr;
    Stream *stream = it->get();
    unplugLocked(stream);
    // Of a server that is gone the ports went with the client; a lost one
    // not yet closed is asked nothing.
    if (m_client && !m_lost.load() && !stream->orphaned) {
        for (jack_port_t *port : stream->input.ports)
            jack_port_unregister(m_client, port);
        for (jack_port_t *port : stream->output.ports)
            jack_port_unregister(m_client, port);
    }
    m_streams.erase(it);
    return paNoError;
}

PaError JackStreamBackend::isStreamActive(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Stream *stream = findLocked(handle);
    if (!stream)
        return paBadStreamPtr;
    return stream->started && !stream->orphaned && !m_lost.load() && !stream->finished.load()
        ? 1
        : 0;
}

const PaStreamInfo *JackStreamBackend::streamInfo(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Stream *stream = findLocked(handle);
    return stream ? &stream->info : nullptr;
}

int JackStreamBackend::process(unsigned int frames, void *arg)
{
    auto *self = static_cast<JackStreamBackend *>(arg);
    self->m_inProcess.store(true);
    // In freewheel the cycles come at the speed of the CPU: handed on, they
    // would pour minutes of audio onto the air in seconds. The graph goes on
    // without them as during an outage, the watchdog keeping the time.
    const bool freewheeling = self->m_freewheeling.load(std::memory_order_relaxed);
    for (std::atomic<Stream *> &slot : self->m_running) {
        if (Stream *stream = slot.load())
            freewheeling ? stream->silence(frames) : stream->run(frames);
    }
    self->m_inProcess.store(false);
    return 0;
}

void JackStreamBackend::noteFreewheel(int starting, void *arg)
{
    // libjack's notification thread, not the process thread: a log line is
    // fine here, and it comes once at each change.
    auto *self = static_cast<JackStreamBackend *>(arg);
    if (self->m_freewheeling.exchange(starting != 0) == (starting != 0))
        return;
    if (starting)
        qWarning().noquote() << "The JACK server runs in freewheel mode (faster than real time): "
                                "its audio is left out until it ends, the stations and the "
                                "recording go on with silence on the wall clock";
    else
        qInfo().noquote() << "The JACK server left freewheel mode: its audio is taken in again";
}

