#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// The QR login of the web remote over the relay: asks the server for a code,
// shows its rows, asks the user about the browser that scanned it, sends the
// answer and ends on the server's word or on its own timers. Main thread; a
// member of WebRemoteRelayClient, which sends its messages and tells when the
// connection is gone.
class RelayQrLogin : public QObject
{
    Q_OBJECT
public:
    enum QrLoginState { QrIdle = 0, QrRequested = 1, QrShown = 2, QrAsked = 3, QrAllowed = 4 };

    static constexpr int kQrRequestTimeoutMs = 15000;
    static constexpr int kQrAllowedTimeoutMs = 360000;
    static constexpr int kQrMinRows = 21;
    static constexpr int kQrMaxRows = 177;
    static constexpr int kQrMaxAddressLength = 512;

    struct Hooks
    {
        std::function<void(const QJsonObject &message)> send;
        // Starts the timer with the interval under the client's time scale.
        std::function<void(QTimer &timer, int ms)> startTimer;
    };

    explicit RelayQrLogin(Hooks hooks, QObject *parent = nullptr);

    // The caller has checked that a logged-in channel is there.
    void request();
    // A message of the hub session; those not of the QR login are ignored.
    void handleMessage(const QJsonObject &message);
    void answer(bool allow);
    void cancel();
    // Ends a running login with the message shown to the user.
    void finish(const QString &message, bool ok);
    // Idle without a word: the owner is going away.
    void forget() { m_qrState = QrIdle; }

    int state() const { return m_qrState; }
    QStringList rows() const { return m_qrRows; }
    int number() const { return m_qrNumber; }
    QString message() const { return m_qrMessage; }
    bool ok() const { return m_qrOk; }
    int timerIntervalMs() const { return m_qrTimerMs; }

signals:
    void changedSignal();

private:
    void qrTimerSlot();
    int qrExpiryMs(const QJsonObject &message) const;

    Hooks m_hooks;
    int m_qrState = QrIdle;
    QStringList m_qrRows;
    int m_qrNumber = 0;
    QString m_qrMessage;
    bool m_qrOk = false;
    int m_qrTimerMs = 0;
    QTimer m_qrTimer;
};
