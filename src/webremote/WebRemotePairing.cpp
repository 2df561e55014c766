/*
 * Keeps the relay client and the saved web remote settings in step. At the start
 * applyCloudSettings reads the settings and has the client log in, pair or follow a sign-up. From
 * then on the client's signals drive the on... handlers, which change the settings, save them and
 * call updateView. That builds the whole page view anew from the settings, the client's state and
 * m_error, and passes it to the hook. A sign-up claim stays in the settings until pairing uses it
 * or the sign-up is over.
 */
#include "WebRemotePairing.h"

#include "WebRemoteRelayClient.h"
#include "WebRemoteService.h"
#include "audio/LevelSource.h"
#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// One address for the whole process. It is read anew through relayServerUrl() for each request, so
// nothing here keeps a copy.
QString s_relayServerUrl;

} // namespace

// The service is used at once for its hub, so it must not be null, and the device name callback
// keeps the pointer. State changes go to refreshStatus because the loudness meter depends on them;
// QR changes only need updateView.
WebRemotePairing::WebRemotePairing(WebRemoteService *service, SettingsManager *settings,
    WindowPrompts *windowPrompts, LevelSource *streamMeter, const QString &appVersion, Hooks hooks,
    QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_settings(settings)
    , m_windowPrompts(windowPrompts)
    , m_streamMeter(streamMeter)
    , m_hooks(std::move(hooks))
    , m_relayClient(new WebRemoteRelayClient(service->hub(), this))
{
    m_relayClient->setDeviceInfo([service] { return service->deviceName(); }, appVersion);
    connect(m_relayClient, &WebRemoteRelayClient::stateChangedSignal, this,
        &WebRemotePairing::refreshStatus);
    connect(m_relayClient, &WebRemoteRelayClient::pairedSignal, this, &WebRemotePairing::onPaired);
    connect(m_relayClient, &WebRemoteRelayClient::signupStartedSignal, this,
        &WebRemotePairing::onSignupStarted);
    connect(m_relayClient, &WebRemoteRelayClient::signupFailedSignal, this,
        &WebRemotePairing::onSignupFailed);
    connect(m_relayClient, &WebRemoteRelayClient::signupEndedSignal, this,
        &WebRemotePairing::onSignupEnded);
    connect(m_relayClient, &WebRemoteRelayClient::pairingFailedSignal, this,
        &WebRemotePairing::onPairingFailed);
    connect(m_relayClient, &WebRemoteRelayClient::accountSignal, this,
        &WebRemotePairing::onAccountChanged);
    connect(m_relayClient, &WebRemoteRelayClient::qrLoginChangedSignal, this,
        &WebRemotePairing::updateView);
}

WebRemotePairing::~WebRemotePairing()
{
    // The client talks to the hub and to this object's slots: it goes first.
    delete m_relayClient;
    // isRelayActive, closeSessions and updateView test this pointer, so they do nothing with a
    // client that is gone.
    m_relayClient = nullptr;
}

void WebRemotePairing::setRelayServerUrl(const QString &url)
{
    s_relayServerUrl = url;
}

QString WebRemotePairing::relayServerUrl()
{
    return s_relayServerUrl.isEmpty() ? WebRemoteRelayClient::defaultServerUrl() : s_relayServerUrl;
}

bool WebRemotePairing::isRelayActive() const
{
    return m_relayClient && m_relayClient->state() != WebRemoteRelayClient::NotPaired;
}

void WebRemotePairing::start()
{
    refreshStatus();
    applyCloudSettings();
}

void WebRemotePairing::closeSessions()
{
    if (m_relayClient)
        m_relayClient->reset();
    m_service->closeAllSessions();
}

// Chooses one way to go. A pairing code counts only while there is no pairing; settings that hold
// a device id, its token and a code lose the code and log in. Without code or pairing, a stored
// claim resumes the sign-up, and with none the client is reset.
void WebRemotePairing::applyCloudSettings()
{
    auto &remote = m_settings->webRemoteSettings;
    const QString server = relayServerUrl();
    const bool paired = !remote.cloudDeviceId.isEmpty() && !remote.cloudPassword.isEmpty();
    bool pairing = false;
    if (!remote.cloudPairingCode.isEmpty()) {
        // Used once, whatever comes of it: out of the file before it is tried.
        const QString code = remote.cloudPairingCode;
        remote.cloudPairingCode.clear();
        saveSettings();
        if (!paired) {
            pairing = true;
            qInfo().noquote() << "Web Remote: pairing with"
                              << QUrl(server).toString(QUrl::RemoveUserInfo)
                              << "with the pairing code of the config";
            // Set before the call, so that onPairingFailed finds it even if the client reports the
            // failure from inside pair().
            m_configPairing = true;
            if (!m_relayClient->pair(server, code, takePendingSignupClaim())) {
                m_configPairing = false;
                qWarning().noquote() << "Web Remote:" << m_relayClient->getLastErrorMessage();
            }
        }
    }
    if (!pairing) {
        if (paired) {
            m_relayClient->login(server, remote.cloudDeviceId, remote.cloudPassword);
        } else if (remote.cloudSignupPassword.isEmpty()) {
            m_relayClient->reset();
        } else if (!m_relayClient->checkSignupStatus(server, remote.cloudSignupPassword)) {
            // The client did not take up the claim, so it is removed; otherwise each start would
            // try it again.
            remote.cloudSignupPassword.clear();
            saveSettings();
            m_relayClient->reset();
        }
    }
    refreshStatus();
}

// Hands out the claim and removes it from the settings, so it goes along with one pairing attempt
// only. The copy is made before clearing because stored is a reference. With no claim the file is
// not written.
QString WebRemotePairing::takePendingSignupClaim()
{
    QString &stored = m_settings->webRemoteSettings.cloudSignupPassword;
    const QString claim = stored;
    if (!claim.isEmpty()) {
        stored.clear();
        saveSettings();
    }
    return claim;
}

// Loudness is measured if the local display shows it or the relay is in use. With the display
// option off, it therefore stops as soon as the client falls back to NotPaired.
void WebRemotePairing::refreshStatus()
{
    m_streamMeter->setLufsEnabled(m_settings->miscSettings.showShortTermLUFS || isRelayActive());
    updateView();
}

// Starts from an empty view, so fields that do not belong to the present case keep their defaults
// and nothing of an earlier state remains. The cases are, in this order, paired, signing up, and
// unpaired.
void WebRemotePairing::updateView()
{
    if (!m_relayClient)
        return;
    const auto &remote = m_settings->webRemoteSettings;
    PageView view;
    const bool paired = !remote.cloudDeviceId.isEmpty() && !remote.cloudPassword.isEmpty();
    view.paired = paired;
    const int state = m_relayClient->state();
    if (paired) {
        view.statusText = state != WebRemoteRelayClient::NotPaired ? m_relayClient->stateText()
                                                                   : tr("Not connected.");
        view.account = remote.cloudAccount;
        // The client's state is passed on as a number, which relies on Connecting and Ready being
        // the 1 and 2 that PageView describes. In other states a remembered login error gives 3,
        // and none gives 0.
        if (state == WebRemoteRelayClient::Connecting || state == WebRemoteRelayClient::Ready)
            view.connectionState = state;
        else
            view.connectionState = m_relayClient->lastLoginError().isEmpty() ? 0 : 3;
        // The page knows the states 0 to 4. A 4 is passed on, while 5 or more leaves the default
        // 0, idle; the message and the success flag are still filled in.
        if (m_relayClient->qrState() < 5)
            view.qrState = m_relayClient->qrState();
        view.qrRows = m_relayClient->qrRows();
        view.qrNumber = m_relayClient->qrNumber();
        view.qrMessage = m_relayClient->qrMessage();
        view.qrSucceeded = m_relayClient->qrOk();
    } else if (m_relayClient->isSigningUp()) {
        view.statusText = state == WebRemoteRelayClient::WaitingForAccount
            ? tr("Waiting for you to create your account in the browser. ORVIX is "
                 "then paired by itself.")
            : m_relayClient->stateText();
    } else {
        // While no pairing runs, the text of the last failed or expired sign-up is shown. It stays
        // until onPaired clears it.
        view.pairingBusy = m_relayClient->isPairing();
        view.statusText = view.pairingBusy ? m_relayClient->stateText() : m_error;
    }
    m_hooks.showView(view);
}

// ---- relay client events ----

void WebRemotePairing::onPaired(
    const QString &deviceId, const QString &token, const QString &account)
{
    // The id, token and account are set and the claim is dropped before the single save, so the
    // file is not written with half a pairing.
    auto &remote = m_settings->webRemoteSettings;
    remote.cloudDeviceId = deviceId;
    remote.cloudPassword = token;
    remote.cloudAccount = account;
    remote.cloudSignupPassword.clear();
    saveSettings();
    m_configPairing = false;
    m_error.clear();
    updateView();
}

void WebRemotePairing::onSignupStarted(const QString &signupToken, const QString &claim)
{
    // The claim survives a restart; the token only opens the page.
    m_settings->webRemoteSettings.cloudSignupPassword = claim;
    // Saved before the browser opens, so the claim is already stored when the user gets to create
    // the account.
    saveSettings();
    openInBrowser(WebRemoteRelayClient::signupPageUrl(relayServerUrl(), signupToken));
    updateView();
}

// Falls back to the page without a token. The account is then not tied to this program, which is
// why the text asks the user to type in the pairing code.
void WebRemotePairing::onSignupFailed(const QString &problem)
{
    qInfo().noquote() << "Web Remote: no sign-up token from the server (" + problem
            + "), the page is opened without one";
    m_error = tr("ORVIX could not reach the server (%1). Create your account in the browser and "
                 "enter the pairing code shown there.")
                  .arg(problem);
    openInBrowser(WebRemoteRelayClient::signupPageUrl(relayServerUrl(), QString()));
    updateView();
}

void WebRemotePairing::onSignupEnded()
{
    // Without this the next start would go on following a sign-up that has ended.
    m_settings->webRemoteSettings.cloudSignupPassword.clear();
    saveSettings();
    m_error = tr("ORVIX was not paired because no account was created in time. Press the button "
                 "again or enter a pairing code.");
    updateView();
}

void WebRemotePairing::onPairingFailed(const QString &error)
{
    // Comes before either way of reporting, so the page no longer shows the pairing as busy when
    // the warning appears.
    updateView();
    if (m_configPairing) {
        // Nobody asked at the screen: the log is enough.
        m_configPairing = false;
        qWarning().noquote() << "Web Remote: the pairing code of the config was not accepted:"
                             << error;
        return;
    }
    // Shown from the event loop, after the client has finished emitting its signal, so a prompt
    // that blocks does not hold the client up halfway. The error is captured by value, and with
    // this as context the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, error] {
        m_hooks.settingsPrompts->userMessage(WindowPrompts::Icon::Warning, tr("ORVIX Remote"),
            tr("ORVIX could not be paired.\n\n%1").arg(error));
    });
}

void WebRemotePairing::onAccountChanged(const QString &account)
{
    QString &stored = m_settings->webRemoteSettings.cloudAccount;
    // The server may report the same account again; the file is written only for a change.
    if (account == stored)
        return;
    stored = account;
    saveSettings();
    updateView();
}

void WebRemotePairing::openInBrowser(const QString &address)
{
    // TolerantMode lets QUrl mend small slips in the address, such as encoding a space as %20.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// Tells the user about a failure itself, so the callers carry on without testing the result.
bool WebRemotePairing::saveSettings()
{
    if (m_settings->saveToFile() == SettingsManager::SettingsOk)
        return true;
    // What the relay client handed out lives on in memory for this session;
    // the user must know it is not on disk.
    const QString error = m_settings->getLastErrorMessage();
    qWarning().noquote() << "Web Remote: the settings could not be saved:" << error;
    m_windowPrompts->notice(WindowPrompts::Icon::Warning, tr("ORVIX Remote"),
        tr("The web remote settings could not be saved. The pairing may be lost at the "
           "next start.\n\n%1")
            .arg(error));
    return false;
}

// ---- the Remote page's requests ----

void WebRemotePairing::pair(const QString &pairingCode)
{
    const QString server = relayServerUrl();
    // Checked before anything is changed: a bad address leaves a pending sign-up claim in the
    // settings, where takePendingSignupClaim below would have removed it.
    if (!m_relayClient->isValidServerAddress(server)) {
        m_hooks.settingsPrompts->message(
            WindowPrompts::Icon::Warning, tr("ORVIX Remote"), m_relayClient->getLastErrorMessage());
        return;
    }
    // This attempt was made by the user, so its failure has to be shown and not just logged.
    m_configPairing = false;
    // The code itself stays out of the log: it is as good as the account.
    qInfo().noquote() << "Web Remote: pairing with" << QUrl(server).toString(QUrl::RemoveUserInfo)
                      << "with a pairing code entered in the settings";
    if (!m_relayClient->pair(server, pairingCode, takePendingSignupClaim()))
        qWarning().noquote() << "Web Remote:" << m_relayClient->getLastErrorMessage();
    updateView();
}

void WebRemotePairing::openPage()
{
    m_relayClient->retryNow();
    openInBrowser(relayServerUrl());
}

void WebRemotePairing::requestQrLogin()
{
    // A refused request is shown by refreshing here; later changes arrive through
    // qrLoginChangedSignal.
    if (!m_relayClient->requestQrLogin())
        updateView();
}

void WebRemotePairing::answerQrLogin(bool allow)
{
    m_relayClient->answerQrLogin(allow);
}

void WebRemotePairing::cancelQrLogin()
{
    m_relayClient->cancelQrLogin();
}

// Undoes the pairing locally first and tells the server last, so the user is unpaired here
// whatever the server answers. The id and token are copied at the top because the settings are
// cleared before that last call needs them.
void WebRemotePairing::unpair()
{
    auto &remote = m_settings->webRemoteSettings;
    const QString deviceId = remote.cloudDeviceId;
    const QString token = remote.cloudPassword;
    m_relayClient->reset();
    remote.cloudDeviceId.clear();
    remote.cloudPassword.clear();
    remote.cloudAccount.clear();
    saveSettings();
    // The meter's loudness and the page follow the client, which is reset now.
    refreshStatus();
    // The server can be told only with both values; an incomplete pairing is just cleared.
    if (!deviceId.isEmpty() && !token.isEmpty())
        m_relayClient->unpair(relayServerUrl(), deviceId, token);
}
