#pragma once

#include "foundation/LastError.h"
#include "library/ImportWorker.h"
#include "player/FileAdder.h"
#include "player/LibraryRow.h"
#include "player/ShowEntry.h"
#include "player/ShowListController.h"
#include "player/ShowPlayback.h"
#include "player/PlayerChainHandover.h"
#include "player/PlayerDeckStates.h"

#include <QColor>
#include <QFileInfoList>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class APFileSourceNode;
class APGainNode;
class APSignalSinkNode;
class AudioLibraryWidget;
class ConsolidateWorker;
class CrossfaderWidget;
class CueDetectionRun;
class CueScanQueue;
class DeckCrossfade;
class DeckSongs;
class DeckWidget;
class FloatSlider;
class ImportWorker;
class LibraryConsolidation;
class LibraryDragDrop;
class LibraryMaintenance;
class LibraryTableController;
class LibraryTrackActions;
class LibraryTrackLoader;
class LoudnessAnalysisRun;
class QDockWidget;
class QIcon;
class QMenu;
class QMimeData;
class QPixmap;
class QDragEnterEvent;
class QDropEvent;
class QProgressDialog;
class QUrl;
class QPoint;
class QPushButton;
class QShortcut;
class QThread;
class PlayerDockLayout;
class PlayerRemoteBackend;
class SettingsManager;
class ShowFiles;
class ShowListWidget;
class SoundboardWidget;
class StationStatusWidget;
class StreamUrlEntries;
class TrackPropertiesEditor;
class WidgetClock;
class WidgetTimer;
namespace Ui {
class PlayerWindow;
}

// The two-deck audio player: a main window of eight docks (decks A and B, the
// crossfader, the library, the Show List, the sound board, the Main Control
// station strip and, when the main window docks it, the mixer), its saved
// layout, the Player settings, the one status line and the wiring between the
// widgets. GUI thread; background work reports back through queued signals.
// Top-level window without parent, deleted by the main window's destructor.
class PlayerWindow : public QMainWindow, public LastError
{
    Q_OBJECT

public:
    using ShowOrder = ShowPlayback::ShowOrder;
    using enum ShowPlayback::ShowOrder;
    using ShowEndAction = ShowPlayback::ShowEndAction;
    using enum ShowPlayback::ShowEndAction;
    using AutoCrossfadeMode = ShowPlayback::AutoCrossfadeMode;
    using enum ShowPlayback::AutoCrossfadeMode;

    // clock: the time of the crossfade; null for the system clock. It must
    // outlive the window.
    explicit PlayerWindow(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~PlayerWindow() override;

    // Player settings and the status line.
    void applyPlayerSettings();
    void storePlayerSettings();
    void storeDockState();
    // timeoutMs 0: until the next message. An invalid colour: the default text colour.
    void showStatusMessage(
        const QString &message, int timeoutMs, const QColor &color, bool announce);
    void updateShowListTitle();

    // The show's unsaved state; false only when the user cancels the question.
    bool confirmUnsavedShow();
    void setShowModified(bool modified);
    bool isShowModified() const;
    bool loadedTracksNeedCueUpdate() const;

    // What the main window drives.
    void dockMixer(QWidget *mixer);
    QWidget *undockMixer();
    void setShowMixerChecked(bool checked);
    bool isShowMixerChecked() const;
    void showMixerDock();
    void updateStationStatus(int enabledStations, int connectedStations, int listeners, int status);
    void setStationButtonsEnabled(bool connectAll, bool disconnectAll);
    void setDisconnectAllEnabled(bool enabled);
    QPushButton *showPlayStopButton() const;
    FloatSlider *crossfaderSlider() const;
    // The crossfader's gain nodes of the decks and the sound board's on-air
    // gain node, handed over when the audio chain is laid out; null detaches.
    void setCrossfaderGainNodes(APGainNode *deckA, APGainNode *deckB);
    void setSoundboardOnAirGainNode(APGainNode *node);

    // Audio chain hand-over: the nodes of the current audio graph; the chain
    // passes nulls before it deletes them and the new ones after a rebuild.
    using DeckNodes = PlayerChainHandover::DeckNodes;
    using SoundboardNodes = PlayerChainHandover::SoundboardNodes;
    // What survives a rebuild of the chain.
    using DeckStates = PlayerDeckStates;
    PlayerChainHandover *chainHandover() const { return m_chainHandover.get(); }
    DeckCrossfade *crossfade() const { return m_crossfade.get(); }
    void attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
        APFileSourceNode *deckBSource, APGainNode *deckBGain, APSignalSinkNode *deckASink,
        APSignalSinkNode *deckBSink, APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
        APGainNode *deckANormalizationGain, APGainNode *deckBNormalizationGain);
    void attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain, APSignalSinkNode *sink,
        APGainNode *onAirGain, APGainNode *normalizationGain);
    void setPreviewNodes(APFileSourceNode *source, APGainNode *gain);
    APFileSourceNode *previewSource() const { return m_chainHandover->previewSource(); }
    APGainNode *previewGain() const { return m_chainHandover->previewGain(); }
    DeckStates captureDeckStates() const;
    void restoreDeckStates(const DeckStates &states);
    int libraryTrackCount() const { return int(m_libraryRows.size()); }
    void setMonitorDeviceAvailable(bool available);

    // Layout.
    void resetLayout();
    void setLayoutLocked(bool locked);
    bool isLayoutReady() const;
    void fitToScreen();
    void applyDefaultDockSizes();
    void updateMinimumSize();
    void ensureMixerDockPlaced();

    // Crossfade and show controls.
    // The common start of a timed crossfade: from the slider's value to target
    // over Player/crossfadeDuration (held to the duration spin box's range).

    // Widgets, for the main window, remote commands and tests.
    DeckWidget *deckA() const { return m_deckA; }
    DeckWidget *deckB() const { return m_deckB; }
    CrossfaderWidget *crossfader() const { return m_crossfader; }
    DeckSongs *deckSongs() const { return m_deckSongs; }
    AudioLibraryWidget *libraryWidget() const { return m_libraryWidget; }
    ShowListWidget *showListWidget() const { return m_showListWidget; }
    SoundboardWidget *soundboard() const { return m_soundboard; }
    StationStatusWidget *stationStatusWidget() const { return m_stationStatus; }
    QDockWidget *mixerDock() const { return m_mixerDock; }
    QList<QDockWidget *> docks() const;
    const QList<LibraryRow> &libraryRows() const { return m_libraryRows; }
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }
    int libraryRevision() const { return m_libraryRevision; }

signals:
    void trackChanged(const QString &title, const QString &artist);
    void deckTrackStartedOnAir(const QString &title, const QString &artist);
    void deckCueChanged(int deckIndex, bool on);
    void soundboardCueChanged(bool on);
    void previewCueChanged(bool on);
    void openPlayerSettingsRequested();
    void connectAllRequested();
    void disconnectAllRequested();
    void showMainWindowRequested();
    void showMixerRequested();
    void mixerDockToggled(bool checked);
    void bulkLoudnessStarted(int total);
    void bulkLoudnessProgress(int done, int total, int measuredTotal, int libraryTotal);
    void bulkLoudnessFinished(int measuredTotal, int libraryTotal);
    void loadedTracksCueStateChanged(bool needed);

public slots:
    void onLibraryPathChangedSlot();
    void onNormalizationSettingsChanged();
    void onSilenceSkipSettingsChanged();
    void startBulkLoudnessAnalysis();
    void stopBulkLoudnessAnalysis();
    void stopShowPlayback();
    void updateLoadedTracksCues();
    void resetAllStartEndCuesToAutomatic();
    QImage currentOnAirCover() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TestPlayerWindow;

    void createDocks();
    QDockWidget *addDock(const QString &objectName, const QString &title,
        const QString &accessibleName, QWidget *widget);
    void setupViewActions();
    void connectDeck(DeckWidget *deck);
    void connectSoundboard();
    void connectLibrary();
    void connectShowList();
    void setupLibrarySorting();

    // Decks and crossfader gains.

    // Library list (the least the frame needs: load, show, filter, sort).


    bool saveSettingsFile();

    Ui::PlayerWindow *m_ui = nullptr;
    SettingsManager *m_settings = nullptr;
    WidgetClock *m_clock = nullptr;

    DeckWidget *m_deckA = nullptr;
    DeckWidget *m_deckB = nullptr;
    CrossfaderWidget *m_crossfader = nullptr;
    AudioLibraryWidget *m_libraryWidget = nullptr;
    ShowListWidget *m_showListWidget = nullptr;
    SoundboardWidget *m_soundboard = nullptr;
    StationStatusWidget *m_stationStatus = nullptr;
    QDockWidget *m_deckADock = nullptr;
    QDockWidget *m_deckBDock = nullptr;
    QDockWidget *m_crossfaderDock = nullptr;
    QDockWidget *m_libraryDock = nullptr;
    QDockWidget *m_showListDock = nullptr;
    QDockWidget *m_soundboardDock = nullptr;
    QDockWidget *m_stationStatusDock = nullptr;
    QDockWidget *m_mixerDock = nullptr;
    PlayerDockLayout *m_dockLayout = nullptr;
    QShortcut *m_closeShortcut = nullptr;
    WidgetTimer *m_crossfadeTimer = nullptr;
    CueScanQueue *m_cueScanner = nullptr;
    DeckSongs *m_deckSongs = nullptr;

    QThread *m_importThread = nullptr;
    ImportWorker *m_importWorker = nullptr;
    QThread *m_consolidateThread = nullptr;
    ConsolidateWorker *m_consolidateWorker = nullptr;

    QPointer<APGainNode> m_soundboardOnAirGain;

    bool m_firstShowDone = false;

    // The show on the decks.
    std::unique_ptr<ShowPlayback> m_show;

    // Deck songs.
    int m_deckALoadedUid = 0;
    int m_deckBLoadedUid = 0;
    bool m_soundboardCueScanning = false;

    // Library list.
    QList<LibraryRow> m_libraryRows;
    int m_nextRowId = 1;
    int m_libraryRevision = 0;
    int m_lastLoadedLibraryRow = -1;
    int m_sortColumn = -1;
    int m_sortOrder = 0;

    std::unique_ptr<PlayerChainHandover> m_chainHandover;

    bool m_padsRestored = true;
    QString m_appliedDbFolder;
    bool m_staleLayoutWarned = false;

    // ---- show list, show playback, timed crossfades and show files ----
    friend class TestPlayerWindowShow;

public:
    // The show files, the autosave and the show's name, path and unsaved state.
    ShowFiles *showFiles() const { return m_showFiles.get(); }

    // The Show List.
    ShowListController *showList() const { return m_showList.get(); }
    const QList<ShowEntry> &showEntries() const { return m_showList->entries(); }
    int showListRevision() const { return m_showList->revision(); }
    QString currentShowName() const;

    // Show playback.
    ShowPlayback *showPlayback() const { return m_show.get(); }
    bool isShowPlaying() const { return m_show->isShowPlaying(); }

    // Timed crossfades.

    // Show files.

public slots:
    // path empty: the current Show List.
    void startShowPlayback(const QString &path = QString());

private:
    void createShowParts();
    int loadedUidOf(const DeckWidget *deck) const;

    std::unique_ptr<ShowFiles> m_showFiles;
    std::unique_ptr<DeckCrossfade> m_crossfade;
    std::unique_ptr<ShowListController> m_showList;

    // ---- track properties ----
public:
    TrackPropertiesEditor *trackProperties() const { return m_trackProperties; }

private:
    TrackPropertiesEditor *m_trackProperties = nullptr;

    // ---- library table, loading and audio hook-up ----
public:
    // Library table.
    LibraryTableController *libraryTable() const { return m_libraryTable; }
    LibraryTrackLoader *trackLoader() const { return m_trackLoader; }
    double libraryTotalDuration();
    int lastLoadedLibraryRow() const { return m_lastLoadedLibraryRow; }

    // Loading onto decks and pads.

    // Crossfade law and pre-listen.
    void clearAllCues();
    bool isAnyCueActive() const;
    int activeCueCount() const;
    bool isDeckCueActive(int deckIndex) const;
    void setDeckCue(int deckIndex, bool on);
    bool isSoundboardCueActive() const;
    void setSoundboardCue(bool on);
    void setPreviewCueActive(bool on);

private:
    friend class TestPlayerLibrary;
    friend class TestPlayerAudioHookup;

    void connectLibraryTableAndLoading();

    LibraryTableController *m_libraryTable = nullptr;
    LibraryTrackLoader *m_trackLoader = nullptr;


    // ---- remote operations ----
public:
    QJsonObject libraryPageJson(
        int offset, int count, const QString &search, int sortKey, bool descending);
    int soundboardRevision() const;
    int deckAShowRow() const { return m_showList->deckAShowRow(); }
    int deckBShowRow() const { return m_showList->deckBShowRow(); }
    int loadedUidForDeck(const DeckWidget *deck) const;
    bool canRemoteLoadDeck(const DeckWidget *deck) const;
    double crossfadeDuration() const;
    double crossfadeDurationMinimum() const;
    double crossfadeDurationMaximum() const;
    PlayerRemoteBackend *remoteBackend() const { return m_remote.get(); }

private:
    friend class TestPlayerRemote;

    std::unique_ptr<PlayerRemoteBackend> m_remote;

private:
    friend class TestPlayerLibraryX11;

    // ---- library track actions ----
public:
    LibraryTrackActions *trackActions() const { return m_trackActions; }
    void buildLibraryMenu();
    QMenu *libraryMenu() const { return m_libraryMenu; }

private:
    friend class TestPlayerTrackActions;

    LibraryTrackActions *m_trackActions = nullptr;
    QMenu *m_libraryMenu = nullptr;

    // ---- loudness analysis and normalisation ----
public:
    LoudnessAnalysisRun *loudnessAnalysis() const { return m_loudnessAnalysis; }
    bool isBulkLoudnessRunning() const;
    int bulkLoudnessDone() const;
    int bulkLoudnessTotal() const;

private:
    friend class TestPlayerLoudness;

    LoudnessAnalysisRun *m_loudnessAnalysis = nullptr;

    // ---- start and end cue detection ----
public:
    CueDetectionRun *cueDetection() const { return m_cueDetection; }
    CueScanQueue *cueScanner() const { return m_cueScanner; }
    bool isPadCueScanningActive() const { return m_soundboardCueScanning; }

private:
    friend class TestPlayerCues;

    CueDetectionRun *m_cueDetection = nullptr;

    // ---- adding files, M3U play-lists and drag and drop ----
public:
    FileAdder *fileAdder() const { return m_fileAdder; }
    LibraryDragDrop *dragDrop() const { return m_dragDrop; }
    void setPathChooser(FileAdder::PathChooser chooser);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class TestPlayerImport;
    friend class TestPlayerDragDrop;


    FileAdder *m_fileAdder = nullptr;
    LibraryDragDrop *m_dragDrop = nullptr;
    // A start-up notice for the status line, kept until the window is first seen.
    QString m_noticeForOpening;

    // ---- stream URL entries, copying into the library, library maintenance ----
public:
    StreamUrlEntries *streamUrls() const { return m_streamUrls; }
    LibraryConsolidation *consolidation() const { return m_consolidation; }
    LibraryMaintenance *libraryMaintenance() const { return m_libraryMaintenance; }
    bool isConsolidating() const { return m_consolidateWorker != nullptr; }

public slots:

private:
    friend class TestPlayerStreams;
    friend class TestPlayerMaintenance;

    void createLibraryParts();

    StreamUrlEntries *m_streamUrls = nullptr;
    LibraryConsolidation *m_consolidation = nullptr;
    LibraryMaintenance *m_libraryMaintenance = nullptr;

    // ---- remote status reads ----
public:
    int showOrderIndex() const { return m_show->showOrderIndex(); }
    int showEndActionIndex() const { return m_show->showEndActionIndex(); }
    int autoCrossfadeModeIndex() const { return m_show->autoCrossfadeModeIndex(); }
};
