#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A private D-Bus session bus (dbus-daemon on a socket in a temporary folder)
// that activates no service, with an optional dbus-monitor that records every
// message crossing it. For tests of the program's own D-Bus calls. Test
// thread; the daemon and the monitor stop with the object.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    static bool isInstalled();
    bool start();
    // Starts dbus-monitor on the bus; its text output collects in monitorOutput().
    bool startMonitor();
    QByteArray monitorOutput();
    void stop();

    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_monitor;
    QByteArray m_address;
    QByteArray m_monitored;
};
