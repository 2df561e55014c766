#pragma once

#include <QCoreApplication>

#include <functional>

class EncoderWindow;
class LicensesWindow;
class QWidget;
class SchedulerWindow;
class ServerWindow;
class SettingsManager;
class SettingsWindow;
class StreamerWindow;

// The tool windows: the settings window, the scheduler, the station, server
// and encoder managers and the credits, made once as children of the main
// window and shown on demand, behind the settings password where it guards
// them; a manager opened while on air (the encoder manager also while
// recording) is locked for saving after a warning. GUI thread; owned by the
// main window.
class ToolWindows
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    struct Hooks
    {
        std::function<bool()> onAir;
        std::function<bool()> recording;
        // The settings window is about to show.
        std::function<void()> settingsWindowShowing;
    };

    ToolWindows(QWidget *mainWindow, SettingsManager *settings, Hooks hooks);

    // The settings, scheduler, station, server and encoder managers; the
    // credits come later, after the mixer.
    void createManagers();
    void createCreditsWindow();
    // What one manager's change means for the others: renamed and changed
    // servers and encoders reach the station manager and the Record page,
    // changed stations the scheduler.
    void connectManagers();

    // Brings a tool window to the front; with askPassword, a window the
    // settings password protects opens only after the password. False when
    // it stays hidden.
    bool showWindow(QWidget *window, bool askPassword);
    void openStationManager();
    void openServerManager();
    void openEncoderManager();
    void openServerManagerAt(int serverIndex);
    void openEncoderManagerAt(int encoderIndex);

    SettingsWindow *settingsWindow() const { return m_settingsWindow; }
    SchedulerWindow *schedulerWindow() const { return m_schedulerWindow; }
    StreamerWindow *streamerWindow() const { return m_streamerWindow; }
    ServerWindow *serverWindow() const { return m_serverWindow; }
    EncoderWindow *encoderWindow() const { return m_encoderWindow; }
    LicensesWindow *licensesWindow() const { return m_licensesWindow; }

private:
    // The warning of a manager opened while it is locked, then the window.
    void showLockedManager(QWidget *window, bool locked, const QString &warning);

    QWidget *m_mainWindow;
    SettingsManager *m_settings;
    Hooks m_hooks;
    SettingsWindow *m_settingsWindow = nullptr;
    SchedulerWindow *m_schedulerWindow = nullptr;
    StreamerWindow *m_streamerWindow = nullptr;
    ServerWindow *m_serverWindow = nullptr;
    EncoderWindow *m_encoderWindow = nullptr;
    LicensesWindow *m_licensesWindow = nullptr;
};
