#pragma once

#include "foundation/CommandLineArgs.h"
#include "foundation/LastError.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class AudioDebugRecorder;
class AudioProcessor;
class CommandRouter;
class AudioStreamBackend;
class MidiInputBackend;
class PortAudioWrapper;
class PortMIDIWrapper;
class NetworkCommandServer;
class QPushButton;
class QShortcut;
class QSystemTrayIcon;
class QMenu;
class QThread;
class PlayerWindow;
class QuitRequestFilter;
class SettingsManager;

namespace Ui {
class MainWindow;
}

// The program's main window: creates, owns and wires every long-lived
// component, confirms and carries out quitting and relaunching, and moves the
// configuration in and out. GUI thread; created once by the entry function,
// which owns it.
class MainWindow : public QMainWindow, public LastError
{
    Q_OBJECT

public:
    static constexpr const char *kVersion = "1.5.0";
    static constexpr const char *kMaskedPasswordPlaceholder = "[ORVIX MASKED PASSWORD]";
    static constexpr const char *kMaskedPasswordStars = "********";
    // How long the close handler waits for each thread before leaving it to
    // the process end.
    static constexpr int kThreadStopTimeoutMs = 5000;

    // Chooses a file for export (save true) or import; empty when cancelled.
    using PathChooser = std::function<QString(bool save, const QString &caption,
                                              const QString &proposedName, const QString &filter)>;

    explicit MainWindow(const CommandLineArgs &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    const CommandLineArgs &commandLineArgs() const { return m_args; }
    // The log file set up at construction; empty when there is none.
    QString logFilePath() const { return m_logFilePath; }
    Ui::MainWindow *form() const { return m_ui.get(); }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu.get(); }
    QThread *audioProcessorThread() const { return m_audioProcessorThread; }
    PlayerWindow *playerWindow() const { return m_playerWindow; }
    NetworkCommandServer *commandServer() const { return m_commandServer.get(); }
    PortMIDIWrapper *midiWrapper() const { return m_midiWrapper; }
    PortAudioWrapper *audioWrapper() const { return m_audioWrapper; }
    bool isClosed() const { return m_closed; }
    bool isRelaunching() const { return m_relaunching; }
    int toolBarMinimumWidth() const { return m_toolBarMinimumWidth; }

    // The folder of the log file: "logs" in the instance directory, else
    // "logs" beside the per-user application-local data folder. Empty when
    // that folder cannot be resolved.
    static QString logFolder(const QString &instanceDirectory);
    // A key of the INI file ("Group/1/key") that holds a secret.
    static bool isPasswordKey(const QString &key);
    // Quits the thread and waits at most timeoutMs; false (and a warning)
    // when it did not finish.
    static bool stopThread(QThread *thread, int timeoutMs);
    // The arguments a relaunch passes: the program's own without the program
    // path, "-n" and "--new-config", with exactly one "--relaunch".
    static QStringList relaunchArguments(const QStringList &programArguments);

    // Start-up seams: whether Shift is held, and how the library dialog's
    // "Close ORVIX" ends the process. Set before the window is built.
    static void setShiftKeyProbe(std::function<bool()> probe);
    static void setImmediateExit(std::function<void(int)> exit);
    // The MIDI library the window's wrapper talks to; null: the real one.
    static void setMidiBackend(MidiInputBackend *backend);
    // The audio library the window's device wrapper talks to; null: the real one.
    static void setAudioBackend(AudioStreamBackend *backend);

    void setPathChooser(PathChooser chooser) { m_pathChooser = std::move(chooser); }
    // The executable a relaunch starts; the program itself unless set.
    void setRelaunchProgram(const QString &program) { m_relaunchProgram = program; }
    void setThreadStopTimeout(int ms) { m_threadStopTimeoutMs = ms; }
    // Recording and on-air state as broadcast control keeps it.
    void setStationsActive(bool active) { m_isConnectingOrConnected = active; }
    void setRecordingState(int state) { m_isRecording = state; }
    bool isRecording() const { return m_isRecording == 1; }

    // File menu: prepare an isolated instance directory from this configuration.
    void createInstanceDirectory();
    void exportConfigFile();
    void updateWindowTitle();
    void measureToolBarMinimumWidth();
    void fitToolBarButtons();
    void relaunchApplication();
    void promptUiScaleRestart();
    void promptThemeRestart();
    void promptLanguageRestart();
    // close() unless a close is running or done.
    void requestClose();
    void showNoServersMessageBox();

signals:
    void recordingStoppedSignal();
    void networkCommandResponseSignal(const QString &response);

public slots:
    void importConfigFile();
    void networkCommandReceivedSlot(const QString &command, const QString &parameter);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void warnAboutCleanedPaths();
    void setupForm();
    void setupLogFile();
    void logStartLines();
    void setupSettings();
    void checkLibraryFolder();
    void migrateLibraryDatabase();
    void setupLibraryPaths();
    void setupTrayIcon();
    void setupShortcuts();
    void setupAudioProcessor();
    void setupCommandServer();
    void setupMidi();
    void setupAudioDevices();
    void registerNetworkCommands();
    // After a start on the configured port: a different bound port is saved
    // and named in a notice.
    void applyPortFallback(quint16 bound, int &configured, const QString &title, const QString &text);
    void runStartupActions();
    void showFront();
    QString choosePath(bool save, const QString &caption, const QString &proposedName,
                       const QString &filter);
    enum ExportResult { ExportOk, ExportCopyFailed, ExportMaskingFailed };
    int writeExport(const QString &target, bool withPasswords);
    bool replaceSettingsFile(const QString &source, const QString &settingsPath);
    void askRelaunch(const QString &text, const std::function<void()> &onLater);
    void shutDownThreads();

    std::unique_ptr<Ui::MainWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    AudioDebugRecorder *m_debugRecorder = nullptr;
    CommandLineArgs m_args;
    QString m_logFilePath;

    QSystemTrayIcon *m_trayIcon = nullptr;
    std::unique_ptr<QMenu> m_trayMenu;
    QuitRequestFilter *m_quitFilter = nullptr;
    PlayerWindow *m_playerWindow = nullptr;
    QThread *m_audioProcessorThread = nullptr;
    AudioProcessor *m_audioProcessor = nullptr;
    CommandRouter *m_commandRouter = nullptr;
    PortMIDIWrapper *m_midiWrapper = nullptr;
    PortAudioWrapper *m_audioWrapper = nullptr;
    std::unique_ptr<NetworkCommandServer> m_commandServer;
    std::unique_ptr<QPushButton> m_connectAllMidiButton;
    std::unique_ptr<QPushButton> m_recordingMidiButton;
    QList<QShortcut *> m_shortcuts;

    QTimer m_recordingInfoTimer;
    QTimer m_fileSplitTimer;
    QTimer m_stationPollTimer;
    QTimer m_schedulerTimer;
    QTimer m_jingleTimer;
    QTimer m_uiScalePromptTimer;
    QTimer m_themePromptTimer;
    QTimer m_languagePromptTimer;

    int m_startupUiScale = 100;
    int m_dismissedUiScale = -1;
    QString m_startupTheme = QStringLiteral("dark");
    QString m_dismissedTheme;
    QString m_startupLanguage = QStringLiteral("system");
    QString m_dismissedLanguage;
    bool m_restartPromptOpen = false;
    bool m_relaunching = false;
    // The relaunch asked the player's question already; the close handler
    // must not ask it again.
    bool m_unsavedShowConfirmed = false;

    bool m_confirmClose = true;
    bool m_closing = false;
    bool m_closed = false;
    bool m_isConnectingOrConnected = false;
    int m_isRecording = 0;
    int m_toolBarMinimumWidth = 0;
    int m_threadStopTimeoutMs = kThreadStopTimeoutMs;

    int m_unattendedDepth = 0;
    QStringList m_actionErrors;

    PathChooser m_pathChooser;
    QString m_relaunchProgram;
};
