// A web remote session's JSON messages, one per line, as a LAN remote before
// and after its password proof (first byte even) or as a relayed remote
// (first byte odd): authentication, subscriptions, commands, ping. Must never
// crash or hang, and only a registered command word may reach the dispatcher.

#include "remote/CommandRouter.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemoteSession.h"
#include "webremote/WebSocketChannel.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_webremotesession";
    static char *argv[] = { name, nullptr };
    static bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)once;
    static QCoreApplication app(argc, argv);
    if (size == 0)
        return 0;
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    {
        CommandRouter router;
        router.addCommand(QStringLiteral("PLAY"), false, false);
        router.addCommand(QStringLiteral("SET GAIN"), true, false);
        router.addCommand(QStringLiteral("GET LIBRARY"), true, true);
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [&router](const QString &command, const QString &) {
                if (!router.isKnownCommand(command))
                    std::abort();
                router.commandResponseSlot(QStringLiteral("OK"));
            });
        WebRemoteHub hub(&router);
        hub.setPassword(QStringLiteral("pw"));
        const auto snapshot = [] { return QJsonObject { { "app", QJsonObject { { "v", 1 } } } }; };
        hub.setStatusProvider(snapshot);
        hub.setLevelsProvider(snapshot);
        hub.setMetersProvider(snapshot);
        hub.setPlayerProvider(snapshot);
        // An unconnected socket: whatever the session answers is dropped.
        auto *channel = new WebSocketChannel(new QTcpSocket, WebSocketChannel::Server);
        QPointer<WebRemoteSession> session;
        if (data[0] & 1) {
            session = hub.addRelaySession(channel);
        } else if (hub.addLanSession(channel) && !hub.sessions().isEmpty()) {
            session = hub.sessions().first();
        }
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!session)
                break;
            session->textReceivedSlot(line);
        }
        hub.closeAllSessions(1001, QStringLiteral("done"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
