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

void JackServerWatch::onShutdown(void *arg)
{
    // libjack's thread: a flag only.
    static_cast<JackServerWatch *>(arg)->m_lost.store(true);
}
