#include "platform/JackServerWatch.h"

#include <jack/jack.h>

#include <QByteArray>
#include <QDebug>

JackServerWatch::~JackServerWatch()
{
    stop();
}

bool JackServerWatch::start()
{
    if (m_client)
        return true;
    m_lost.store(false);
    // A client left behind on a server that went away keeps its name; a new
    // one of the same name on the next server would share what it waits on.
    static int starts = 0;
    const QByteArray name = starts++ == 0
        ? QByteArrayLiteral("orvix-watch")
        : QByteArrayLiteral("orvix-watch-") + QByteArray::number(starts);
    jack_status_t status {};
    m_client = jack_client_open(name.constData(), JackNoStartServer, &status);
    if (!m_client)
        return false;
    jack_on_shutdown(m_client, &JackServerWatch::onShutdown, this);
    if (jack_activate(m_client) != 0) {
        jack_client_close(m_client);
        m_client = nullptr;
        return false;
    }
    return true;
}

void JackServerWatch::stop()
{
    if (!m_client)
        return;
    // A client of a server that is gone is left as it is: the calls to close
    // it would only fail against the dead server.
    if (!m_lost.load())
        jack_client_close(m_client);
    m_client = nullptr;
}

bool JackServerWatch::serverAnswers()
{
    // A name of its own each time: a probe cut off by a server going away
    // in between is left behind under its name.
    static int probes = 0;
    const QByteArray name = QByteArrayLiteral("orvix-probe-") + QByteArray::number(++probes);
    // Asked every second or so while the server is away: its "cannot
    // connect" lines would fill the log.
    void (*const reportError)(const char *) = jack_error_callback;
    void (*const reportInfo)(const char *) = jack_info_callback;
    jack_set_error_function([](const char *) { });
    jack_set_info_function([](const char *) { });
    jack_status_t status {};
    jack_client_t *client = jack_client_open(name.constData(), JackNoStartServer, &status);
    if (client)
        jack_client_close(client);
    jack_set_error_function(reportError);
    jack_set_info_function(reportInfo);
    return client != nullptr;
}

void JackServerWatch::onShutdown(void *arg)
{
    // libjack's thread: a flag only.
    static_cast<JackServerWatch *>(arg)->m_lost.store(true);
}
