/*
 * Holds the tool windows, wires the managers to one another and brings them to the front on
 * demand. createManagers has to run before connectManagers and before the open methods, which use
 * the stored pointers without a null check. openStationManager, openServerManager and
 * openEncoderManager work out the save lock from the hooks, warn if it applies, and then go
 * through showWindow, where the password check sits. The variants that take an index also select
 * an entry, and serve the edit buttons of the station manager and the settings window.
 */
#include "ToolWindows.h"

#include "LicensesWindow.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/SchedulerWindow.h"
#include "stations/StreamerWindow.h"

#include <QMessageBox>

ToolWindows::ToolWindows(QWidget *mainWindow, SettingsManager *settings, Hooks hooks)
    : m_mainWindow(mainWindow)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{
}

void ToolWindows::createManagers()
{
    m_settingsWindow = new SettingsWindow(m_mainWindow);
    m_schedulerWindow = new SchedulerWindow(m_mainWindow);
    m_streamerWindow = new StreamerWindow(m_mainWindow);
    m_serverWindow = new ServerWindow(m_mainWindow);
    m_encoderWindow = new EncoderWindow(m_mainWindow);
}

void ToolWindows::createCreditsWindow()
{
    m_licensesWindow = new LicensesWindow(m_mainWindow);
}

// This class is no QObject, so the lambdas use the main window as their context. Their connections
// therefore end with the main window or the sender, not with this object, although they capture
// this.
void ToolWindows::connectManagers()
{
    QObject::connect(m_streamerWindow, &StreamerWindow::streamerSettingsChangedSignal, m_schedulerWindow,
                     &SchedulerWindow::updateStreamerListSlot);
    QObject::connect(m_streamerWindow, &StreamerWindow::openServerManagerButtonClicked, m_mainWindow,
                     [this](int index) { openServerManagerAt(index); });
    QObject::connect(m_streamerWindow, &StreamerWindow::openEncoderManagerButtonClicked, m_mainWindow,
                     [this](int index) { openEncoderManagerAt(index); });
    QObject::connect(m_serverWindow, &ServerWindow::serversRenamedSignal, m_streamerWindow,
                     &StreamerWindow::serversRenamedSlot);
    QObject::connect(m_serverWindow, &ServerWindow::serverSettingsChangedSignal, m_streamerWindow,
                     &StreamerWindow::updateServerListSlot);
    // EncoderWindow emits the rename map before its change signal, so the station manager learns
    // the new names before it refreshes its encoder list.
    QObject::connect(m_encoderWindow, &EncoderWindow::encodersRenamedSignal, m_streamerWindow,
                     &StreamerWindow::encodersRenamedSlot);
    QObject::connect(m_encoderWindow, &EncoderWindow::encoderSettingsChangedSignal, m_streamerWindow,
                     &StreamerWindow::updateEncoderListSlot);
    QObject::connect(m_encoderWindow, &EncoderWindow::encoderSettingsChangedSignal, m_settingsWindow,
                     &SettingsWindow::updateRecordEncoderList);
    QObject::connect(m_settingsWindow, &SettingsWindow::editEncoderButtonClicked, m_mainWindow,
                     [this](int index) { openEncoderManagerAt(index); });
}

// The order matters: the password comes first, then the hook, then the window. A window whose
// class is not in the table opens without a password even when askPassword is true.
bool ToolWindows::showWindow(QWidget *window, bool askPassword)
{
    if (!window)
        return false;
    if (askPassword) {
        // By class name: the effects and mixer windows are known here only so.
        static const QList<QPair<const char *, SettingsManager::ProtectedWindow>> kinds = {
            {"SettingsWindow", SettingsManager::ProtectSettings},
            {"StreamerWindow", SettingsManager::ProtectStations},
            {"ServerWindow", SettingsManager::ProtectServerManager},
            {"EncoderWindow", SettingsManager::ProtectEncoderManager},
            {"SchedulerWindow", SettingsManager::ProtectScheduler},
            {"EffectsWindow", SettingsManager::ProtectEffects},
            {"MixerWindow", SettingsManager::ProtectMixer},
        };
        for (const auto &kind : kinds) {
            // inherits follows the class chain by name, so a subclass matches too. Renaming one of
            // these classes without changing the table would drop its password check.
            if (!window->inherits(kind.first))
                continue;
            if (m_settings->isProtected(kind.second) && !PasswordDialog::checkPassword(m_mainWindow))
                return false;
            break;
        }
    }
    // Reached after the password was accepted, so a refused opening never runs the hook. This hook
    // may be left empty; onAir and recording are called without such a test.
    if (window == m_settingsWindow && m_hooks.settingsWindowShowing)
        m_hooks.settingsWindowShowing();
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void ToolWindows::showLockedManager(QWidget *window, bool locked, const QString &warning)
{
    // The lock only takes Save away: the settings can still be looked at.
    if (locked)
        QMessageBox::warning(m_mainWindow, tr("Warning"), warning);
    showWindow(window, true);
}

void ToolWindows::openStationManager()
{
    const bool locked = m_hooks.onAir();
    m_streamerWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_streamerWindow, locked,
                      tr("Making changes to Station settings is not allowed while streaming."));
}

void ToolWindows::openServerManager()
{
    const bool locked = m_hooks.onAir();
    m_serverWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_serverWindow, locked,
                      tr("Making changes to Server settings is not allowed while streaming."));
}

void ToolWindows::openEncoderManager()
{
    // Either activity is enough to lock the encoder presets, while stations and servers depend on
    // onAir alone.
    const bool locked = m_hooks.onAir() || m_hooks.recording();
    m_encoderWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_encoderWindow, locked,
                      tr("Making changes to Encoder settings is not allowed while streaming or "
                         "recording."));
}

void ToolWindows::openServerManagerAt(int serverIndex)
{
    // Selecting waits for the password, so a refused one leaves the manager on the entry it had.
    if (showWindow(m_serverWindow, true))
        m_serverWindow->selectServerSettings(serverIndex);
}

void ToolWindows::openEncoderManagerAt(int encoderIndex)
{
    const bool locked = m_hooks.onAir() || m_hooks.recording();
    m_encoderWindow->setSaveButtonEnabled(!locked);
    if (locked)
        QMessageBox::warning(m_mainWindow, tr("Warning"), EncoderWindow::saveLockedText());
    if (showWindow(m_encoderWindow, true))
        m_encoderWindow->selectEncoderSettings(encoderIndex);
}
