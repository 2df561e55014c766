/*
 * Runs gnome-keyring-daemon on a private session bus with its folders in a temporary directory, so
 * that a test talks to a real store. start() brings up the bus, then the daemon, and polls until
 * the service name has an owner; locking and unlocking count on that having succeeded. Those two
 * go over D-Bus on a connection opened for the one call, while pause() and resume() signal the
 * process directly. stop() ends the daemon before the bus that it is connected to.
 */
#include "SecretServiceDaemon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <csignal>
#include <unistd.h>

SecretServiceDaemon::~SecretServiceDaemon()
{
    stop();
}

bool SecretServiceDaemon::isInstalled()
{
    return PrivateSessionBus::isInstalled()
        && !QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("dbus-send")).isEmpty();
}

QString SecretServiceDaemon::keyringFolder() const
{
    return m_dir.filePath(QStringLiteral("data/keyrings"));
}

QString SecretServiceDaemon::errorOutput()
{
    // Reading drains the buffer of QProcess, so the text is gathered in m_errors and a later call
    // still returns the earlier output.
    m_errors += m_daemon.readAllStandardError();
    return QString::fromLocal8Bit(m_errors);
}

bool SecretServiceDaemon::nameHasOwner()
{
    // The question goes to the bus itself, not to the service, so it gets an answer while the
    // daemon is still starting.
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
        { QStringLiteral("--bus=") + QString::fromLatin1(address()), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
            QStringLiteral("string:org.freedesktop.secrets") });
    // A time-out, a failed exit and a reply of "boolean false" all count as "no owner yet";
    // start() simply asks again.
    return query.waitForFinished(5000) && query.exitCode() == 0
        && query.readAllStandardOutput().contains("boolean true");
}

bool SecretServiceDaemon::start(bool withDefaultKeyring)
{
    // The bus comes last in this test, so a missing program or folder returns before any process
    // has been started.
    if (!m_dir.isValid() || !isInstalled() || !m_bus.start())
        return false;
    // The daemon refuses folders that others can enter.
    const QStringList folders { QStringLiteral("data"), QStringLiteral("control"),
        QStringLiteral("runtime"), QStringLiteral("home") };
    for (const QString &name : folders) {
        const QString path = m_dir.filePath(name);
        if (!QDir().mkpath(path)
            || !QFile::setPermissions(
                path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address()));
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    // The daemon puts its files in "keyrings" below this folder, which is the path keyringFolder()
    // returns.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    env.remove(QStringLiteral("DISPLAY"));
    m_daemon.setProcessEnvironment(env);
    // Its own session: on SIGTERM the daemon signals its whole process group.
    m_daemon.setChildProcessModifier([] { ::setsid(); });
    QStringList arguments { QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
        QStringLiteral("--control-directory=") + m_dir.filePath(QStringLiteral("control")) };
    // With --unlock the daemon reads the login password from its standard input, and creates the
    // login keyring if there is none.
    if (withDefaultKeyring)
        arguments.append(QStringLiteral("--unlock"));
    m_daemon.start(QStringLiteral("gnome-keyring-daemon"), arguments);
    if (!m_daemon.waitForStarted(5000))
        return false;
    // The text must equal KeyringPassword, or unlockLogin() would offer another password than the
    // keyring was made with. It has no line end, as that would become part of the password.
    if (withDefaultKeyring)
        m_daemon.write("orvix-test-keyring");
    // End of file marks the end of the password; with the channel left open the daemon would go on
    // reading.
    m_daemon.closeWriteChannel();
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        if (nameHasOwner())
            return true;
        // Serves as the pause between two polls and also notices an early exit, which ends the
        // loop before the 20 seconds are over.
        m_daemon.waitForFinished(100);
    }
    return false;
}

namespace {

const char *const LoginKeyring = "/org/freedesktop/secrets/collection/login";
const char *const KeyringPassword = "orvix-test-keyring";

// A private connection to that bus: the program's shared one stays as it is.
GDBusConnection *connectTo(const QByteArray &address)
{
    // The message bus flag makes GLib send the Hello call that a bus expects before other traffic.
    // The caller owns the returned connection; nullptr means that it failed.
    return g_dbus_connection_new_for_address_sync(address.constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
            | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
}

// Takes over the floating arguments and returns a reply that the caller must unref, or nullptr
// after a D-Bus error or 5 seconds without an answer, as with a paused daemon.
GVariant *callSecrets(GDBusConnection *bus, const char *interface, const char *method,
    GVariant *arguments)
{
    return g_dbus_connection_call_sync(bus, "org.freedesktop.secrets", "/org/freedesktop/secrets",
        interface, method, arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
}

} // namespace

bool SecretServiceDaemon::lockLogin()
{
    GDBusConnection *bus = connectTo(address());
    if (!bus)
        return false;
    GVariantBuilder objects;
    g_variant_builder_init(&objects, G_VARIANT_TYPE("ao"));
    g_variant_builder_add(&objects, "o", LoginKeyring);
    // g_variant_new() ends the builder and takes its contents, so objects needs no clean-up of its
    // own.
    GVariant *reply = callSecrets(
        bus, "org.freedesktop.Secret.Service", "Lock", g_variant_new("(ao)", &objects));
    const bool ok = reply != nullptr;
    if (reply)
        g_variant_unref(reply);
    g_object_unref(bus);
    return ok;
}

bool SecretServiceDaemon::unlockLogin()
{
    GDBusConnection *bus = connectTo(address());
    if (!bus)
        return false;
    bool ok = false;
    // A "plain" session passes the secret unencrypted, which spares the test a key exchange.
    GVariant *session = callSecrets(bus, "org.freedesktop.Secret.Service", "OpenSession",
        g_variant_new("(sv)", "plain", g_variant_new_string("")));
    if (session) {
        GVariant *output = nullptr;
        const gchar *path = nullptr;
        // The "&o" makes path point into session, so session may be released only after the unlock
        // call; output is a reference of its own.
        g_variant_get(session, "(v&o)", &output, &path);
        GVariant *parameters = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1);
        GVariant *value = g_variant_new_fixed_array(
            G_VARIANT_TYPE_BYTE, KeyringPassword, qstrlen(KeyringPassword), 1);
        // The inner tuple is a Secret Service secret: session path, parameters, value and content
        // type. This interface belongs to gnome-keyring and takes the password in the call, where
        // the standard Unlock may answer with a prompt.
        GVariant *reply = callSecrets(bus, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
            "UnlockWithMasterPassword",
            g_variant_new("(o(o@ay@ays))", LoginKeyring, path, parameters, value, "text/plain"));
        ok = reply != nullptr;
        if (reply)
            g_variant_unref(reply);
        g_variant_unref(output);
        g_variant_unref(session);
    }
    g_object_unref(bus);
    return ok;
}

bool SecretServiceDaemon::pause()
{
    // The state is tested first because processId() is 0 without a process, and kill(0, ...) would
    // stop the test's own process group.
    return m_daemon.state() == QProcess::Running && ::kill(pid_t(m_daemon.processId()), SIGSTOP) == 0;
}

bool SecretServiceDaemon::resume()
{
    return m_daemon.state() == QProcess::Running && ::kill(pid_t(m_daemon.processId()), SIGCONT) == 0;
}

void SecretServiceDaemon::stop()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        // A stopped process does not act on SIGTERM until it continues, so a paused daemon would
        // use up the whole 5 seconds and then be killed. For a running one SIGCONT changes
        // nothing.
        resume();
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(1000);
    }
    m_bus.stop();
}
