/*
 * Gives a test a JACK client whose outputs each play a constant and whose first input is measured
 * for silence. start() registers the ports and fills two parallel vectors, handles and values,
 * before it activates the callback; later changes to outputs take m_portsMutex, which the callback
 * only tries. The silence figures pass back to the test through atomics, and forgetSilence() asks
 * the callback to begin anew.
 */
#include "JackPortClient.h"

#include <jack/jack.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

JackPortClient::~JackPortClient()
{
    stop();
}

QList<QByteArray> JackPortClient::numbered(const char *prefix, int count, bool reversed)
{
    QList<QByteArray> names;
    for (int n = 1; n <= count; ++n)
        names.append(QByteArray(prefix) + QByteArray::number(n));
    if (reversed)
        std::reverse(names.begin(), names.end());
    return names;
}

// Reads only the digits at the end of the name: "out_12" gives 12 / 100 = 0.12, and a name without
// any gives 0.
float JackPortClient::valueOf(const QByteArray &portName)
{
    qsizetype digits = portName.size();
    while (digits > 0 && portName[digits - 1] >= '0' && portName[digits - 1] <= '9')
        --digits;
    return portName.mid(digits).toFloat() / 100.0f;
}

bool JackPortClient::start(
    const QByteArray &name, const QList<QByteArray> &outputs, const QList<QByteArray> &inputs)
{
    stop();
    jack_status_t status {};
    // With the exact name demanded, a name already taken on the server makes the open fail instead
    // of giving the client a changed one.
    m_client = jack_client_open(
        name.constData(), jack_options_t(JackNoStartServer | JackUseExactName), &status);
    if (!m_client)
        return false;
    m_name = name;
    for (const QByteArray &port : outputs) {
        jack_port_t *handle = jack_port_register(
            m_client, port.constData(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        if (!handle) {
            stop();
            return false;
        }
        m_outputs.push_back(handle);
        m_values.push_back(valueOf(port));
    }
    for (const QByteArray &port : inputs) {
        jack_port_t *handle = jack_port_register(
            m_client, port.constData(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        if (!handle) {
            stop();
            return false;
        }
        if (!m_firstInput)
            m_firstInput = handle;
    }
    forgetSilence();
    if (jack_set_process_callback(m_client, &JackPortClient::process, this) != 0
        || jack_activate(m_client) != 0) {
        stop();
        return false;
    }
    return true;
}

bool JackPortClient::unregisterOutputs(const QList<QByteArray> &names)
{
    if (!m_client)
        return false;
    std::lock_guard<std::mutex> lock(m_portsMutex);
    bool all = true;
    for (const QByteArray &name : names) {
        const auto it = std::find_if(m_outputs.begin(), m_outputs.end(),
            [&name](jack_port_t *port) { return name == jack_port_short_name(port); });
        if (it == m_outputs.end() || jack_port_unregister(m_client, *it) != 0) {
            all = false;
            continue;
        }
        // Both vectors must stay in step; the value goes first because erasing from m_outputs
        // invalidates the iterator that gives the index.
        m_values.erase(m_values.begin() + (it - m_outputs.begin()));
        m_outputs.erase(it);
    }
    return all;
}

bool JackPortClient::registerOutputs(const QList<QByteArray> &names)
{
    if (!m_client)
        return false;
    std::lock_guard<std::mutex> lock(m_portsMutex);
    for (const QByteArray &name : names) {
        jack_port_t *handle = jack_port_register(
            m_client, name.constData(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        if (!handle)
            return false;
        m_outputs.push_back(handle);
        m_values.push_back(valueOf(name));
    }
    return true;
}

bool JackPortClient::renamePort(const QByteArray &from, const QByteArray &to)
{
    if (!m_client)
        return false;
    std::lock_guard<std::mutex> lock(m_portsMutex);
    for (jack_port_t *port : m_outputs) {
        // m_values is left alone, so an "out_7" renamed to "out_9" still carries 0.07.
        if (from == jack_port_short_name(port))
            return jack_port_rename(m_client, port, to.constData()) == 0;
    }
    return false;
}

void JackPortClient::stop()
{
    if (!m_client)
        return;
    jack_deactivate(m_client);
    jack_client_close(m_client);
    m_client = nullptr;
    m_outputs.clear();
    m_values.clear();
    m_firstInput = nullptr;
}

void JackPortClient::forgetSilence()
{
    // A cycle under way may still store its old figures over these zeros; the flag makes the next
    // one clear them again, along with m_silentRun, which only that thread touches.
    m_forget.store(true);
    m_longestSilence.store(0);
    m_heard.store(0);
}

int JackPortClient::process(unsigned int frames, void *self)
{
    auto *client = static_cast<JackPortClient *>(self);
    if (const int stall = client->m_stallMs.exchange(0); stall > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(stall));
    // Only tries the lock, as waiting here would hold up the server's cycle; while the main thread
    // changes outputs, the buffers are not filled.
    std::unique_lock<std::mutex> ports(client->m_portsMutex, std::try_to_lock);
    for (std::size_t p = 0; ports.owns_lock() && p < client->m_outputs.size(); ++p) {
        auto *buffer = static_cast<float *>(jack_port_get_buffer(client->m_outputs[p], frames));
        std::fill_n(buffer, frames, client->m_values[p]);
    }
    if (ports.owns_lock())
        ports.unlock();
    if (!client->m_firstInput)
        return 0;
    if (client->m_forget.exchange(false)) {
        client->m_silentRun = 0;
        client->m_longestSilence.store(0);
        client->m_heard.store(0);
    }
    const auto *input
        = static_cast<const float *>(jack_port_get_buffer(client->m_firstInput, frames));
    long longest = client->m_longestSilence.load();
    for (unsigned int i = 0; i < frames; ++i) {
        // The run goes on across cycles: two silent frames at the end of one and three at the
        // start of the next count as 5. A louder frame sets it back to 0.
        client->m_silentRun = std::abs(input[i]) < 1e-6f ? client->m_silentRun + 1 : 0;
        longest = std::max(longest, client->m_silentRun);
    }
    client->m_longestSilence.store(longest);
    client->m_heard.fetch_add(long(frames));
    return 0;
}
