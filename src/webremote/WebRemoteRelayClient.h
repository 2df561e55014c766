#pragma once

#include "foundation/LastError.h"
#include "webremote/RelayDialer.h"
#include "webremote/RelayQrLogin.h"
#include "webremote/RelayServerAddress.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractSocket;
class QRandomGenerator;
class QSslError;
class WebRemoteHub;
class WebSocketChannel;

// The program's one outgoing connection to the relay server of the web remote:
// address checks, lookup, TCP/TLS socket, WebSocket channel, back-off retries,
// and the messages that pair, log in (the channel then becomes a hub session),
// wait for a browser sign-up, unpair and run the QR login. Holds credentials in
// memory only and never logs them. Main thread; owned by the main window.
class WebRemoteRelayClient : public QObject, public LastError
{
    Q_OBJECT
public:
    enum RelayMode {
        ModeLogin = 0,
        ModePair = 1,
        ModeSignupToken = 2,
        ModeSignupStatus = 3,
        ModeUnpair = 4
    };
    enum RelayState {
        NotPaired = 0,
        Connecting = 1,
        Ready = 2,
        Retrying = 3,
        WaitingForAccount = 4
    };
    using QrLoginState = RelayQrLogin::QrLoginState;
    using enum RelayQrLogin::QrLoginState;

    static constexpr int kConnectTimeoutMs = 15000;
    static constexpr int kLeastNetworkWaitMs = RelayDialer::kLeastNetworkWaitMs;
    static constexpr int kUnpairTimeoutMs = 5000;
    static constexpr int kWatchdogMs = 10000;
    static constexpr int kStableMs = 30000;
    static constexpr int kRetryCapMs = 30000;
    static constexpr int kPersistentRetryCapMs = 300000;

    // Starts a host lookup that ends in hostFoundSlot with a QHostInfo whose
    // lookupId() is the returned id. Tests give one that answers from a table.
    using HostLookup = std::function<int(const QString &host, WebRemoteRelayClient *client)>;

    explicit WebRemoteRelayClient(WebRemoteHub *hub, QObject *parent = nullptr);
    ~WebRemoteRelayClient() override;

    void setDeviceInfo(std::function<QString()> deviceNameProvider, const QString &appVersion);

    static QString defaultServerUrl();
    static bool isProductionServer();
    bool isValidServerAddress(const QString &text);
    bool parseServerAddress(const QString &text, RelayEndpoint &out);
    static QString signupPageUrl(const QString &server, const QString &signupToken);

    bool login(const QString &server, const QString &deviceId, const QString &token);
    bool pair(const QString &server, const QString &pairingCode, const QString &pendingClaim);
    bool requestSignupToken(const QString &server, const QString &pendingClaim);
    bool checkSignupStatus(const QString &server, const QString &claim);
    bool unpair(const QString &server, const QString &deviceId, const QString &token);

    void reset();
    void retryNow();
    void sendMessage(const QJsonObject &message);

    bool requestQrLogin();
    void answerQrLogin(bool allow);
    void cancelQrLogin();

    int state() const { return m_state; }
    QString stateText() const { return m_stateText; }
    int mode() const { return m_mode; }
    bool isActive() const { return m_active; }
    bool isPairing() const { return m_active && m_mode == ModePair; }
    bool isSigningUp() const
    {
        return m_active && (m_mode == ModeSignupToken || m_mode == ModeSignupStatus);
    }
    bool isHandedOver() const { return m_handedOver; }
    RelayEndpoint endpoint() const { return m_endpoint; }
    QString lastConnectionError() const { return m_lastConnectionError; }
    QString lastLoginError() const { return m_lastLoginError; }
    bool persistentLoginError() const { return m_persistentLoginError; }
    int retryDelayMs() const { return m_retryDelayMs; }
    // The wait the last scheduleRetry chose, before any time scale.
    int lastRetryWaitMs() const { return m_lastRetryWaitMs; }
    int qrState() const { return m_qrLogin.state(); }
    QStringList qrRows() const { return m_qrLogin.rows(); }
    int qrNumber() const { return m_qrLogin.number(); }
    QString qrMessage() const { return m_qrLogin.message(); }
    bool qrOk() const { return m_qrLogin.ok(); }
    // The QR timer's last interval, before any time scale.
    int qrTimerIntervalMs() const { return m_qrLogin.timerIntervalMs(); }
    bool isAddressTimerActive() const { return m_dialer.isAddressTimerActive(); }
    bool isWatchdogActive() const { return m_watchdogTimer.isActive(); }
    WebSocketChannel *channel() const;

    // Test seams: every timer interval multiplied by scale (at least 1 ms),
    // the generator of the retry jitter, the host lookup, the TLS configuration.
    void setTimeScale(double scale) { m_timeScale = scale > 0 ? scale : 1.0; }
    void setRandomGenerator(QRandomGenerator *generator);
    void setHostLookup(HostLookup lookup);
    void setSslConfiguration(const QSslConfiguration &configuration);

signals:
    void stateChangedSignal();
    void pairedSignal(const QString &deviceId, const QString &token, const QString &account);
    void pairingFailedSignal(const QString &error);
    void signupStartedSignal(const QString &signupToken, const QString &claim);
    void signupFailedSignal(const QString &problem);
    void signupEndedSignal();
    void accountSignal(const QString &account);
    void qrLoginChangedSignal();

public slots:
    void connectNowSlot();
    void hostFoundSlot(const QHostInfo &hostInfo);
    void textReceivedSlot(const QString &text);
    void channelClosedSlot(quint16 code, const QString &reason);
    void pingTimerSlot();
    void relayMessageSlot(const QJsonObject &message);

private:
    bool startAttempt(const QString &server);
    void setState(int state, const QString &text);
    // Builds the channel on the socket the dialer connected.
    void socketReadySlot(QAbstractSocket *socket);
    void connectionFailed(const QString &error);
    void scheduleRetry();
    void dropConnection();
    void closeChannelAndSocket();
    void finishUnpair();
    void enterWaitingForAccount();
    void takePairing(const QJsonObject &message);
    void handleLoginResult(const QJsonObject &message);
    void handleSignupTokenResult(const QJsonObject &message);
    void handleSignupStatusResult(const QJsonObject &message);
    void sendLogin();
    void sendModeMessage();
    // The interval times the time scale, at least leastMs: a scaled-down
    // wait for the network (connect, next address, unpair) keeps a second,
    // which a busy machine may take even on loopback.
    void startTimer(QTimer &timer, int ms, int leastMs = 1);

    WebRemoteHub *m_hub = nullptr;
    std::function<QString()> m_deviceNameProvider;
    QString m_appVersion;
    RelayEndpoint m_endpoint;
    int m_mode = ModeLogin;
    bool m_active = false;
    bool m_handedOver = false;
    int m_state = NotPaired;
    QString m_stateText;
    QString m_lastConnectionError;
    bool m_persistentLoginError = false;
    bool m_channelOpen = false;
    QPointer<WebSocketChannel> m_channel;
    int m_silentPeriods = 0;
    int m_retryDelayMs = 1000;
    int m_lastRetryWaitMs = 0;

    QString m_deviceId;
    QString m_token;
    QString m_pairingCode;
    QString m_signupClaim;
    QString m_pendingCancelClaim;
    QString m_lastLoginError;

    QTimer m_connectTimer;
    QTimer m_retryTimer;
    QTimer m_watchdogTimer;
    QTimer m_stableTimer;

    double m_timeScale = 1.0;
    QRandomGenerator *m_random = nullptr;
    HostLookup m_hostLookup;
    RelayDialer m_dialer;
    // After the timers and the seams it uses: built last, gone first.
    RelayQrLogin m_qrLogin;
};
