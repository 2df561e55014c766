#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What the relay client's state looks like on the ORVIX Remote page. Made by
// the main window, shown by the settings window's ORVIX Remote page; a value.
struct WebRemoteView
{
    int paired = 0; // 1 when the settings hold a device id and its token
    QString statusText;
    QString account;
    bool pairingBusy = false;
    int connectionState = 0; // 0 not connected, 1 connecting, 2 ready, 3 login refused
    int qrState = 0; // 0 idle, 1 requested, 2 shown, 3 asked to allow, 4 allowed
    QStringList qrRows;
    int qrNumber = 0;
    QString qrMessage;
    bool qrSucceeded = false;

    bool operator==(const WebRemoteView &) const = default;
};

Q_DECLARE_METATYPE(WebRemoteView)
