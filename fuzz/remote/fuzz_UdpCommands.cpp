// The split of a UDP command datagram into word and parameter, on any bytes.
// Must never crash or hang; the word holds no colon, and word, colon and
// parameter give back the datagram without its trailing line ends.

#include "remote/NetworkCommandServer.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    QString command;
    QString parameter;
    NetworkCommandServer::splitRequest(datagram, &command, &parameter);
    if (command.contains(QLatin1Char(':')))
        std::abort();
    QString text = QString::fromUtf8(datagram);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const QString joined
        = text.contains(QLatin1Char(':')) ? command + QLatin1Char(':') + parameter : command;
    if (joined != text)
        std::abort();
    return 0;
}
