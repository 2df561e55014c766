#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private D-Bus session bus with the AT-SPI accessibility bus behind it, so
// that a test can read its own widgets the way a screen reader does (through
// pyatspi). Start it, and put its address into the environment, before the
// application object exists. Test thread; everything it started stops with it.
class AccessibilityBus
{
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // dbus-daemon, the AT-SPI bus launcher and python3 with pyatspi.
    static bool isInstalled();

    // display: the X display the launcher announces the bus on (may be empty).
    bool start(const QByteArray &display);
    void stop();

    // Before the QApplication: starts the X server at the size given and this
    // bus on it, and points DISPLAY, the platform and D-Bus of this process
    // at them. Returns the display (empty when Xvfb did not start); bus is
    // set to this bus only when it started.
    QByteArray startDesktop(class XvfbServer &xvfb, int width, int height, AccessibilityBus **bus);

    // The session bus address for DBUS_SESSION_BUS_ADDRESS.
    QByteArray sessionAddress() const { return m_address; }

    struct Result
    {
        bool finished = false;
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };
    // Runs a Python script against the bus while this thread's event loop
    // keeps running, so that the application under test can answer it.
    Result runPython(const QString &script, const QStringList &arguments, int timeoutMs = 30000);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_launcher;
    QByteArray m_address;
};
