// The relay client's reading of the server's JSON messages in every mode (the
// first byte picks the mode), and the QR view's check of a matrix built from
// the same bytes. Must never crash, hang or hand on values outside their
// limits, whatever the text.

#include "remote/CommandRouter.h"
#include "webremote/QrCodeWidget.h"
#include "webremote/RelayServerAddress.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemoteRelayClient.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    if (size == 0)
        return 0;

    const QString server = QStringLiteral("ws://127.0.0.1:9");
    const QString claim = QString(43, QLatin1Char('c'));
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    {
        CommandRouter router;
        WebRemoteHub hub(&router);
        WebRemoteRelayClient client(&hub);
        switch (data[0] % 5) {
        case 0:
            client.login(server, QStringLiteral("d"), QStringLiteral("t"));
            break;
        case 1:
            client.pair(server, QStringLiteral("code"), claim);
            break;
        case 2:
            client.requestSignupToken(server, QString());
            break;
        case 3:
            client.checkSignupStatus(server, claim);
            break;
        default:
            client.unpair(server, QStringLiteral("d"), QStringLiteral("t"));
            break;
        }
        QObject::connect(&client, &WebRemoteRelayClient::pairedSignal,
            [](const QString &, const QString &, const QString &account) {
                if (account.size() > RelayServerAddress::kMaxAccountLength)
                    std::abort();
            });
        // Each line is one message, so one input can walk a whole exchange.
        for (const QString &line : text.split(QLatin1Char('\n')))
            client.textReceivedSlot(line);
        client.reset();

        QrCodeWidget::isValidMatrix(text.split(QLatin1Char('\n')));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
