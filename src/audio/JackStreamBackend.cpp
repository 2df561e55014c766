#include "audio/JackStreamBackend.h"

#include "audio/PortAudioCallGuard.h"
#include "platform/JackServerWatch.h"

#include <jack/jack.h>

#include <QDebug>

#include <algorithm>
#include <deque>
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
    // libjack maps a server once for all clients of the process: a new one
    // comes only after the dead server's last client is closed.
    if (!awaitClosingLocked(kOpenDeadlineMs)) {
        if (why)
            *why = QStringLiteral("the client of the JACK audio server that went away is not "
                                  "closed yet; ORVIX goes on without its devices");
        return false;
    }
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
    m_periodChanged.store(false);
    const QByteArray server = qEnvironmentVariableIsEmpty("JACK_DEFAULT_SERVER")
        ? QByteArray("default")
        : qgetenv("JACK_DEFAULT_SERVER");
    m_xrunsBefore.store(m_xrunsOfServer[server]);
    // Those of the same server not yet logged are still said.
    if (server != m_serverName)
        m_xrunsLogged = m_xrunsBefore.load();
    m_serverName = server;
    const QByteArray wanted = m_firstClientName.isEmpty() ? QByteArray("ORVIX") : m_firstClientName;
    const bool exact = !m_firstClientName.isEmpty();
    // Kept until the client is closed: its callbacks are handed it.
    auto context = std::make_unique<ClientContext>();
    context->self = this;
    ClientContext *const handed = context.get();
    m_contexts.push_back(std::move(context));
    const bool answered = callServer(
        [this, opening, wanted, exact, handed] {
            // Nothing is said while no server runs: that is the usual case.
            void (*const reportError)(const char *) = jack_error_callback;
            jack_set_error_function([](const char *) { });
            jack_status_t status {};
            jack_client_t *client = jack_client_open(wanted.constData(),
                jack_options_t(JackNoStartServer | (exact ? JackUseExactName : 0)), &status);
            // Taken by another client meanwhile (libjack does not always
            // say so): a name of the server's choosing until it is free again.
            if (!client && exact && !(status & JackServerFailed))
                client = jack_client_open("ORVIX", JackNoStartServer, &status);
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
                handed->client.store(client);
                jack_set_process_callback(client, &JackStreamBackend::process, this);
                jack_on_info_shutdown(client, &noteShutdown, &m_lost);
                jack_set_xrun_callback(client, &JackStreamBackend::noteXrun, this);
                jack_set_freewheel_callback(client, &JackStreamBackend::noteFreewheel, this);
                jack_set_buffer_size_callback(client, &JackStreamBackend::noteBufferSize, this);
                jack_set_port_registration_callback(
                    client, &JackStreamBackend::notePortRegistration, this);
                jack_set_client_registration_callback(
                    client, &JackStreamBackend::noteClientRegistration, this);
                jack_set_port_connect_callback(client, &JackStreamBackend::noteLink, handed);
                jack_set_port_rename_callback(client, &JackStreamBackend::noteRename, handed);
                jack_set_latency_callback(client,
                    [](jack_latency_callback_mode_t mode, void *arg) {
                        JackStreamBackend::noteLatency(int(mode), arg);
                    },
                    handed);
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
    if (!m_client)
        forgetContext(handed);
    if (!m_client) {
        if (why && !(opening->status & JackServerFailed))
            *why = QStringLiteral("JACK refused a client (status 0x%1)")
                       .arg(unsigned(opening->status), 0, 16);
        return false;
    }
    if (!opening->activated) {
        jack_client_t *client = m_client;
        m_client = nullptr;
        closeClientLocked(client);
        if (why)
            *why = QStringLiteral("the JACK client could not be activated");
        return false;
    }
    m_clientName = jack_get_client_name(m_client);
    if (m_firstClientName.isEmpty())
        m_firstClientName = m_clientName;
    else if (m_clientName != m_firstClientName)
        qWarning().noquote() << QStringLiteral(
            "The JACK client name %1 is taken by another client: ORVIX joins as %2 until it is "
            "free again")
                                    .arg(QString::fromUtf8(m_firstClientName),
                                        QString::fromUtf8(m_clientName));
    m_sampleRate = double(jack_get_sample_rate(m_client));
    m_bufferSize = jack_get_buffer_size(m_client);
    m_period.store(m_bufferSize);
    m_graphChanged.store(false);
    // Its first cycle is yet to come.
    m_lastCycle.store(std::chrono::steady_clock::now().time_since_epoch().count());
    listDevices(false);
    return true;
}

void JackStreamBackend::listDevices(bool arrivedOnly)
{
    std::deque<Device> found;
    const char **ports = jack_get_ports(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
    const QByteArray own = m_clientName + ':';
    for (std::size_t i = 0; ports && ports[i]; ++i) {
        const QByteArray port(ports[i]);
        const qsizetype colon = port.indexOf(':');
        if (colon <= 0 || port.startsWith(own))
            continue;
        const QByteArray name = port.left(colon);
        auto device = std::find_if(found.begin(), found.end(),
            [&name](const Device &entry) { return entry.name == name; });
        if (device == found.end()) {
            found.push_back(Device { name, {}, {}, {} });
            device = found.end() - 1;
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
    if (!arrivedOnly)
        m_devices.clear();
    for (Device &device : found) {
        // Those listed keep their numbers and records: streams and the
        // owner's device objects refer to them.
        if (std::any_of(m_devices.begin(), m_devices.end(),
                [&device](const Device &listed) { return listed.name == device.name; }))
            continue;
        std::stable_sort(device.capturePorts.begin(), device.capturePorts.end(), &portNameBefore);
        std::stable_sort(device.playbackPorts.begin(), device.playbackPorts.end(), &portNameBefore);
        m_devices.push_back(std::move(device));
        PaDeviceInfo &info = m_devices.back().info;
        info.structVersion = 2;
        info.name = m_devices.back().name.constData();
        info.hostApi = m_hostApiIndex;
        info.maxInputChannels = int(m_devices.back().capturePorts.size());
        info.maxOutputChannels = int(m_devices.back().playbackPorts.size());
        info.defaultSampleRate = m_sampleRate;
    }
    followPeriodLocked();
}

int JackStreamBackend::listArrivedDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLostClientLocked();
    // Nothing of libjack is touched while a dead server's client closes or
    // a call into the server is still out.
    if (!m_client || m_lost.load() || callStuck() || !awaitClosingLocked(0))
        return 0;
    const std::size_t before = m_devices.size();
    // libjack's copy of the graph: the server is asked nothing.
    listDevices(true);
    return int(m_devices.size() - before);
}

void JackStreamBackend::followPeriodLocked()
{
    const double rate = std::max(1.0, m_sampleRate);
    const double bufferSeconds = double(m_bufferSize) / rate;
    // The high latency is the longest period the server may switch to while
    // a stream runs: what a ring fed from the graph has to hold beyond a block.
    const double longest = double(std::max(m_bufferSize, kLargestPeriodFrames)) / rate;
    for (Device &device : m_devices) {
        PaDeviceInfo &info = device.info;
        info.defaultLowInputLatency = bufferSeconds;
        info.defaultLowOutputLatency = bufferSeconds;
        info.defaultHighInputLatency = longest;
        info.defaultHighOutputLatency = longest;
    }
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        const double blockSeconds = double(stream->frames) / rate;
        if (stream->info.inputLatency > 0.0)
            stream->info.inputLatency = blockSeconds + bufferSeconds;
        if (stream->info.outputLatency > 0.0)
            stream->info.outputLatency = blockSeconds + bufferSeconds;
    }
}

bool JackStreamBackend::portNameBefore(const QByteArray &a, const QByteArray &b)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Numbers by their value: without leading zeros the longer is
            // the larger, else the first digit that differs decides.
            while (i < a.size() - 1 && a[i] == '0' && isDigit(a[i + 1]))
                ++i;
            while (j < b.size() - 1 && b[j] == '0' && isDigit(b[j + 1]))
                ++j;
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isDigit(b[endB]))
                ++endB;
            if (endA - i != endB - j)
                return endA - i < endB - j;
            for (; i < endA; ++i, ++j) {
                if (a[i] != b[j])
                    return a[i] < b[j];
            }
            continue;
        }
        if (a[i] != b[j])
            return uchar(a[i]) < uchar(b[j]);
        ++i;
        ++j;
    }
    if ((i < a.size()) != (j < b.size()))
        return j < b.size();
    // Equal as numbers ("out_01", "out_1"): any fixed order will do.
    return a < b;
}

void JackStreamBackend::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool answers = m_client && !m_lost.load();
    if (answers)
        takeInLinksLocked(true);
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
            closeClientLocked(client);
        keepXrunsLocked();
    }
    m_parkedPorts.clear();
    closeAbandonedLocked();
    awaitClosingLocked(kCallDeadlineMs);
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
        closeClientLocked(client);
    m_abandoned.clear();
}

void JackStreamBackend::closeClientLocked(jack_client_t *client)
{
    // Its callbacks end with it; one that missed the deadline keeps its
    // context, since it may still call back.
    if (!callServer([client] { jack_client_close(client); }))
        return;
    for (auto it = m_contexts.begin(); it != m_contexts.end(); ++it) {
        if ((*it)->client.load() == client) {
            m_contexts.erase(it);
            return;
        }
    }
}

void JackStreamBackend::forgetContext(const ClientContext *context)
{
    const auto it = std::find_if(m_contexts.begin(), m_contexts.end(),
        [context](const std::unique_ptr<ClientContext> &entry) { return entry.get() == context; });
    if (it != m_contexts.end())
        m_contexts.erase(it);
}

void JackStreamBackend::keepXrunsLocked()
{
    const int total = m_xrunsBefore.load() + m_xruns.exchange(0);
    m_xrunsOfServer[m_serverName] = total;
    m_xrunsBefore.store(total);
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
    if (!m_client)
        return lost;
    // Told at every activation too.
    if (m_periodChanged.exchange(false) && m_period.load() != m_bufferSize) {
        m_bufferSize = m_period.load();
        followPeriodLocked();
        qInfo().noquote()
            << QStringLiteral("The JACK server's period is %1 frames now").arg(m_bufferSize);
        jack_client_t *client = m_client;
        callServer([client] { jack_recompute_total_latencies(client); });
    }
    takeInLinksLocked(false);
    if (!m_freewheeling.load())
        unregisterParkedLocked();
    if (m_graphChanged.exchange(false))
        m_relinkDue = true;
    // Links are made again only once every removal is judged, or one the
    // user just removed could come back.
    // Not while the server freewheels: it is asked nothing it need not be.
    if (m_relinkDue && !m_freewheeling.load() && m_linkMemory.settled()) {
        m_relinkDue = false;
        relinkLocked();
    }
    return lost;
}

double JackStreamBackend::sampleRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client ? m_sampleRate : 0.0;
}

bool JackStreamBackend::awaitClosed(int deadlineMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return awaitClosingLocked(deadlineMs);
}

bool JackStreamBackend::deviceAnswers(const QByteArray &clientName)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapLostClientLocked();
        // Not joined before the dead server's client is closed, and no
        // probe meanwhile: libjack would tear its state down under it.
        if (!awaitClosingLocked(0))
            return false;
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
    const int count = xruns();
    const auto now = std::chrono::steady_clock::now();
    if (count == m_xrunsLogged
        || (m_xrunLoggedAt && now - *m_xrunLoggedAt < std::chrono::milliseconds(kXrunLogIntervalMs)))
        return {};
    const int since = count - m_xrunsLogged;
    m_xrunsLogged = count;
    m_xrunLoggedAt = now;
    return QStringLiteral("The JACK audio server reported %1 xrun(s) (%2 since ORVIX started)")
        .arg(since)
        .arg(count);
}

JackLinkMemory::Graph JackStreamBackend::graphLocked() const
{
    jack_client_t *client = m_client;
    return { [client](const QByteArray &name) {
                return client && jack_port_by_name(client, name.constData()) != nullptr;
            },
        [this](const QByteArray &own) {
            const auto joined = m_ownLinks.find(own);
            return joined == m_ownLinks.end() ? QByteArray() : joined->second;
        } };
}

void JackStreamBackend::takeInLinksLocked(bool all)
{
    m_linkMemory.takeIn(m_clientName + ':', graphLocked(), all);
    if (const std::size_t dropped = m_linkMemory.takeDropped())
        qWarning().noquote() << QStringLiteral(
            "%1 link changes on ORVIX's JACK ports came too fast to be followed")
                                    .arg(dropped);
}

void JackStreamBackend::rememberLinksLocked(const Stream &stream)
{
    const JackLinkMemory::Graph graph = graphLocked();
    for (const Stream::Direction *direction : { &stream.input, &stream.output }) {
        for (jack_port_t *port : direction->ports) {
            QList<QByteArray> linked;
            const char **peers = jack_port_get_all_connections(m_client, port);
            for (std::size_t i = 0; peers && peers[i]; ++i)
                linked.append(QByteArray(peers[i]));
            if (peers)
                jack_free(peers);
            m_linkMemory.compare(QByteArray(jack_port_short_name(port)), linked, graph);
        }
    }
}

void JackStreamBackend::relinkLocked()
{
    std::vector<std::pair<QByteArray, QByteArray>> links;
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        if (!stream->started || stream->orphaned)
            continue;
        for (const Stream::Direction *direction : { &stream->input, &stream->output }) {
            const bool input = direction == &stream->input;
            for (std::size_t c = 0; c < direction->ports.size(); ++c) {
                jack_port_t *port = direction->ports[c];
                const QByteArray own(jack_port_name(port));
                const QByteArray shortName(jack_port_short_name(port));
                QList<QByteArray> peers = m_linkMemory.keptPeers(shortName);
                // The device's own, by the name it was joined to, once its
                // port went and a port of that name is back: never one the
                // user or the server (freewheel) removed while both stayed.
                if (qsizetype(c) < direction->joined.size()
                    && m_linkMemory.ownLinkAwaited(shortName)
                    && !m_linkMemory.removedByUser(shortName, direction->joined[qsizetype(c)]))
                    peers.prepend(direction->joined[qsizetype(c)]);
                for (const QByteArray &peer : std::as_const(peers)) {
                    if (jack_port_by_name(m_client, peer.constData())
                        && !jack_port_connected_to(port, peer.constData()))
                        links.emplace_back(input ? peer : own, input ? own : peer);
                }
            }
        }
    }
    if (links.empty())
        return;
    jack_client_t *client = m_client;
    callServer([client, links] {
        for (const auto &[from, to] : links)
            jack_connect(client, from.constData(), to.constData());
    });
    qInfo().noquote() << QStringLiteral("Made %1 link(s) to ORVIX's JACK ports again")
                             .arg(links.size());
}

void JackStreamBackend::unregisterParkedLocked()
{
    if (m_parkedPorts.empty() || !m_client)
        return;
    std::vector<jack_port_t *> ports;
    ports.swap(m_parkedPorts);
    jack_client_t *client = m_client;
    callServer([client, ports] {
        for (jack_port_t *port : ports)
            jack_port_unregister(client, port);
    });
}

std::optional<JackStreamBackend::Absence> JackStreamBackend::absentChannels(
    const QByteArray &clientName, bool input)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Not while the server freewheels: it takes the driver's links away
    // meanwhile and gives them back at its end, so nothing is judged then.
    if (!m_client || m_lost.load() || m_freewheeling.load())
        return std::nullopt;
    // Renames not yet taken in are followed before the names are asked for.
    takeInLinksLocked(false);
    for (const std::unique_ptr<Stream> &stream : m_streams) {
        const Stream::Direction &direction = input ? stream->input : stream->output;
        if (!stream->started || stream->orphaned || direction.deviceName != clientName)
            continue;
        Absence absence;
        absence.channels = int(direction.ports.size());
        const auto there = [this](const QByteArray &name) {
            return !name.isEmpty() && jack_port_by_name(m_client, name.constData()) != nullptr;
        };
        for (qsizetype c = 0; c < qsizetype(direction.ports.size()); ++c) {
            const QByteArray joined = c < direction.joined.size() ? direction.joined[c] : QByteArray();
            if (!there(joined) && !there(m_linkMemory.renamedTo(joined)))
                absence.absent.append(int(c));
        }
        return absence;
    }
    return std::nullopt;
}

void JackStreamBackend::reapLostClientLocked()
{
    if (!m_client || !m_lost.load())
        return;
    // What came of the links before the server went is kept; nothing of a
    // dead server is asked whether its ports are still there.
    m_linkMemory.takeIn(m_clientName + ':',
        { [](const QByteArray &) { return false; }, graphLocked().defaultPeer }, true);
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
    keepXrunsLocked();
    // A server that hangs would hold the close too: it waits for its answer.
    if (callStuck()) {
        m_abandoned.push_back(client);
        qInfo().noquote() << "Left the JACK client of the server that stopped answering";
        return;
    }
    // Its close waits for the dead server's sockets and threads to end,
    // which takes a second or more: the caller (the window's thread, as a
    // rule) does not wait for it. A new client waits for it in open().
    m_parkedPorts.clear();
    auto closed = std::make_shared<std::atomic<bool>>(false);
    std::thread([client, closed] {
        jack_client_close(client);
        closed->store(true);
    }).detach();
    m_closing.push_back({ client, closed });
    qInfo().noquote() << "Closing the JACK client of the server that went away";
}

bool JackStreamBackend::awaitClosingLocked(int deadlineMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
        for (auto it = m_closing.begin(); it != m_closing.end();) {
            if (!it->closed->load()) {
                ++it;
                continue;
            }
            // Its callbacks ended with it.
            jack_client_t *client = it->client;
            const auto context = std::find_if(m_contexts.begin(), m_contexts.end(),
                [client](const std::unique_ptr<ClientContext> &entry) {
                    return entry->client.load() == client;
                });
            if (context != m_contexts.end())
                m_contexts.erase(context);
            it = m_closing.erase(it);
        }
        if (m_closing.empty())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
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
    m_blockFrames.store(std::max(m_blockFrames.load(), unsigned(framesPerBuffer)));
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
    // The device's ports by name, channel by channel, but for those the
    // user unlinked; then the links the user made to ports of these names.
    takeInLinksLocked(false);
    std::vector<std::pair<QByteArray, QByteArray>> links;
    const auto join = [this, &links](Stream::Direction &direction, bool capture) {
        direction.joined.clear();
        const Device *device = direction.device >= 0 && direction.device < int(m_devices.size())
            ? &m_devices[std::size_t(direction.device)]
            : nullptr;
        const QList<QByteArray> targets = !device ? QList<QByteArray>()
            : capture                             ? device->capturePorts
                                                  : device->playbackPorts;
        for (std::size_t c = 0; c < direction.ports.size(); ++c) {
            const QByteArray own(jack_port_name(direction.ports[c]));
            const QByteArray shortName(jack_port_short_name(direction.ports[c]));
            if (qsizetype(c) < targets.size()) {
                const QByteArray &other = targets[qsizetype(c)];
                direction.joined.append(other);
                m_ownLinks[shortName] = other;
                if (!m_linkMemory.removedByUser(shortName, other))
                    links.emplace_back(capture ? other : own, capture ? own : other);
            } else {
                m_ownLinks.erase(shortName);
            }
            for (const QByteArray &other : m_linkMemory.keptPeers(shortName)) {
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
            jack_recompute_total_latencies(client);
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
        takeInLinksLocked(true);
        rememberLinksLocked(*stream);
        std::vector<jack_port_t *> ports = stream->input.ports;
        ports.insert(ports.end(), stream->output.ports.begin(), stream->output.ports.end());
        if (m_freewheeling.load()) {
            // A server in freewheel may not take a port's removal (and the
            // disconnects it brings) before its export ends: the ports wait
            // for that, or go with the client's plain close.
            m_parkedPorts.insert(m_parkedPorts.end(), ports.begin(), ports.end());
        } else {
            jack_client_t *client = m_client;
            callServer([client, ports] {
                for (jack_port_t *port : ports)
                    jack_port_unregister(client, port);
            });
        }
    }
    m_streams.erase(it);
    unsigned int longest = 0;
    for (const std::unique_ptr<Stream> &entry : m_streams)
        longest = std::max(longest, unsigned(entry->frames));
    m_blockFrames.store(longest);
    return paNoError;
}

PaError JackStreamBackend::isStreamActive(PaStream *handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Stream *stream = findLocked(handle);
    if (!stream)
        return paBadStreamPtr;
    return stream->started && !stream->orphaned && !m_lost.load()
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

// Called before the server's cycles take the new size: a flag and the size
// only; the streams cut cycles of any length into their blocks.
int JackStreamBackend::noteBufferSize(unsigned int frames, void *arg)
{
    auto *self = static_cast<JackStreamBackend *>(arg);
    self->m_period.store(frames);
    self->m_periodChanged.store(true);
    return 0;
}

// libjack's notification thread: the names are read from libjack's copy of
// the graph while the ports are still there, and queued.
void JackStreamBackend::noteLink(unsigned int a, unsigned int b, int linked, void *arg)
{
    auto *context = static_cast<ClientContext *>(arg);
    jack_client_t *client = context->client.load();
    if (!client)
        return;
    const jack_port_t *portA = jack_port_by_id(client, a);
    const jack_port_t *portB = jack_port_by_id(client, b);
    if (!portA || !portB)
        return;
    context->self->m_linkMemory.noteLink(
        a, b, QByteArray(jack_port_name(portA)), QByteArray(jack_port_name(portB)), linked != 0);
}

// libjack's notification thread: queued in order with the link notices, so
// that a link is never judged removed because its port changed its name.
void JackStreamBackend::noteRename(
    unsigned int port, const char *oldName, const char *newName, void *arg)
{
    Q_UNUSED(port);
    auto *context = static_cast<ClientContext *>(arg);
    if (!oldName || !newName)
        return;
    const QByteArray before(oldName, qsizetype(qstrnlen(oldName, 1024)));
    QByteArray after(newName, qsizetype(qstrnlen(newName, 1024)));
    // Full names as the server sends them; a short one keeps its client.
    if (!after.contains(':') && before.contains(':'))
        after.prepend(before.left(before.indexOf(':') + 1));
    context->self->m_linkMemory.noteRename(before, after);
    context->self->m_graphChanged.store(true);
}

// libjack's notification thread, whenever the server recomputes latencies:
// what enters ORVIX's ports leaves its outputs a block and a period later
// (its streams' blocks are gathered from the server's cycles), and the same
// holds the other way for what its outputs are played with.
void JackStreamBackend::noteLatency(int mode, void *arg)
{
    auto *context = static_cast<ClientContext *>(arg);
    jack_client_t *client = context->client.load();
    if (!client)
        return;
    JackStreamBackend *self = context->self;
    const jack_nframes_t own = self->m_blockFrames.load() + self->m_period.load();
    const bool capture = mode == JackCaptureLatency;
    const char **names = jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
    std::vector<jack_port_t *> inputs;
    std::vector<jack_port_t *> outputs;
    for (std::size_t i = 0; names && names[i]; ++i) {
        jack_port_t *port = jack_port_by_name(client, names[i]);
        if (!port || !jack_port_is_mine(client, port))
            continue;
        (jack_port_flags(port) & JackPortIsInput ? inputs : outputs).push_back(port);
    }
    if (names)
        jack_free(names);
    // Capture: from what feeds the inputs to the outputs; playback: from
    // what the outputs feed back to the inputs.
    jack_latency_range_t range { 0, 0 };
    for (jack_port_t *port : capture ? inputs : outputs) {
        jack_latency_range_t seen {};
        jack_port_get_latency_range(port, jack_latency_callback_mode_t(mode), &seen);
        range.min = std::max(range.min, seen.min);
        range.max = std::max(range.max, seen.max);
    }
    range.min += own;
    range.max += own;
    for (jack_port_t *port : capture ? outputs : inputs)
        jack_port_set_latency_range(port, jack_latency_callback_mode_t(mode), &range);
}

// libjack's notification thread: a flag only; the GUI thread's next look
// checks the devices.
void JackStreamBackend::notePortRegistration(unsigned int port, int registered, void *arg)
{
    auto *self = static_cast<JackStreamBackend *>(arg);
    // Its links were removed just before: they went with it.
    if (!registered)
        self->m_linkMemory.notePortGone(port);
    self->m_graphChanged.store(true);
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

