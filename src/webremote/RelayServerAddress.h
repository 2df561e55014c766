#pragma once

#include "webremote/RelayEndpoint.h"

#include <QString>

// The relay server's addresses and the checks of what travels to it: the
// built-in and production addresses, the parse of a typed address into an
// endpoint, relay tokens, account names and the sign-up page. Pure functions;
// any thread.
class RelayServerAddress
{
public:
    static constexpr int kMaxAccountLength = 254;

    static QString defaultServerUrl();
    static bool isProductionServer();
    static QString supportAddress();
    // False with the error text and its LastError code when the address is
    // not one to connect to.
    static bool parse(const QString &text, RelayEndpoint &out, QString &error, int &errorCode);
    // Exactly 43 characters of A-Z, a-z, 0-9, '_' and '-'.
    static bool isRelayToken(const QString &text);
    static QString sanitizeAccountName(const QString &text);
    static QString signupPageUrl(const QString &server, const QString &signupToken);
};
