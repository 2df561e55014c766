/*
 * Builds the command router and the UDP server, connects the router with the dispatcher in both
 * directions and runs the server as the network settings say. start and restart both go through
 * listen, which checks the settings and reports a failure itself, so on false they just return.
 * When the server listens, PortFallback compares the bound port with the configured one and
 * supplies the notice for the user.
 */
#include "remote/NetworkControl.h"

#include "foundation/WindowPrompts.h"
#include "remote/CommandDispatcher.h"
#include "remote/CommandRouter.h"
#include "remote/NetworkCommandServer.h"
#include "settings/PortFallback.h"
#include "settings/SettingsManager.h"

#include <QObject>

NetworkControl::NetworkControl(QObject *routerOwner, WindowPrompts *prompts,
    SettingsManager *settings, CommandDispatcher *dispatcher, std::function<void()> refreshPort)
    : m_prompts(prompts)
    , m_settings(settings)
    , m_refreshPort(std::move(refreshPort))
{
    m_router = new CommandRouter(routerOwner);
    // Direct in both directions: the dispatcher's slot runs inside the router's emit, and a
    // response given there is back at the router before that emit returns.
    QObject::connect(m_router, &CommandRouter::executeCommandSignal, dispatcher,
        &CommandDispatcher::networkCommandReceivedSlot, Qt::DirectConnection);
    QObject::connect(dispatcher, &CommandDispatcher::networkCommandResponseSignal, m_router,
        &CommandRouter::commandResponseSlot, Qt::DirectConnection);
    m_server = std::make_unique<NetworkCommandServer>();
    m_server->setCommandRouter(m_router);
    m_server->setStatusPublisher(dispatcher->statusPublisher());
    // The server is not bound until start(), so no datagram can arrive before the commands are
    // registered.
    dispatcher->registerNetworkCommands(m_router);
}

// Defined here because the unique_ptr needs the complete NetworkCommandServer to delete it.
NetworkControl::~NetworkControl() = default;

void NetworkControl::start()
{
    if (!listen(true))
        return;
    auto &network = m_settings->networkControlSettings;
    // Copied before adoptBoundPort, which may change network.port; the comparison below needs the
    // old value.
    const int configured = network.port;
    const QString notice = PortFallback::adoptBoundPort(m_settings, m_server->boundPort(),
        network.port, tr("Network command server bound to port %1 because the port %2 was busy."));
    if (!notice.isEmpty())
        m_prompts->deferredWarning(tr("Network Command Server"), notice);
    if (network.port != configured && m_refreshPort)
        m_refreshPort();
}

void NetworkControl::restart()
{
    // Stopped first: a running server would keep the old port (or refuse
    // the new one as its own) otherwise.
    m_server->stop();
    if (!listen(false))
        return;
    auto &network = m_settings->networkControlSettings;
    const QString notice = PortFallback::adoptBoundPort(m_settings, m_server->boundPort(),
        network.port, tr("Network command server bound to port %1 because the port %2 was busy."));
    if (notice.isEmpty())
        return;
    // The settings page is updated before the message, so it already shows the port that the
    // message names.
    if (m_refreshPort)
        m_refreshPort();
    m_prompts->message(WindowPrompts::Icon::Information, tr("Network Command Server"), notice);
}

bool NetworkControl::listen(bool deferred)
{
    const auto &network = m_settings->networkControlSettings;
    // Disabled is a choice and not a failure, so this is the one false that is not reported.
    if (network.allowFrom == QLatin1String("Disabled"))
        return false;
    // Checked before the cast below, which would turn 70000 into 4464.
    if (network.port < 0 || network.port > 65535) {
        // Only a hand-edited file holds such a port; cut to 16 bits it would
        // name another one.
        reportFailure(deferred, tr("The port %1 is not a valid port number.").arg(network.port));
        return false;
    }
    if (!m_server->start(quint16(network.port), network.allowFrom)) {
        reportFailure(deferred);
        return false;
    }
    return true;
}

void NetworkControl::reportFailure(bool deferred, const QString &reason)
{
    // Remote control that silently does not listen looks like a dead program.
    const QString title = tr("Network Command Server");
    // The stored message begins with the method's name, which tells the user nothing.
    const QString stored = m_server->getLastErrorMessage();
    // Cuts at the first colon and blank, so a later pair within the message, as in "Invalid
    // allowFrom value: x", is kept.
    const QString why
        = reason.isEmpty() ? stored.mid(stored.indexOf(QLatin1String(": ")) + 2) : reason;
    const QString text = tr("The network command server could not be started.\n\n%1").arg(why);
    if (deferred)
        m_prompts->deferredWarning(title, text);
    else
        m_prompts->message(WindowPrompts::Icon::Warning, title, text);
}
