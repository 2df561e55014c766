#pragma once

#include <QProcess>

#include <memory>

// jack_metro as a JACK client named "metro" with a loud 1 kHz click (600 bpm),
// for tests that need audio on a JackServer's graph; it joins the server
// JACK_DEFAULT_SERVER names (JackServer::start sets it). Test main thread;
// stop() or the destructor ends it.
class JackMetro
{
public:
    ~JackMetro();
    void start();
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};
