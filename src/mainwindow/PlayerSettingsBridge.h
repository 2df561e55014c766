#pragma once

#include <QObject>

class PlayerWindow;
class SettingsWindow;

// The requests between the settings window and the player window: library
// folder changes, normalisation and silence skipping, the library-wide
// loudness analysis and its progress, and the cue updates of loaded tracks.
// GUI thread; owned by the main window, which owns both windows.
class PlayerSettingsBridge : public QObject
{
    Q_OBJECT

public:
    PlayerSettingsBridge(PlayerWindow *player, SettingsWindow *settings, QObject *parent);

private:
    void onBulkLoudnessStarted(int total);
    void onBulkLoudnessFinished(int measuredTotal, int libraryTotal);
    void onCueDetectionStateRequested();
    void onLoudnessAnalysisStateRequested();

    PlayerWindow *m_playerWindow;
    SettingsWindow *m_settingsWindow;
};
