#include "platform/JackServerWatch.h"

#include <jack/jack.h>

#include <QByteArray>
#include <QDebug>

#include <atomic>

bool JackServerWatch::serverAnswers(const QByteArray &clientName)
{
    // A name of its own each time: a probe cut off by a server going away
    // in between is left behind under its name.
    static std::atomic<int> probes { 0 };
    const QByteArray name = QByteArrayLiteral("orvix-probe-") + QByteArray::number(++probes);
    // Asked every second or so while the server is away: its "cannot
    // connect" lines would fill the log.
    void (*const reportError)(const char *) = jack_error_callback;
    void (*const reportInfo)(const char *) = jack_info_callback;
    jack_set_error_function([](const char *) { });
    jack_set_info_function([](const char *) { });
    jack_status_t status {};
    jack_client_t *client = jack_client_open(name.constData(), JackNoStartServer, &status);
    bool listed = client != nullptr;
    if (client && !clientName.isEmpty()) {
        const char **ports = jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, 0);
        listed = listsClient(ports, clientName);
        if (ports)
            jack_free(ports);
    }
    if (client)
        jack_client_close(client);
    jack_set_error_function(reportError);
    jack_set_info_function(reportInfo);
    return listed;
}

bool JackServerWatch::listsClient(const char **ports, const QByteArray &clientName)
{
    const QByteArray prefix = clientName + ':';
    for (std::size_t i = 0; ports && ports[i]; ++i) {
        if (clientName.isEmpty() || QByteArray(ports[i]).startsWith(prefix))
            return true;
    }
    return false;
}
