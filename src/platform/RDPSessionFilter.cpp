#include "RDPSessionFilter.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

constexpr qint64 DebounceMs = 100;

qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

RDPSessionFilter::RDPSessionFilter(QObject *parent)
    : QObject(parent)
{ }

RDPSessionFilter::~RDPSessionFilter()
{
    if (m_registered)
        unregisterRDPSessionNotifications(m_windowHandle);
}

bool RDPSessionFilter::registerForRDPSessionNotifications(quintptr windowHandle)
{
    if (m_registered) {
        qDebug().noquote() << "RDPSessionFilter: Already registered for RDP session notifications";
        return true;
    }
    if (windowHandle == 0) {
        qWarning().noquote() << "RDPSessionFilter: Cannot register with null HWND";
        return false;
    }
    // There is no session service to ask here; no notification will come,
    // and the contract (registered for one handle) holds all the same.
    m_windowHandle = windowHandle;
    m_registered = true;
    qDebug().noquote() << "RDPSessionFilter: Successfully registered for RDP session notifications";
    return true;
}

void RDPSessionFilter::unregisterRDPSessionNotifications(quintptr windowHandle)
{
    if (!m_registered)
        return;
    if (windowHandle == 0) {
        qWarning().noquote() << "RDPSessionFilter: Cannot unregister with null HWND";
        return;
    }
    m_registered = false;
    m_windowHandle = 0;
    qDebug().noquote() << "RDPSessionFilter: Unregistered RDP session notifications";
}

bool RDPSessionFilter::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    // The X server has no session-change message; nothing here is looked at.
    return false;
}

void RDPSessionFilter::handleSessionChange(quint64 code)
{
    const qint64 t = now();
    if (code == m_lastCode && m_stopwatchRunning && t - m_lastHandledAt < DebounceMs)
        return;
    m_lastCode = code;
    m_stopwatchRunning = true;
    m_lastHandledAt = t;
    switch (code) {
    case ConsoleConnect:
        qInfo().noquote() << "RDPSessionFilter: Console connected";
        break;
    case ConsoleDisconnect:
        qInfo().noquote() << "RDPSessionFilter: Console disconnected (may indicate RDP takeover)";
        break;
    case RemoteConnect:
        qInfo().noquote() << "RDPSessionFilter: RDP session connected";
        emit rdpSessionConnectedSignal();
        break;
    case RemoteDisconnect:
        qInfo().noquote() << "RDPSessionFilter: RDP session disconnected";
        emit rdpSessionDisconnectedSignal();
        break;
    default:
        break;
    }
}

void RDPSessionFilter::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

qint64 RDPSessionFilter::now() const
{
    return m_clock ? m_clock() : monotonicMs();
}
