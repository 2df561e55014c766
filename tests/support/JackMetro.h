#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>

// jack_metro as a device client of a test's JACK server: the client "metro"
// with one output port, beeping 1000 Hz ten times a second, on the server
// JACK_DEFAULT_SERVER names when start() runs. Test main thread; the
// destructor stops it.
class JackMetro
{
public:
    ~JackMetro();

    // Starts it anew (a running one is stopped first).
    bool start(const QStringList &beep = { "-b", "600", "-f", "1000", "-A", "0.5", "-D", "60" });
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};
