/*
 * Plays a shared 1000 Hz tone or silence on up to 16 JACK ports whose number can change while
 * cycles run. The main thread hands port pointers and a bit mask of loud ports to the process
 * callback through atomics, without a lock. A counter raised at both ends of each cycle tells
 * setPortCount() when a withdrawn port is no longer in use.
 */
#include "JackMixerClient.h"

#include <jack/jack.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>

JackMixerClient::~JackMixerClient()
{
    close();
}

bool JackMixerClient::open(const QString &name, int ports)
{
    close();
    jack_status_t status {};
    m_client = jack_client_open(name.toUtf8().constData(), JackNoStartServer, &status);
    if (!m_client)
        return false;
    m_sampleRate = int(jack_get_sample_rate(m_client));
    if (jack_set_process_callback(m_client, &JackMixerClient::process, this) != 0
        || jack_activate(m_client) != 0 || !setPortCount(ports)) {
        close();
        return false;
    }
    return true;
}

void JackMixerClient::close()
{
    if (!m_client)
        return;
    jack_deactivate(m_client);
    jack_client_close(m_client);
    m_client = nullptr;
    for (std::atomic<jack_port_t *> &port : m_ports)
        port.store(nullptr);
    m_count = 0;
}

bool JackMixerClient::setPortCount(int ports)
{
    if (!m_client || ports < 0 || ports > kMaxPorts)
        return false;
    while (m_count < ports) {
        const QByteArray name = "out_" + QByteArray::number(m_count + 1);
        jack_port_t *port = jack_port_register(
            m_client, name.constData(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        if (!port)
            return false;
        m_ports[size_t(m_count)].store(port);
        ++m_count;
    }
    while (m_count > ports) {
        --m_count;
        // The pointer goes first and the counter is read after it: an even count means a later
        // cycle finds null, while 7, say, means a running cycle may still write to the port's
        // buffer until the count becomes 8. The wait gives up after a second.
        jack_port_t *port = m_ports[size_t(m_count)].exchange(nullptr);
        // A cycle that took the port before it left ends first.
        const quint64 edges = m_cycleEdges.load();
        QElapsedTimer waited;
        waited.start();
        while ((edges & 1u) && m_cycleEdges.load() == edges && waited.elapsed() < 1000)
            QThread::usleep(200);
        jack_port_unregister(m_client, port);
    }
    return true;
}

void JackMixerClient::setLoudPorts(const QList<int> &ports)
{
    quint32 mask = 0;
    // Port 1 is bit 0, so ports 1 and 3 give mask 5; numbers outside 1 to 16 are dropped.
    for (int port : ports) {
        if (port >= 1 && port <= kMaxPorts)
            mask |= 1u << (port - 1);
    }
    m_loud.store(mask);
}

int JackMixerClient::process(quint32 frames, void *arg)
{
    auto *self = static_cast<JackMixerClient *>(arg);
    self->m_cycleEdges.fetch_add(1);
    const quint32 loud = self->m_loud.load(std::memory_order_relaxed);
    const double step = 2.0 * M_PI * 1000.0 / double(self->m_sampleRate);
    for (int p = 0; p < kMaxPorts; ++p) {
        jack_port_t *port = self->m_ports[size_t(p)].load();
        if (!port)
            continue;
        auto *out = static_cast<float *>(jack_port_get_buffer(port, frames));
        for (quint32 i = 0; i < frames; ++i)
            out[i] = (loud & (1u << p)) ? float(0.5 * std::sin(self->m_phase + step * double(i)))
                                        : 0.0f;
    }
    // Carries the phase over so the tone has no jump between cycles: at 48000 Hz a period is 48
    // frames, so 1024 frames leave a third of a turn.
    self->m_phase = std::fmod(self->m_phase + step * double(frames), 2.0 * M_PI);
    self->m_cycleEdges.fetch_add(1);
    return 0;
}
