#pragma once

#include "foundation/LastError.h"
#include "platform/WindowEntry.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsPageTools.h"
#include "settingswindow/WebRemoteView.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class AudioSettingsPage;
class LinkSettingsPage;
class MIDICommandHandler;
class MidiSettingsPage;
class MiscSettingsPage;
class NetworkControlSettingsPage;
class NotificationSettingsPage;
class PlayerSettingsPage;
class PortAudioWrapper;
class PortMIDIWrapper;
class QPushButton;
class QrCodeWidget;
class RecordSettingsPage;
class SecuritySettingsPage;
class SongProtocolSettingsPage;
class SongUpdateSettingsPage;
class StreamSettingsPage;
class UpdateManager;
class WebManager;
class WebRemoteSettingsPage;

namespace Ui {
class SettingsWindow;
}

// The program's one settings dialog: a list of pages beside a stack of them,
// one class per page. Every change goes straight into the records of
// SettingsManager and is announced by one of the signals below, which the
// pages' own signals are forwarded to; the file is written when the dialog
// closes, once no page has an objection. Owns the HTTP client and the update
// checker the pages use. GUI thread; made once by the main window as its
// child and only shown and hidden after that.
class SettingsWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    // What the relay client's state looks like on the ORVIX Remote page.
    using WebRemoteView = ::WebRemoteView;

    // The rows of the page list.
    enum Page : int {
        AudioPage = 0,
        StreamPage = 1,
        RecordPage = 2,
        SongUpdatePage = 3,
        SongProtocolPage = 4,
        AudioPlayerPage = 5,
        NetworkControlPage = 6,
        WebRemotePage = 7,
        MidiControlPage = 8,
        LinkPage = 9,
        NotificationsPage = 10,
        SecurityPage = 11,
        MiscPage = 12,
    };

    explicit SettingsWindow(QWidget *parent);
    ~SettingsWindow() override;

    void setPortAudioWrapper(PortAudioWrapper *wrapper);
    void setPortMIDIWrapper(PortMIDIWrapper *wrapper);
    void setMIDICommandHandler(MIDICommandHandler *handler);
    bool isMidiLearning() const;
    PortAudioWrapper *portAudioWrapper() const { return m_portAudioWrapper; }
    PortMIDIWrapper *portMIDIWrapper() const { return m_portMidiWrapper; }
    MIDICommandHandler *midiCommandHandler() const { return m_midiCommandHandler; }

    // Fills every page from the records; runs once, before the signals are
    // connected.
    void setSettingsWidgets();
    void setCurrentPage(int row);
    int currentPage() const;

    void lockAudioDeviceSettings();
    void unlockAudioDeviceSettings();
    void lockRecordSettings();
    void unlockRecordSettings();
    void refreshConfirmationCheckBoxes();
    void updateRecordEncoderList();
    // CA file and folder, TLS allowances, trusted certificates and user agent
    // of the main window's client, into the window's own.
    void copySslSettings(WebManager *source);

    // The window's own HTTP client and update checker.
    WebManager *webManager() const { return m_webManager.get(); }
    UpdateManager *updateManager() const { return m_updateManager.get(); }
    // Tests put a checker of their own (or none) in place of the window's.
    void setUpdateManager(std::unique_ptr<UpdateManager> manager);
    const WebRemoteView &webRemoteView() const;
    QrCodeWidget *qrCodeWidget() const;
    // Tests answer in place of the dialogs and put a recorder in place of the
    // file browser.
    using PathChooser = SettingsPageTools::PathChooser;
    void setPathChooser(PathChooser chooser) { m_tools.pathChooser = std::move(chooser); }
    using FileChooser = SettingsPageTools::FileChooser;
    void setFileChooser(FileChooser chooser) { m_tools.fileChooser = std::move(chooser); }
    using FolderChooser = SettingsPageTools::FolderChooser;
    void setFolderChooser(FolderChooser chooser) { m_tools.folderChooser = std::move(chooser); }
    using UrlOpener = SettingsPageTools::UrlOpener;
    void setUrlOpener(UrlOpener opener) { m_tools.urlOpener = std::move(opener); }

    // Audio page: the three device lists and the channel lists of the chosen
    // devices, from the stored names.
    void populateAudioDeviceList();
    static bool enforceDirectSoundBufferMinimum(SettingsManager::AudioSettings &audioSettings);

    // Password status, remove button and the protect boxes from the store.
    void refreshPasswordStatus();
    // Sends one test request to the URL (placeholders filled) through the
    // window's own client; false when none was sent.
    bool testURL(QString &url, QPushButton *button);
    bool isTestUrlInProgress() const;

    // Lists the windows for the window-title source; tests put a fixed list here.
    using WindowLister = std::function<QList<WindowEntry>()>;
    void setWindowLister(WindowLister lister);

signals:
    void settingsChanged();
    void audioDeviceSettingsChangedSignal(
        SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback);
    void audioDuckingSettingsChangedSignal();
    void vuMeterSettingsChangedSignal();
    void audioSignalDetectionSettingsChangedSignal();
    void audioInput1ChannelChangedSignal();
    void audioInput2ChannelChangedSignal();
    void audioMonitorChannelChangedSignal();
    void recordingFileSplitNowSignal();
    void songFileSettingsChangedSignal();
    void songWindowTitleSettingsChangedSignal();
    void songAppSettingsChangedSignal();
    void songOrvixPlayerSettingsChangedSignal();
    void songURLSettingsChangedSignal();
    void songNetworkSettingsChangedSignal();
    void songProtocolSettingsChangedSignal();
    void remoteAccessSettingsChangedSignal();
    void webRemotePairRequestedSignal(QString pairingCode);
    void webRemoteUnpairRequestedSignal();
    void webRemoteOpenPageRequestedSignal();
    void webRemoteQrLoginRequestedSignal();
    void webRemoteQrLoginAnsweredSignal(bool allow);
    void webRemoteQrLoginCancelRequestedSignal();
    void orvixLinkSettingsChangedSignal();
    void securitySettingsChangedSignal();
    void streamerWidgetRelatedSettingsChangedSignal();
    void stayOnTopSettingsChangedSignal();
    void editEncoderButtonClicked(int encoderIndex);
    void logLevelSettingsChangedSignal();
    void customWindowTitleSettingsChangedSignal();
    void uiScaleSettingsChangedSignal();
    void themeSettingsChangedSignal();
    void languageSettingsChangedSignal();
    void meterFillStyleSettingsChangedSignal();
    void runRecordingsCleanUpSignal();
    void libraryPathChangedSignal();
    void cleanupLibraryRequestedSignal();
    void analyzeAllLoudnessRequested();
    void cancelAnalyzeAllLoudnessRequested();
    void loudnessAnalysisStateRequested();
    void updateLoadedTracksCuesRequested();
    void resetAllStartEndCuesRequested();
    void cueDetectionStateRequested();

public slots:
    void setWebRemoteViewSlot(SettingsWindow::WebRemoteView view);
    void refreshRemoteAccessPortSlot();
    void refreshOrvixLinkPortSlot();
    void setLoudnessAnalysisRunning(bool running);
    void setLoudnessAnalysisProgress(int done, int total, int measuredTotal, int libraryTotal);
    void setLoadedTracksNeedCueUpdate(bool needed);
    void refreshLibraryStats();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pageRowChanged(int row);
    // Makes the field with the cursor report its value; returns that field,
    // or null when none of the window had the focus.
    QWidget *commitFocusedEditor();

    // Makes the page of that row, puts it into the stack and forwards its
    // settingsChanged.
    template <typename PageClass> PageClass *addPage(int row);
    NetworkControlSettingsPage *m_networkControlPage = nullptr;
    LinkSettingsPage *m_linkPage = nullptr;
    SecuritySettingsPage *m_securityPage = nullptr;
    MiscSettingsPage *m_miscPage = nullptr;
    StreamSettingsPage *m_streamPage = nullptr;
    RecordSettingsPage *m_recordPage = nullptr;
    NotificationSettingsPage *m_notificationPage = nullptr;
    WebRemoteSettingsPage *m_webRemotePage = nullptr;
    MidiSettingsPage *m_midiPage = nullptr;
    PlayerSettingsPage *m_playerPage = nullptr;
    AudioSettingsPage *m_audioPage = nullptr;
    SongUpdateSettingsPage *m_songUpdatePage = nullptr;
    SongProtocolSettingsPage *m_songProtocolPage = nullptr;

    PortAudioWrapper *m_portAudioWrapper = nullptr;
    PortMIDIWrapper *m_portMidiWrapper = nullptr;
    MIDICommandHandler *m_midiCommandHandler = nullptr;
    std::unique_ptr<Ui::SettingsWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    std::unique_ptr<WebManager> m_webManager;
    std::unique_ptr<UpdateManager> m_updateManager;
    bool m_widgetsLoaded = false;
    SettingsPageTools m_tools;
};
