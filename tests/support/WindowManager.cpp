#include "WindowManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

WindowManager::WindowManager() = default;

WindowManager::~WindowManager()
{
    stop();
}

bool WindowManager::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty();
}

namespace {

bool managerAnnounced(const QByteArray &display)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"),
        { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") });
    if (!xprop.waitForFinished(5000))
        return false;
    return xprop.readAllStandardOutput().contains("window id #");
}

} // namespace

bool WindowManager::start(const QByteArray &display)
{
    if (!isInstalled() || display.isEmpty() || !m_config.isValid())
        return false;
    // Its own configuration folder: nothing of the user's desktop leaks in,
    // and no autostart programs run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_config.path());
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // openbox announces itself on the root window before it has loaded its
    // theme and entered its event loop; on a loaded machine that can take
    // seconds, and a window mapped meanwhile waits unframed (and unexposed) or
    // is not managed at all. The command it runs once it is up marks the end.
    const QString running = m_config.filePath(QStringLiteral("running"));
    m_process.start(QStringLiteral("openbox"),
        { QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
            QStringLiteral("touch ") + running });
    if (!m_process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        if (QFile::exists(running) && managerAnnounced(display))
            return true;
        QThread::msleep(20);
    }
    stop();
    return false;
}

void WindowManager::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}
