#include "SmtpTraceFilter.h"

namespace {

QByteArray prefixed(const char *prefix, const QByteArray &piece)
{
    QByteArray line = prefix + piece;
    if (!line.endsWith('\n'))
        line += '\n';
    return line;
}

} // namespace

QByteArray SmtpTraceFilter::filter(Kind kind, const QByteArray &piece)
{
    switch (kind) {
    case HeaderOut:
        if (piece.trimmed().left(4).compare("AUTH", Qt::CaseInsensitive) == 0) {
            m_inAuthentication = true;
            return QByteArrayLiteral("* (authentication exchange not shown)\n");
        }
        // Client lines during AUTH are credentials or answers to challenges.
        return m_inAuthentication ? QByteArray() : prefixed("> ", piece);
    case HeaderIn:
        if (m_inAuthentication) {
            // 334 carries the next challenge; any other code ends the exchange.
            if (piece.startsWith("334"))
                return {};
            m_inAuthentication = false;
        }
        return prefixed("< ", piece);
    case Text:
        return m_inAuthentication ? QByteArray() : prefixed("* ", piece);
    case Data:
        break;
    }
    return {};
}
