#pragma once

#include "settings/SecretFieldTable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;
class SettingsManager;

// Tells the user which saved passwords cannot be read and why (a locked
// keyring, a session without one, a lost entry, a missing key file), naming
// each by what the user sees (the server "Local Icecast", the link
// password), in one box centred over the main window. For a locked keyring
// it asks the desktop's secret store to unlock (its own prompt) and reads the
// values again once it is; retry() asks again (going live, opening the
// server manager). GUI thread; owned by the main window.
class KeyringNotice : public QObject
{
    Q_OBJECT

public:
    KeyringNotice(QWidget *window, SettingsManager *settings);

    // After the settings were loaded: what could not be read is told, or
    // waits for the unlock asked for first.
    void afterLoad();
    // Another try for values that wait for a locked keyring; nothing when none
    // does or a question is open.
    void retry();
    // Reads once more what could not be read, asking nobody: for what waits
    // for a keyring unlocked from outside, or a key file put back. Tells the
    // windows when something was read.
    void readAgainQuietly();

    // The text of the box; empty when nothing is to be told.
    static QString text(const QList<SecretFieldTable::Unreadable> &unreadable);
    // "The password of server "Local Icecast"", "The link password".
    static QString nameOf(const SecretFieldTable::Unreadable &entry);

    // The box's object name, for tests.
    static constexpr const char *BoxName = "keyringNotice";

signals:
    // Values were read again: windows that show them reload.
    void secretsReadAgainSignal();

private:
    void askUnlock(bool tellWhenRefused);
    void show(const QList<SecretFieldTable::Unreadable> &unreadable);
    void showWhenWindowIsUp(const QString &text, int triesLeft);

    QWidget *m_window;
    SettingsManager *m_settings;
    bool m_asking = false;
    int m_stillUnreadable = -1;
    QPointer<QMessageBox> m_box;
};
