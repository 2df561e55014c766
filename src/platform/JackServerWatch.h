#pragma once

#include <QByteArray>

// Asks whether a JACK server answers, for the recovery that waits for a
// server or a device's client gone away to come back: a client without ports
// joins it and leaves at once, so nothing of the server stays mapped between
// two looks. Never starts a server. Any thread, one probe at a time (the
// caller runs it with a deadline).
class JackServerWatch
{
public:
    JackServerWatch() = delete;

    // Whether a server answers now and, with a client name, lists audio
    // ports of that client. The caller has closed its clients of a server
    // that went away first: libjack would attach this one to what they
    // still hold.
    static bool serverAnswers(const QByteArray &clientName = {});
    // Whether a port list of jack_get_ports holds a port of that client (any
    // port when the name is empty).
    static bool listsClient(const char **ports, const QByteArray &clientName);
};
