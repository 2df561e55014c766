#pragma once

#include <QByteArray>
#include <QProcess>

// A private X server (Xvfb) on a display number it picks itself, for tests
// that need real windows, real input (xdotool) or X properties. Test thread;
// the server stops with the object.
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    static bool isInstalled();

    // Waits until the server reports its display number; false when Xvfb is
    // missing or does not come up within 10 s.
    bool start(int width = 640, int height = 480);
    void stop();

    // ":N", empty until started.
    QByteArray display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};
