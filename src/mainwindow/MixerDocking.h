#pragma once

#include <QObject>

class MixerWindow;
class PlayerWindow;
class QWidget;
class SettingsManager;
class ToolWindows;

// Where the mixer is shown: its own window, or docked in the player window
// (the player's "Show Mixer" toggle, guarded by the settings password). GUI
// thread; owned by the main window, which owns both windows.
class MixerDocking : public QObject
{
    Q_OBJECT

public:
    MixerDocking(SettingsManager *settings, MixerWindow *mixer, PlayerWindow *player,
        ToolWindows *toolWindows, QWidget *dialogParent);

    // Docks the mixer once the event loop runs when the settings say so.
    void restoreDocking();

public slots:
    // The player window's "Show Mixer" toggle.
    void setMixerDocked(bool dock);
    // The menu's mixer entry: the window, or the player with its mixer dock.
    void showMixerWindow();

private:
    void applyMixerDocking(bool dock);

    SettingsManager *m_settings;
    MixerWindow *m_mixerWindow;
    PlayerWindow *m_playerWindow;
    ToolWindows *m_toolWindows;
    QWidget *m_dialogParent;
};
