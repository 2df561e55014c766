#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

// Turns the system's remote-desktop session-change notifications into two
// signals, with a 100 ms de-bounce of repeated codes. This system sends no
// such notifications, so only handleSessionChange (the test trigger) feeds
// it here. GUI thread; a child of the main window, installed by it as the
// application's native event filter.
class RDPSessionFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The notification codes that act.
    enum SessionChange : quint64 {
        ConsoleConnect = 1,
        ConsoleDisconnect = 2,
        RemoteConnect = 3,
        RemoteDisconnect = 4,
    };

    explicit RDPSessionFilter(QObject *parent = nullptr);
    ~RDPSessionFilter() override;

    bool registerForRDPSessionNotifications(quintptr windowHandle);
    void unregisterRDPSessionNotifications(quintptr windowHandle);
    bool isRegistered() const { return m_registered; }

    // Always false: the message still reaches the window.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // One session-change notification with its code, as the system would deliver it.
    void handleSessionChange(quint64 code);

    // Milliseconds of a monotonic clock; tests put their own here.
    void setClock(std::function<qint64()> clock);

signals:
    void rdpSessionConnectedSignal();
    void rdpSessionDisconnectedSignal();

private:
    qint64 now() const;

    quintptr m_windowHandle = 0;
    bool m_registered = false;
    quint64 m_lastCode = 0;
    bool m_stopwatchRunning = false;
    qint64 m_lastHandledAt = 0;
    std::function<qint64()> m_clock;
};
