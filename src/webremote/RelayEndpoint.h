#pragma once

#include <QString>

// The parsed address of the relay server.
struct RelayEndpoint
{
    bool secure = true;
    QString host;
    quint16 port = 443;
    QString path;
    QString hostHeader;
};
