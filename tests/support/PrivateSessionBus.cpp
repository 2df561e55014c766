/*
 * Starts dbus-daemon on a socket in a temporary folder and reads its address from what it prints.
 * start() has to succeed before startMonitor(), which needs that address. Both processes are
 * children of this object, and stop() ends them.
 */
#include "PrivateSessionBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

// Asks first and kills only after 3 s. The last wait collects a killed process and returns at once
// for one that has already ended.
void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("dbus-monitor")).isEmpty();
}

bool PrivateSessionBus::start()
{
    if (!m_dir.isValid() || !isInstalled())
        return false;
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // No service directories: nothing is activated, only what a test registers answers.
    file.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n  <type>session</type>\n  <listen>unix:path="
        + m_dir.filePath(QStringLiteral("bus")).toUtf8()
        + "</listen>\n  <policy context=\"default\">\n"
          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
          "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
          "  </policy>\n</busconfig>\n");
    file.close();
    // With --nofork the daemon stays the process that QProcess started, so stop() reaches it.
    // --print-address=1 sends the address to standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    if (!m_daemon.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(10000);
    QByteArray out;
    // The address may arrive in pieces, so reading goes on to the line's end, for at most 10 s or
    // until the daemon exits.
    while (!out.contains('\n') && !deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        m_daemon.waitForReadyRead(100);
        out += m_daemon.readAllStandardOutput();
    }
    m_address = out.trimmed();
    if (m_address.isEmpty()) {
        stop();
        return false;
    }
    return true;
}

bool PrivateSessionBus::startMonitor()
{
    if (m_address.isEmpty())
        return false;
    // Error text is collected too, so it also counts as first output below.
    m_monitor.setProcessChannelMode(QProcess::MergedChannels);
    m_monitor.start(QStringLiteral("dbus-monitor"),
        { QStringLiteral("--address"), QString::fromLatin1(m_address) });
    if (!m_monitor.waitForStarted(5000))
        return false;
    // Ready once it has announced itself on the bus (its first lines).
    QDeadlineTimer deadline(5000);
    while (m_monitored.isEmpty() && !deadline.hasExpired()) {
        m_monitor.waitForReadyRead(100);
        m_monitored += m_monitor.readAll();
    }
    return !m_monitored.isEmpty();
}

QByteArray PrivateSessionBus::monitorOutput()
{
    m_monitored += m_monitor.readAll();
    return m_monitored;
}

void PrivateSessionBus::stop()
{
    // The monitor goes first, while its bus is still up.
    stopProcess(m_monitor);
    stopProcess(m_daemon);
}
