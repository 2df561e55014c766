#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A real window manager (openbox) on a test's private X server, for tests where
// frames, placement and focus hand-over matter: windows get title bars and the
// manager places them as a desktop would. Test thread; it stops with the object.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    static bool isInstalled();

    // Starts on the display and waits until the manager has finished starting
    // (its start-up command ran) and announces itself on the root window
    // (_NET_SUPPORTING_WM_CHECK); false when it does not within 30 s.
    bool start(const QByteArray &display);
    void stop();

private:
    QTemporaryDir m_config;
    QProcess m_process;
};
