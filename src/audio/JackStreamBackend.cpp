#include "audio/JackStreamBackend.h"

#include "audio/PortAudioCallGuard.h"
#include "platform/JackServerWatch.h"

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

// Calls into the server that missed their deadline and are still out:
// libjack holds process-wide locks in them, so nothing more is asked.
std::atomic<int> s_stuckCalls { 0 };

enum CallState : int { Running, Done, Abandoned };

} // namespace

struct JackStreamBackend::Stream
{
    struct Direction
    {
        int device = -1;
        QByteArray deviceName;
        // The device's ports joined at the start, by name.
        QList<QByteArray> joined;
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
    // Its device's client took its ports away.
    bool deviceGone = false;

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

bool JackStreamBackend::callStuck()
{
    return s_stuckCalls.load() > 0;
}

bool JackStreamBackend::callServer(std::function<void()> call, int deadlineMs)
{
    if (callStuck())
        return false;
    auto state = std::make_shared<std::atomic<int>>(Running);
    const std::optional<PaError> answered = PortAudioCallGuard::run(
        [call = std::move(call), state] {
            call();
            if (state->exchange(Done) == Abandoned)
                s_stuckCalls.fetch_sub(1);
            return paNoError;
        },
        deadlineMs);
    if (answered)
        return true;
    s_stuckCalls.fetch_add(1);
    int running = Running;
    if (!state->compare_exchange_strong(running, Abandoned)) {
        // It came back just now.
        s_stuckCalls.fetch_sub(1);
        return true;
    }
    if (!m_lost.exchange(true))
        qWarning().noquote() << QStringLiteral(
            "The JACK audio server did not answer within %1 s (it may hang); ORVIX treats it as "
            "gone and leaves the waiting call behind")
                                    .arg(double(deadlineMs) / 1000.0);
    return false;
}

bool JackStreamBackend::open(QString *why)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLostClientLocked();
    if (m_client)
        return true;
    if (callStuck()) {
        if (why)
            *why = QStringLiteral("the JACK audio server does not answer (a call into it is "
                                  "still waiting); ORVIX goes on without its devices");
        return false;
    }
    closeAbandonedLocked();
    // Whoever comes second of the caller and a worker that came back late
    // closes the client.
    struct Opening
    {
        std::mutex mutex;
        bool done = false;
        bool abandoned = false;
        jack_client_t *client = nullptr;
        jack_status_t status {};
        bool activated = false;
    };
    auto opening = std::make_shared<Opening>();
    m_lost.store(false);
    m_xruns.store(0);
    m_freewheeling.store(false);
    m_xrunsLogged = 0;
    const bool answered = callServer(
        [this, opening] {
            // Nothing is said while no server runs: that is the usual case.
            void (*const reportError)(const char *) = jack_error_callback;
            jack_set_error_function([](const char *) { });
            jack_status_t status {};
            jack_client_t *client = jack_client_open("ORVIX", JackNoStartServer, &status);
            jack_set_error_function(reportError);
            const auto abandoned = [&opening, client] {
                std::lock_guard<std::mutex> hold(opening->mutex);
                if (!opening->abandoned)
                    return false;
                if (client)
                    jack_client_close(client);
                return true;
            };
            if (client) {
                jack_set_process_callback(client, &JackStreamBackend::process, this);
                jack_on_info_shutdown(client, &noteShutdown, &m_lost);
                jack_set_xrun_callback(client, &JackStreamBackend::noteXrun, this);
                jack_set_freewheel_callback(client, &JackStreamBackend::noteFreewheel, this);
                jack_set_port_registration_callback(
                    client, &JackStreamBackend::notePortRegistration, this);
                jack_set_client_registration_callback(
                    client, &JackStreamBackend::noteClientRegistration, this);
                if (abandoned())
                    return;
            }
            const bool activated = client && jack_activate(client) == 0;
            if (abandoned())
                return;
            std::lock_guard<std::mutex> hold(opening->mutex);
            opening->client = client;
            opening->status = status;
            opening->activated = activated;
            opening->done = true;
        },
        kOpenDeadlineMs);
    {
        // One that came back between the deadline and here is taken all the
        // same, or its client would stay on the server.
        std::lock_guard<std::mutex> hold(opening->mutex);
        if (!opening->done) {
            opening->abandoned = true;
            if (why)
                *why = QStringLiteral("the JACK audio server does not answer within %1 s (it may "
                                      "hang); ORVIX goes on without its devices")
                           .arg(kOpenDeadlineMs / 1000);
            return false;
        }
    }
    if (!answered)
        m_lost.store(false);
    m_client = opening->client;
    if (!m_client) {
        if (why && !(opening->status & JackServerFailed))
            *why = QStringLiteral("JACK refused a client (status 0x%1)")
                       .arg(unsigned(opening->status), 0, 16);
        return false;
    }
    if (!opening->activated) {
        jack_client_t *client = m_client;
        m_client = nullptr;
        callServer([client] { jack_client_close(client); });
        if (why)
            *why = QStringLiteral("the JACK client could not be activated");
        return false;
    }
    m_clientName = jack_get_client_name(m_client);
    m_sampleRate = double(jack_get_sample_rate(m_client));
    m_bufferSize = jack_get_buffer_size(m_client);
    m_graphChanged.store(false);
    // Its first cycle is yet to come.
    m_lastCycle.store(std::chrono::steady_clock::now().time_since_epoch().count());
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
    const bool answers = m_client && !m_lost.load();
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        unplugLocked(stream.get());
        if (answers && !stream->orphaned)
            rememberLinksLocked(*stream);
    }
    if (m_client) {
        // Closing the client unregisters its ports, and of a server that is
        // gone it still ends the client's threads and unmaps the server's
        // memory. Of a server that hangs it waits until the server answers.
        jack_client_t *client = m_client;
        m_client = nullptr;
        if (callStuck())
            m_abandoned.push_back(client);
        else
            callServer([client] { jack_client_close(client); });
    }
    closeAbandonedLocked();
    m_streams.clear();
    m_devices.clear();
    m_lost.store(false);
    m_freewheeling.store(false);
}

void JackStreamBackend::closeAbandonedLocked()
{
    if (callStuck())
        return;
    for (jack_client_t *client : m_abandoned)
        callServer([client] { jack_client_close(client); });
    m_abandoned.clear();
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
    if (m_client && m_graphChanged.exchange(false))
        checkDevicesLocked();
    return lost;
}

double JackStreamBackend::sampleRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client ? m_sampleRate : 0.0;
}

bool JackStreamBackend::deviceAnswers(const QByteArray &clientName)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapLostClientLocked();
        if (m_client) {
            const char **ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
            const bool listed = JackServerWatch::listsClient(ports, clientName);
            if (ports)
                jack_free(ports);
            return listed;
        }
    }
    auto answers = std::make_shared<std::atomic<bool>>(false);
    callServer([answers, clientName] { answers->store(JackServerWatch::serverAnswers(clientName)); });
    return answers->load();
}

QString JackStreamBackend::xrunReport()
{
    const int count = m_xruns.load();
    const auto now = std::chrono::steady_clock::now();
    if (count == m_xrunsLogged
        || (m_xrunLoggedAt && now - *m_xrunLoggedAt < std::chrono::milliseconds(kXrunLogIntervalMs)))
        return {};
    const int since = count - m_xrunsLogged;
    m_xrunsLogged = count;
    m_xrunLoggedAt = now;
    return QStringLiteral("The JACK audio server reported %1 xrun(s) (%2 since ORVIX joined it)")
        .arg(since)
        .arg(count);
}

void JackStreamBackend::checkDevicesLocked()
{
    const char **ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        if (!stream->started || stream->orphaned || stream->deviceGone)
            continue;
        for (const Stream::Direction *direction : { &stream->input, &stream->output }) {
            if (direction->device < 0 || JackServerWatch::listsClient(ports, direction->deviceName))
                continue;
            stream->deviceGone = true;
            qWarning().noquote() << QStringLiteral(
                "The JACK client %1 took its audio ports away")
                                        .arg(QString::fromUtf8(direction->deviceName));
            break;
        }
    }
    if (ports)
        jack_free(ports);
}

void JackStreamBackend::rememberLinksLocked(const Stream &stream)
{
    for (const Stream::Direction *direction : { &stream.input, &stream.output }) {
        for (jack_port_t *port : direction->ports) {
            QList<QByteArray> others;
            const char **peers = jack_port_get_all_connections(m_client, port);
            for (std::size_t i = 0; peers && peers[i]; ++i) {
                // The device's own are joined at every start anyway.
                if (!direction->joined.contains(QByteArray(peers[i])))
                    others.append(QByteArray(peers[i]));
            }
            if (peers)
                jack_free(peers);
            m_links[QByteArray(jack_port_short_name(port))] = others;
        }
    }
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
    jack_client_t *client = m_client;
    m_client = nullptr;
    m_devices.clear();
    m_freewheeling.store(false);
    // A server that hangs would hold the close too: it waits for its answer.
    if (callStuck()) {
        m_abandoned.push_back(client);
        qInfo().noquote() << "Left the JACK client of the server that stopped answering";
        return;
    }
    callServer([client] { jack_client_close(client); });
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
    const auto prepare = [&](Stream::Direction &direction, const PaStreamParameters *p) {
        if (!p)
            return 0;
        direction.device = p->device;
        direction.deviceName = m_devices[std::size_t(p->device)].name;
        created->prepare(direction, p->channelCount);
        return p->channelCount;
    };
    const int inputs = prepare(created->input, input);
    const int outputs = prepare(created->output, output);
    // Registered on a worker: the server answers each port. The lowest free
    // numbers, so that a second stream on the same client takes the next ones.
    struct Registered
    {
        std::vector<jack_port_t *> input;
        std::vector<jack_port_t *> output;
        bool complete = false;
    };
    auto registered = std::make_shared<Registered>();
    jack_client_t *client = m_client;
    const bool answered = callServer([client, registered, inputs, outputs] {
        const auto registerPorts = [client](std::vector<jack_port_t *> &ports, int channels,
                                       const char *prefix, unsigned long flags) {
            int number = 1;
            for (int c = 0; c < channels; ++c) {
                jack_port_t *port = nullptr;
                for (; !port && number < 1000; ++number) {
                    const QByteArray name = QByteArray(prefix) + QByteArray::number(number);
                    port = jack_port_register(
                        client, name.constData(), JACK_DEFAULT_AUDIO_TYPE, flags, 0);
                }
                if (!port)
                    return false;
                ports.push_back(port);
            }
            return true;
        };
        registered->complete
            = registerPorts(registered->input, inputs, "in_", JackPortIsInput)
            && registerPorts(registered->output, outputs, "out_", JackPortIsOutput);
        if (registered->complete)
            return;
        for (jack_port_t *port : registered->input)
            jack_port_unregister(client, port);
        for (jack_port_t *port : registered->output)
            jack_port_unregister(client, port);
    });
    if (!answered)
        return paDeviceUnavailable;
    if (!registered->complete)
        return paInsufficientMemory;
    created->input.ports = registered->input;
    created->output.ports = registered->output;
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
    // The device's ports by their current names, in order, then the links
    // other clients had made to ports of these names before they were
    // registered anew.
    std::vector<std::pair<QByteArray, QByteArray>> links;
    const auto join = [this, &links](Stream::Direction &direction, bool capture) {
        direction.joined.clear();
        if (direction.device < 0 || direction.device >= int(m_devices.size()))
            return;
        const Device &device = m_devices[std::size_t(direction.device)];
        const QList<QByteArray> &targets = capture ? device.capturePorts : device.playbackPorts;
        for (std::size_t c = 0; c < direction.ports.size(); ++c) {
            const QByteArray own(jack_port_name(direction.ports[c]));
            if (qsizetype(c) < targets.size()) {
                const QByteArray &other = targets[qsizetype(c)];
                direction.joined.append(other);
                links.emplace_back(capture ? other : own, capture ? own : other);
            }
            const auto kept = m_links.find(QByteArray(jack_port_short_name(direction.ports[c])));
            if (kept == m_links.end())
                continue;
            for (const QByteArray &other : std::as_const(kept->second)) {
                if (!direction.joined.contains(other))
                    links.emplace_back(capture ? other : own, capture ? own : other);
            }
        }
    };
    join(stream->input, true);
    join(stream->output, false);
    jack_client_t *client = m_client;
    if (!callServer([client, links] {
            // A peer that is gone since is simply not linked.
            for (const auto &[from, to] : links)
                jack_connect(client, from.constData(), to.constData());
        }))
        return paDeviceUnavailable;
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
        rememberLinksLocked(*stream);
        std::vector<jack_port_t *> ports = stream->input.ports;
        ports.insert(ports.end(), stream->output.ports.begin(), stream->output.ports.end());
        jack_client_t *client = m_client;
        callServer([client, ports] {
            for (jack_port_t *port : ports)
                jack_port_unregister(client, port);
        });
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
    return stream->started && !stream->orphaned && !stream->deviceGone && !m_lost.load()
            && !stream->finished.load()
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
    self->m_lastCycle.store(
        std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_relaxed);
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

bool JackStreamBackend::stalled()
{
    using Clock = std::chrono::steady_clock;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A lost server is said lost; freewheel runs cycles at its own pace.
    if (!m_client || m_lost.load() || m_freewheeling.load())
        return false;
    const Clock::time_point last { Clock::duration(m_lastCycle.load(std::memory_order_relaxed)) };
    return Clock::now() - last >= std::chrono::milliseconds(kStallMs);
}

std::optional<int> JackStreamBackend::capturePortCount(const QByteArray &clientName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLostClientLocked();
    if (!m_client)
        return std::nullopt;
    // As the device list counts them: the client's audio ports that send.
    const char **ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    const QByteArray prefix = clientName + ':';
    int count = 0;
    for (std::size_t i = 0; ports && ports[i]; ++i) {
        if (QByteArray(ports[i]).startsWith(prefix))
            ++count;
    }
    if (ports)
        jack_free(ports);
    return count;
}

int JackStreamBackend::noteXrun(void *arg)
{
    static_cast<JackStreamBackend *>(arg)->m_xruns.fetch_add(1);
    return 0;
}

// libjack's notification thread: a flag only; the GUI thread's next look
// checks the devices.
void JackStreamBackend::notePortRegistration(unsigned int port, int registered, void *arg)
{
    Q_UNUSED(port);
    Q_UNUSED(registered);
    static_cast<JackStreamBackend *>(arg)->m_graphChanged.store(true);
}

void JackStreamBackend::noteClientRegistration(const char *name, int registered, void *arg)
{
    Q_UNUSED(name);
    Q_UNUSED(registered);
    static_cast<JackStreamBackend *>(arg)->m_graphChanged.store(true);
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

