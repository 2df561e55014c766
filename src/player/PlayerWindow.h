#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

class QAction;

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
};
