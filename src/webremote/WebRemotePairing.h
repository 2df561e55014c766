#pragma once

#include <QMetaType>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class LevelSource;
class SettingsManager;
class WebRemoteRelayClient;
class WebRemoteService;
class WindowPrompts;

// The web remote's link to the relay server: owns the relay client, pairs
// with a code (typed in or from the settings file), signs up through the
// browser, answers QR logins, follows the account, unpairs, and saves what
// the server hands out. It shows its state on the settings window's Remote
// page through a hook, and takes that page's requests as calls. GUI thread;
// created and owned by the main window, which deletes it before the hub.
class WebRemotePairing : public QObject
{
    Q_OBJECT
public:
    // What the relay client's state looks like on the settings window's Remote page.
    struct PageView
    {
        int paired = 0; // 1 when the settings hold a device id and its token
        QString statusText;
        QString account;
        bool pairingBusy = false;
        int connectionState = 0; // 0 not connected, 1 connecting, 2 ready, 3 login refused
        int qrState = 0; // 0 idle, 1 requested, 2 shown, 3 asked to allow, 4 allowed
        QStringList qrRows;
        int qrNumber = 0;
        QString qrMessage;
        bool qrSucceeded = false;

        bool operator==(const PageView &) const = default;
    };
    struct Hooks
    {
        // Shows the view on the Remote page, if the settings window is there.
        std::function<void(const PageView &)> showView;
        // The prompts of the window the pairing's warnings belong to (the
        // settings window).
        WindowPrompts *settingsPrompts = nullptr;
    };

    // windowPrompts: tells that the settings could not be saved; streamMeter:
    // measures loudness while the relay is in use.
    WebRemotePairing(WebRemoteService *service, SettingsManager *settings, WindowPrompts *windowPrompts,
        LevelSource *streamMeter, const QString &appVersion, Hooks hooks,
        QObject *parent = nullptr);
    ~WebRemotePairing() override;

    // The relay server the client uses; empty: the built-in one. Set before
    // the main window is built.
    static void setRelayServerUrl(const QString &url);
    static QString relayServerUrl();

    WebRemoteRelayClient *relayClient() const { return m_relayClient; }
    // While the relay client is active the remote is sent the stream's loudness.
    bool isRelayActive() const;
    // Shows the state, then logs in, pairs with the settings file's code or
    // follows a sign-up, as the settings say.
    void start();
    QString takePendingSignupClaim();
    void refreshStatus();
    void updateView();
    // The relay connection goes first, so no new session arrives meanwhile.
    void closeSessions();

    // The Remote page's requests.
    void pair(const QString &pairingCode);
    void openPage();
    void requestQrLogin();
    void answerQrLogin(bool allow);
    void cancelQrLogin();
    void unpair();

private:
    void applyCloudSettings();
    void onPaired(const QString &deviceId, const QString &token, const QString &account);
    void onSignupStarted(const QString &signupToken, const QString &claim);
    void onSignupFailed(const QString &problem);
    void onSignupEnded();
    void onPairingFailed(const QString &error);
    void onAccountChanged(const QString &account);
    // Saves what the relay client taught us; a failure is logged and shown.
    bool saveSettings();
    static void openInBrowser(const QString &address);

    WebRemoteService *m_service = nullptr;
    SettingsManager *m_settings = nullptr;
    WindowPrompts *m_windowPrompts = nullptr;
    LevelSource *m_streamMeter = nullptr;
    Hooks m_hooks;
    WebRemoteRelayClient *m_relayClient = nullptr;
    // The launch paired with a code from the settings file: its failure is
    // only logged.
    bool m_configPairing = false;
    QString m_error;
};

Q_DECLARE_METATYPE(WebRemotePairing::PageView)
