/*
 * Runs the link server for the application: it starts and stops it from the settings, passes its
 * client and title events to the hooks, and tells the user when the password cannot be read.
 * setupLinkServer creates the server and has to run before onLinkSettingsChanged, which uses it
 * unconditionally. Both start paths first pass the password's state to the server, then start it,
 * then reconcile the configured port with the one it was bound to. A successful retry of the
 * password goes back through the settings path, so a restart has one route.
 */
#include "LinkServerService.h"

#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/TitlePacer.h"

#include "settings/SecretKeyFile.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

namespace {

// The settings are asked about the password under this name, so it must stay equal to the key they
// keep it under.
const QString LinkPasswordKey = QStringLiteral("OrvixLinkSettings/serverPassword");

} // namespace

LinkServerService::LinkServerService(
    SettingsManager *settings, WindowPrompts *prompts, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
{
    // A sender that floods titles would otherwise write a line for each.
    m_titleLog = new TitlePacer(
        kTitleLogIntervalMs, [this](const QString &song) { logSongTitle(song); }, this);
    m_titleLog->setChangesOnly(true);
}

void LinkServerService::setTitleLogInterval(int ms)
{
    m_titleLog->setInterval(ms);
}

void LinkServerService::setupLinkServer()
{
    // Created and connected even when the server is disabled, so that enabling it later in the
    // settings only has to start it.
    m_linkServer = new OrvixSourceServer(this);
    m_hooks.attachToChain(m_linkServer);
    connect(m_linkServer, &OrvixSourceServer::clientConnectedSignal, this,
        &LinkServerService::onLinkClientConnected);
    connect(m_linkServer, &OrvixSourceServer::clientDisconnectedSignal, this,
        &LinkServerService::onLinkClientDisconnected);
    connect(m_linkServer, &OrvixSourceServer::songChangedSignal, this,
        &LinkServerService::onLinkSongTitle);
    auto &link = m_settings->orvixLinkSettings;
    if (!link.serverEnabled)
        return;
    // Must come before start: the server then knows from its first connection on that it has to
    // refuse senders.
    const bool closed = closeIfPasswordUnreadable();
    m_linkServer->start(link.listenPort, link.serverPassword);
    if (closed) {
        // Once the window is up, over it.
        QTimer::singleShot(0, this, &LinkServerService::tellPasswordUnreadable);
    }
    // The hook may change the port in the settings. The old value is kept to see whether it did,
    // and the port display is refreshed only then.
    const int configured = link.listenPort;
    m_hooks.applyPortFallback(quint16(m_linkServer->boundPort()), link.listenPort, tr("ORVIX Link"),
        tr("ORVIX Link server bound to port %1 because the port %2 was busy."));
    if (link.listenPort != configured)
        m_hooks.refreshPort();
}

void LinkServerService::stopLinkServer()
{
    if (m_linkServer)
        m_linkServer->stop();
}

void LinkServerService::sendListenerCount(int count)
{
    if (m_linkServer && m_linkServer->isClientConnected())
        m_linkServer->sendListenerCount(count);
}

void LinkServerService::onLinkClientConnected(
    const QString &codec, int bitrate, int sampleRate, int channels)
{
    qInfo().noquote() << QStringLiteral("ORVIX Link: Client connected (%1, %2 kbps, %3 Hz, %4 ch)")
                             .arg(codec)
                             .arg(bitrate)
                             .arg(sampleRate)
                             .arg(channels);
    m_hooks.clientStatus(true, codec, bitrate, sampleRate, channels);
}

void LinkServerService::onLinkClientDisconnected()
{
    // The sender's last title is named before it goes.
    m_titleLog->flush();
    // Logged after the flush, so that a title still held back appears before the disconnect line
    // and not after it.
    qInfo().noquote() << "ORVIX Link: Client disconnected";
    m_hooks.clientStatus(false, QString(), 0, 0, 0);
}

void LinkServerService::onLinkSongTitle(const QString &song)
{
    // Only the log line is paced; the hook below gets every title at once.
    m_titleLog->offer(song);
    m_hooks.songTitle(song);
}

void LinkServerService::logSongTitle(const QString &song)
{
    qInfo().noquote() << "ORVIX Link: Song title:" << song;
}

void LinkServerService::onLinkSettingsChanged()
{
    // Stopped first: the listener keeps its old port and password otherwise.
    m_linkServer->stop();
    auto &link = m_settings->orvixLinkSettings;
    if (link.serverEnabled) {
        const bool closed = closeIfPasswordUnreadable();
        m_linkServer->start(link.listenPort, link.serverPassword);
        // Told directly here, without the timer used at startup, because a settings change comes
        // while the application is already running.
        if (closed)
            tellPasswordUnreadable();
        // An empty notice means there is nothing to tell. Otherwise the port display is refreshed
        // before the message appears, so both name the same port.
        const QString notice
            = m_hooks.adoptBoundPort(quint16(m_linkServer->boundPort()), link.listenPort,
                tr("ORVIX Link server bound to port %1 because the port %2 was busy."));
        if (!notice.isEmpty()) {
            m_hooks.refreshPort();
            m_prompts->message(WindowPrompts::Icon::Information, tr("ORVIX Link"), notice);
        }
    }
    // Runs for a disabled server too, which is how its channel gets hidden.
    m_hooks.setLinkChannelVisible(link.serverEnabled);
}

bool LinkServerService::closeIfPasswordUnreadable()
{
    const bool unreadable = m_settings->isSecretUnreadable(LinkPasswordKey);
    // Set in both directions: a password that has become readable lifts the refusal on the next
    // start.
    m_linkServer->setPasswordUnreadable(unreadable);
    if (unreadable)
        qWarning().noquote()
            << "ORVIX Link: the link password cannot be read; every sender is refused until it can";
    return unreadable;
}

void LinkServerService::tellPasswordUnreadable()
{
    // This can run from a timer or after a retry, so the server and the secret are both checked
    // again. If either no longer reports a problem, no notice appears.
    if (!m_linkServer || !m_linkServer->isPasswordUnreadable())
        return;
    // Filled in by the query below; it selects which of the two remedies the user reads.
    bool inKeyring = false;
    if (!m_settings->isSecretUnreadable(LinkPasswordKey, &inKeyring))
        return;
    const QString text = inKeyring
        ? tr("The ORVIX Link password is kept in the desktop's secret store, and ORVIX cannot "
             "read it there in this session. The link receiver waits for its password and "
             "refuses every sender until then.\n\nMake the secret store available and choose "
             "\"Try again\", or enter the link password again in the settings.")
        : tr("The ORVIX Link password cannot be read: the key file %1 that protects it is "
             "missing or was replaced. The link receiver waits for its password and refuses "
             "every sender until then.\n\nPut the key file back and choose \"Try again\", or "
             "enter the link password again in the settings.")
              .arg(QDir::toNativeSeparators(
                  m_settings->getConfigDirectory() + SecretKeyFile::fileName()));
    m_prompts->notice(WindowPrompts::Icon::Warning, tr("ORVIX Link"), text, tr("Try again"),
        [this] { retryUnreadablePassword(); });
}

void LinkServerService::retryUnreadablePassword()
{
    m_settings->retryUnreadableSecrets();
    if (m_settings->isSecretUnreadable(LinkPasswordKey)) {
        // Still unreadable: the notice comes back with its button, so the user can try as often as
        // needed.
        tellPasswordUnreadable();
        return;
    }
    qInfo().noquote() << "ORVIX Link: the link password can be read again";
    // The restart is needed because the running server was started without the real password. A
    // server that is not refusing senders is left alone, which spares its connected client.
    if (m_linkServer && m_linkServer->isPasswordUnreadable())
        onLinkSettingsChanged();
}
