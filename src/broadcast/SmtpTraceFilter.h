#pragma once

#include <QByteArray>

// Turns libcurl's verbose SMTP trace into the lines worth printing: the
// informational text and the commands and answers, but nothing of the AUTH
// exchange (which carries the login in base64) and no message data. One per
// transfer, on the thread that runs it.
class SmtpTraceFilter
{
public:
    enum Kind { Text, HeaderIn, HeaderOut, Data };

    // The printable form of one trace piece; empty when it is dropped.
    QByteArray filter(Kind kind, const QByteArray &piece);

private:
    bool m_inAuthentication = false;
};
