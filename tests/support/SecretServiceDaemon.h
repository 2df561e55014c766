#pragma once

#include "PrivateSessionBus.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A real desktop secret store for tests: gnome-keyring-daemon (Secret Service
// only) on a private session bus, its keyring files in a temporary folder,
// the login keyring created and unlocked with a password given on its
// standard input. The test points DBUS_SESSION_BUS_ADDRESS at address()
// before the program's first use of the store. Test thread; the daemon and
// the bus stop with the object.
class SecretServiceDaemon
{
public:
    SecretServiceDaemon() = default;
    ~SecretServiceDaemon();
    SecretServiceDaemon(const SecretServiceDaemon &) = delete;
    SecretServiceDaemon &operator=(const SecretServiceDaemon &) = delete;

    static bool isInstalled();
    // True once the daemon owns the Secret Service name on the bus. Without
    // a default keyring the service answers but has nowhere to keep a value:
    // a write waits for a prompt that no one sees.
    bool start(bool withDefaultKeyring = true);
    void stop();
    // Stops the daemon's process without ending it (SIGSTOP), so that calls
    // reach it and get no answer; resume() lets it go on.
    bool pause();
    bool resume();

    // The login keyring locked (Secret Service Lock) as after an automatic
    // login, and unlocked again with its password, as the user would in the
    // service's prompt; no prompt is shown.
    bool lockLogin();
    bool unlockLogin();

    QByteArray address() const { return m_bus.address(); }
    QString keyringFolder() const;
    QString errorOutput();

private:
    bool nameHasOwner();

    PrivateSessionBus m_bus;
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_errors;
};
