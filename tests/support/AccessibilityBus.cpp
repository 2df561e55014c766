/*
 * Runs a session bus daemon and an AT-SPI launcher as child processes, and Python scripts against
 * them. start() writes a bus configuration, reads the address the daemon prints into m_address,
 * starts the launcher with that address and polls until it answers. runPython() hands the same
 * address to each script, so it is useful only once start() has got that far; start() itself uses
 * it for the readiness check. startDesktop() puts an X server in front of this and changes the
 * environment of the calling process.
 */
#include "AccessibilityBus.h"

#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QString launcherPath()
{
    for (const QString &path : { QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
             QStringLiteral("/usr/lib/at-spi2-core/at-spi-bus-launcher") })
        if (QFileInfo(path).isExecutable())
            return path;
    return {};
}

// Asks first and kills only after 3 s, so a call can block for about 4 s in the worst case. The
// last wait collects a killed process; after a normal exit it returns at once.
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

AccessibilityBus::AccessibilityBus() = default;

AccessibilityBus::~AccessibilityBus()
{
    stop();
}

bool AccessibilityBus::isInstalled()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || launcherPath().isEmpty() || !QFileInfo(kPython).isExecutable())
        return false;
    QProcess probe;
    probe.start(kPython, { QStringLiteral("-c"), QStringLiteral("import pyatspi") });
    // A failed import makes Python exit with a nonzero code, so a missing pyatspi and a probe that
    // hangs for 10 s both count as not installed.
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}

bool AccessibilityBus::start(const QByteArray &display)
{
    if (!m_dir.isValid() || !isInstalled())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // The daemon must not inherit the address of the desktop's own session bus; the private
    // address is inserted further down for the launcher.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_daemon.setProcessEnvironment(env);
    // A session bus that activates nothing: the only AT-SPI launcher on it is
    // the one started below.
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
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
    // Without forking, the daemon stays the direct child, so the state of m_daemon and stop()
    // apply to the real bus process. The address goes to descriptor 1, which is the standard
    // output read below.
    m_daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    if (!m_daemon.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(10000);
    QByteArray out;
    // The address is complete once its newline arrives. Waiting in 100 ms slices lets the loop
    // notice an early exit of the daemon instead of using up the full 10 s.
    while (!out.contains('\n') && !deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        m_daemon.waitForReadyRead(100);
        out += m_daemon.readAllStandardOutput();
    }
    m_address = out.trimmed();
    if (m_address.isEmpty()) {
        stop();
        return false;
    }

    // Our own launcher rather than one the bus activates, so that it and the
    // accessibility bus it runs end with us.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(m_address));
    m_launcher.setProcessEnvironment(env);
    // launcherPath() cannot be empty here unless the file vanished since isInstalled() checked it
    // above.
    m_launcher.start(launcherPath(), { QStringLiteral("--launch-immediately") });
    if (!m_launcher.waitForStarted(5000)) {
        stop();
        return false;
    }
    // Ready once the launcher answers on the session bus.
    const QString wait = QStringLiteral("import sys, time\n"
                                        "from gi.repository import Gio, GLib\n"
                                        "bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)\n"
                                        "for _ in range(200):\n"
                                        "    try:\n"
                                        "        bus.call_sync('org.a11y.Bus', '/org/a11y/bus', "
                                        "'org.a11y.Bus', 'GetAddress', None,\n"
                                        "                      GLib.VariantType('(s)'), "
                                        "Gio.DBusCallFlags.NO_AUTO_START, 1000, None)\n"
                                        "        sys.exit(0)\n"
                                        "    except GLib.Error:\n"
                                        "        time.sleep(0.05)\n"
                                        "sys.exit(1)\n");
    // The script pauses 0.05 s after each failed call, so 200 tries sleep for 10 s in total, the
    // same as the limit given here. Either way of running out ends in stop() and false.
    const Result ready = runPython(wait, {}, 10000);
    if (!ready.finished || ready.exitCode != 0) {
        stop();
        return false;
    }
    return true;
}

void AccessibilityBus::stop()
{
    // The launcher is a client of the daemon's bus, so it goes first, while that bus still exists.
    stopProcess(m_launcher);
    stopProcess(m_daemon);
}

AccessibilityBus::Result AccessibilityBus::runPython(
    const QString &script, const QStringList &arguments, int timeoutMs)
{
    Result result;
    QProcess python;
    // Taken afresh on each call, so a DISPLAY set by startDesktop() reaches the script; only the
    // bus address is replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(m_address));
    python.setProcessEnvironment(env);
    python.start(kPython, QStringList { QStringLiteral("-c"), script } + arguments);
    // Result's defaults, finished false and exitCode -1, tell the caller that nothing ran.
    if (!python.waitForStarted(5000))
        return result;
    QDeadlineTimer deadline(timeoutMs);
    // Alternates between handling this thread's events and waiting for the script. A plain long
    // wait would deadlock a script that queries widgets living in this thread, since they could
    // not answer until it ended.
    while (python.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        python.waitForFinished(10);
    }
    // On a timeout the script is stopped and its partial output is dropped.
    if (python.state() != QProcess::NotRunning) {
        stopProcess(python);
        return result;
    }
    // A script that crashed leaves finished false, yet its output and errors are still filled in
    // for diagnosis.
    result.finished = python.exitStatus() == QProcess::NormalExit;
    result.exitCode = python.exitCode();
    result.output = python.readAllStandardOutput();
    result.errors = python.readAllStandardError();
    return result;
}

QByteArray AccessibilityBus::startDesktop(XvfbServer &xvfb, int width, int height,
    AccessibilityBus **bus)
{
    if (!xvfb.start(width, height))
        return {};
    const QByteArray display = xvfb.display();
    // Set before start(), which copies the process environment for its children.
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A bus that fails to start still leaves a usable display: the address is returned and *bus
    // keeps the value the caller gave it.
    if (start(display)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress());
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        *bus = this;
    }
    return display;
}
