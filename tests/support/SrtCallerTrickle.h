#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <vector>

// SRT callers in file mode from a loopback address of the test's choice
// (127.0.0.0/8 all reaches the loopback), one every intervalMs from the test
// thread's event loop, never blocking it: each sends the given bytes once it is
// connected (none: a caller that never says a word) and is closed lifeMs after
// its call. For tests of a link receiver against callers that trickle in.
// Test thread; whatever it opened is closed by the destructor. The test has
// started the library (SrtRuntime).
class SrtCallerTrickle
{
public:
    SrtCallerTrickle(quint16 port, int intervalMs, const QByteArray &hello = QByteArray(),
        const QString &from = QStringLiteral("127.0.0.1"), int lifeMs = 60000);
    ~SrtCallerTrickle();
    SrtCallerTrickle(const SrtCallerTrickle &) = delete;
    SrtCallerTrickle &operator=(const SrtCallerTrickle &) = delete;

    // No more callers; the open ones stay until their time or the destructor.
    void stop() { m_timer.stop(); }
    // Sends the hello of those just connected, notes those refused in their
    // handshake and closes those past their time (the timer does it too).
    void settle();
    // One more caller now.
    void call();

    int started() const { return m_started; }
    int connected() const { return m_connected; }
    // Refused in the handshake for their address (SRT_REJX_UNAUTHORIZED).
    int refusedUnauthorized() const { return m_refusedUnauthorized; }
    int bindFailures() const { return m_bindFailures; }

private:
    struct Caller
    {
        int socket;
        qint64 calledAt;
        bool connected;
        bool judged;
    };

    quint16 m_port;
    QByteArray m_hello;
    QString m_from;
    int m_lifeMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::vector<Caller> m_callers;
    int m_started = 0;
    int m_connected = 0;
    int m_refusedUnauthorized = 0;
    int m_bindFailures = 0;
};
