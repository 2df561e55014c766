#pragma once

#include <QLockFile>
#include <QProcess>
#include <QString>

#include <memory>

// A private JACK server on the dummy backend (48000 Hz, 1024 frames unless
// set otherwise before start) for tests
// that need a real PortAudio device. start() launches it under a name of its
// own, waits until clients can connect and points JACK_DEFAULT_SERVER of this
// process at it; stop() (also run by the destructor) ends it. Test main thread.
//
// Run through CTest as root (tests declared with JACK), the test process has a
// /dev/shm of its own (support/run-with-private-shm) and the server a fixed
// name. Otherwise it shares JACK's machine-wide registry: eight server slots,
// and the slot of a killed server is freed only when a server of the same name
// registers again, so names come from a fixed set of slots, each held through
// a lock file while in use, and that name's leftovers are removed first.
// jackd ends with this process (parent-death signal), also after a time-out.
class JackServer
{
public:
    JackServer();
    ~JackServer();

    // Before start(): the rate and period of the next start.
    void setFormat(int sampleRate, int period)
    {
        m_sampleRate = sampleRate;
        m_period = period;
    }
    bool start(int timeoutMs = 10000);
    void stop();
    bool isRunning() const;
    // Stops and continues jackd (SIGSTOP, SIGCONT), as a driver hang or a
    // debugger does; stop() continues it first.
    bool pause();
    bool resume();
    QString name() const { return m_name; }
    // Why start() failed, then what jackd wrote: for a failure message.
    QString output() const;
    // Runs a JACK tool (jack_lsp, jack_connect, ...) against this server.
    bool runTool(const QString &program, const QStringList &arguments, QString *out = nullptr,
        int timeoutMs = 5000) const;
    // The first port of the program's own client whose short name starts
    // with prefix ("in", "out"); empty when there is none yet.
    QString clientPort(const QString &prefix) const;
    // The ports linked to a port ("ORVIX:in_1"); empty when none or no such port.
    QStringList linksOf(const QString &port) const;
    // Joins jack_metro's output to the program's first input port, waiting
    // for both to exist. Each new stream registers the ports anew.
    bool connectMetroToInput(int timeoutMs = 5000) const;

private:
    bool claimName();
    void removeStaleEntries() const;
    bool fail(const QString &reason);

    QString m_name;
    std::unique_ptr<QLockFile> m_slotLock;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_previousServer;
    bool m_hadPreviousServer = false;
    QString m_failure;
    mutable QString m_log;
    int m_sampleRate = 48000;
    int m_period = 1024;
    bool m_paused = false;
};
