// The parameters of remote commands, on any text: every reader of numbers,
// channel and mode words, scheduler entries with their titles and list pages.
// Must never crash or hang, and what a reader accepts must have the form it
// promises.

#include "remote/RemoteCommandParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    using P = RemoteCommandParameters;

    double decimal = 0.0;
    int integer = 0;
    const bool isInteger = P::readInteger(text, &integer);
    if (P::readDecimal(text, &decimal) && isInteger && decimal != double(integer))
        std::abort();

    QString channel;
    if (P::readChannelAndDecimal(text, &channel, &decimal)) {
        if (std::isnan(decimal) || channel != channel.trimmed() || channel.contains(QLatin1Char(' ')))
            std::abort();
    }

    int index = -1;
    QString title;
    if (P::readSchedulerEntry(text, &index, &title)) {
        if (index < 0 || index > 999999 || title.isEmpty()
            || !text.endsWith(title) || text.size() != title.size() + 1 + text.indexOf(' '))
            std::abort();
    }

    int offset = -1;
    int count = -1;
    if (P::readPage(text, 100, &offset, &count) && (offset < 0 || count < 1))
        std::abort();

    int bank = 0;
    int pad = 0;
    P::readBankAndPad(text, &bank, &pad);

    static const QStringList words = { QStringLiteral("OFF"), QStringLiteral("SHOW"),
        QStringLiteral("MANUAL"), QStringLiteral("BOTH") };
    const int word = P::wordIndex(text, words);
    if (word < -1 || word >= words.size()
        || (word >= 0 && text.trimmed().toUpper() != words.at(word)))
        std::abort();
    return 0;
}
