#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

class QAction;
class APFileSourceNode;
class APGainNode;
class APSignalSinkNode;

// The two-deck audio player window in its least form: the requests and
// answers the main window relies on, a show that can hold unsaved changes,
// and the dock that can take the mixer. GUI thread; top-level window without
// parent, deleted by the main window's destructor.
class PlayerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PlayerWindow(QWidget *parent = nullptr);
    ~PlayerWindow() override;

    // False only when the user cancels the "Unsaved Show Changes" question.
    bool confirmUnsavedShow();
    void setShowModified(bool modified) { m_showModified = modified; }
    bool isShowModified() const { return m_showModified; }

    QImage currentOnAirCover() const { return {}; }
    bool loadedTracksNeedCueUpdate() const { return false; }
    void storePlayerSettings();
    void setShowMixerChecked(bool checked);
    bool isShowMixerChecked() const;
    void dockMixer(QWidget *mixer);
    QWidget *undockMixer();
    void showMixerDock();

    // ---- audio chain hand-over -----------------------------------------------------------
    // The nodes of the current audio graph; the chain passes nulls before it
    // deletes them and the new ones after a rebuild.
    struct DeckNodes
    {
        APFileSourceNode *deckASource = nullptr;
        APGainNode *deckAGain = nullptr;
        APFileSourceNode *deckBSource = nullptr;
        APGainNode *deckBGain = nullptr;
        APSignalSinkNode *deckASink = nullptr;
        APSignalSinkNode *deckBSink = nullptr;
        APGainNode *deckACrossfadeGain = nullptr;
        APGainNode *deckBCrossfadeGain = nullptr;
        APGainNode *deckANormalizationGain = nullptr;
        APGainNode *deckBNormalizationGain = nullptr;
    };
    struct SoundboardNodes
    {
        APFileSourceNode *source = nullptr;
        APGainNode *gain = nullptr;
        APSignalSinkNode *sink = nullptr;
        APGainNode *onAirGain = nullptr;
        APGainNode *normalizationGain = nullptr;
    };
    // What survives a rebuild of the chain: which deck played and the player index.
    struct DeckStates
    {
        bool deckAPlaying = false;
        bool deckBPlaying = false;
        int playerIndex = 0;
    };
    void attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
                         APFileSourceNode *deckBSource, APGainNode *deckBGain,
                         APSignalSinkNode *deckASink, APSignalSinkNode *deckBSink,
                         APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
                         APGainNode *deckANormalizationGain, APGainNode *deckBNormalizationGain);
    void attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain, APSignalSinkNode *sink,
                               APGainNode *onAirGain, APGainNode *normalizationGain);
    void setPreviewNodes(APFileSourceNode *source, APGainNode *gain);
    const DeckNodes &deckNodes() const { return m_deckNodes; }
    const SoundboardNodes &soundboardNodes() const { return m_soundboardNodes; }
    APFileSourceNode *previewSource() const { return m_previewSource; }
    APGainNode *previewGain() const { return m_previewGain; }
    DeckStates captureDeckStates() const;
    void restoreDeckStates(const DeckStates &states);
    int deckStatesRestored() const { return m_deckStatesRestored; }
    void applyPlayerSettings();
    int libraryTrackCount() const { return m_libraryTrackCount; }
    void setMonitorDeviceAvailable(bool available);
    bool isMonitorDeviceAvailable() const { return m_monitorDeviceAvailable; }

signals:
    void openPlayerSettingsRequested();
    void connectAllRequested();
    void disconnectAllRequested();
    void showMainWindowRequested();
    void showMixerRequested();
    void mixerDockToggled(bool checked);
    void deckTrackStartedOnAir(const QString &title, const QString &artist);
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
    void updateLoadedTracksCues();
    void resetAllStartEndCuesToAutomatic();

private:
    QAction *m_showMixerAction = nullptr;
    QPointer<QWidget> m_dockedMixer;
    bool m_showModified = false;

    DeckNodes m_deckNodes;
    SoundboardNodes m_soundboardNodes;
    APFileSourceNode *m_previewSource = nullptr;
    APGainNode *m_previewGain = nullptr;
    DeckStates m_lastDeckStates;
    int m_deckStatesRestored = 0;
    int m_libraryTrackCount = 0;
    bool m_monitorDeviceAvailable = false;
};
