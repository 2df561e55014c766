/*
 * Moves one mixer widget between its own window and the player window, keeping the stored setting
 * and the player's toggle in step. User changes pass through setMixerDocked(), which may ask for
 * the password; restoreDocking() goes straight to applyMixerDocking() and does not ask.
 */
#include "mainwindow/MixerDocking.h"

#include "effectswindow/MixerWindow.h"
#include "foundation/UserMessage.h"
#include "mainwindow/ToolWindows.h"
#include "player/PlayerWindow.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"

#include <QTimer>
#include <QWidget>

MixerDocking::MixerDocking(SettingsManager *settings, MixerWindow *mixer, PlayerWindow *player,
    ToolWindows *toolWindows, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_settings(settings)
    , m_mixerWindow(mixer)
    , m_playerWindow(player)
    , m_toolWindows(toolWindows)
    , m_dialogParent(dialogParent)
{ }

void MixerDocking::restoreDocking()
{
    if (!m_settings->playerSettings.mixerDocked)
        return;
    // Having this object as context cancels the call if it is destroyed first.
    QTimer::singleShot(0, this, [this] {
        applyMixerDocking(true);
        if (m_playerWindow)
            m_playerWindow->setShowMixerChecked(true);
    });
}

void MixerDocking::applyMixerDocking(bool dock)
{
    if (!m_mixerWindow || !m_playerWindow)
        return;
    if (dock) {
        m_mixerWindow->hide();
        // Geometry is saved before compact mode and the loss of its content can change the window.
        m_mixerWindow->saveWindowGeometry();
        m_mixerWindow->setCompactMode(true);
        m_playerWindow->dockMixer(m_mixerWindow->takeMixerWidget());
    } else {
        // The widget goes back only if the player really gave one up.
        if (m_playerWindow->undockMixer())
            m_mixerWindow->restoreMixerWidget();
        m_mixerWindow->setCompactMode(false);
    }
    m_settings->playerSettings.mixerDocked = dock;
    m_playerWindow->setShowMixerChecked(dock);
}

void MixerDocking::setMixerDocked(bool dock)
{
    if (!m_mixerWindow || !m_playerWindow)
        return;
    // Setting and actual place must both agree: a stored true with an undocked mixer still docks.
    if (dock == m_settings->playerSettings.mixerDocked && dock == m_mixerWindow->isDocked()) {
        m_playerWindow->setShowMixerChecked(dock);
        return;
    }
    if (dock && m_settings->isProtected(SettingsManager::ProtectMixer)
        && !PasswordDialog::checkPassword(m_dialogParent)) {
        // Takes back the tick after a refused password. Undocking never asks.
        m_playerWindow->setShowMixerChecked(false);
        return;
    }
    applyMixerDocking(dock);
}

void MixerDocking::showMixerWindow()
{
    if (!m_mixerWindow)
        return;
    if (!m_settings->playerSettings.mixerDocked) {
        m_toolWindows->showWindow(m_mixerWindow, true);
        return;
    }
    if (m_playerWindow) {
        m_toolWindows->showWindow(m_playerWindow, false);
        m_playerWindow->showMixerDock();
    }
    UserMessage::information(m_dialogParent, tr("Mixer"),
        tr("The Mixer is currently docked inside the Audio Player window.\n\nTo use "
           "it as a separate window instead, uncheck \"Show Mixer\" in the Audio "
           "Player's View menu."));
}
