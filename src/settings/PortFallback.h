#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class SettingsManager;

// A server that could not take its configured port runs on the one it got:
// that port is saved as the configured one and the user is told both. GUI
// thread; static helpers for the servers' start-ups, owned by nobody.
class PortFallback
{
    Q_DECLARE_TR_FUNCTIONS(PortFallback)

public:
    PortFallback() = delete;

    // Makes the port a server really took the configured one and saves it;
    // returns the notice (text with both ports), empty when nothing moved.
    static QString adoptBoundPort(
        SettingsManager *settings, quint16 bound, int &configured, const QString &text);
    // The same after a start on the configured port; the notice waits for the
    // event loop.
    static void applyPortFallback(QWidget *dialogParent, SettingsManager *settings, quint16 bound,
        int &configured, const QString &title, const QString &text);
};
