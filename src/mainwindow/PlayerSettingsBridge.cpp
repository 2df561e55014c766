/*
 * Joins the settings window and the player window by signals and slots, so that neither needs a
 * pointer to the other. Requests that need no extra data run straight from one window to the
 * other. Where the receiver needs figures from the library or an answer read from the player, the
 * signal passes through a slot here, which gathers the values and pushes them into the settings
 * window.
 */
#include "mainwindow/PlayerSettingsBridge.h"

#include "library/LibraryManager.h"
#include "player/PlayerWindow.h"
#include "settingswindow/SettingsWindow.h"

// Both windows must exist here, since connect needs a live sender and receiver. Qt drops a
// connection when either end is destroyed, so nothing is disconnected by hand.
PlayerSettingsBridge::PlayerSettingsBridge(
    PlayerWindow *player, SettingsWindow *settings, QObject *parent)
    : QObject(parent)
    , m_playerWindow(player)
    , m_settingsWindow(settings)
{
    connect(settings, &SettingsWindow::libraryPathChangedSignal, player,
        &PlayerWindow::onLibraryPathChangedSlot);
    // A cleanup request runs the same player slot as a changed library path; the player gets no
    // sign of which of the two it was.
    connect(settings, &SettingsWindow::cleanupLibraryRequestedSignal, player,
        &PlayerWindow::onLibraryPathChangedSlot);
    // One settingsChanged reaches two player slots, this one and the silence skip one below,
    // whichever setting was changed.
    connect(settings, &SettingsWindow::settingsChanged, player,
        &PlayerWindow::onNormalizationSettingsChanged);
    connect(settings, &SettingsWindow::settingsChanged, player,
        &PlayerWindow::onSilenceSkipSettingsChanged);
    connect(settings, &SettingsWindow::analyzeAllLoudnessRequested, player,
        &PlayerWindow::startBulkLoudnessAnalysis);
    connect(settings, &SettingsWindow::cancelAnalyzeAllLoudnessRequested, player,
        &PlayerWindow::stopBulkLoudnessAnalysis);
    connect(player, &PlayerWindow::bulkLoudnessProgress, settings,
        &SettingsWindow::setLoudnessAnalysisProgress);
    connect(settings, &SettingsWindow::updateLoadedTracksCuesRequested, player,
        &PlayerWindow::updateLoadedTracksCues);
    connect(settings, &SettingsWindow::resetAllStartEndCuesRequested, player,
        &PlayerWindow::resetAllStartEndCuesToAutomatic);
    connect(player, &PlayerWindow::loadedTracksCueStateChanged, settings,
        &SettingsWindow::setLoadedTracksNeedCueUpdate);
    connect(settings, &SettingsWindow::loudnessAnalysisStateRequested, this,
        &PlayerSettingsBridge::onLoudnessAnalysisStateRequested);
    connect(player, &PlayerWindow::bulkLoudnessStarted, this,
        &PlayerSettingsBridge::onBulkLoudnessStarted);
    connect(player, &PlayerWindow::bulkLoudnessFinished, this,
        &PlayerSettingsBridge::onBulkLoudnessFinished);
    connect(settings, &SettingsWindow::cueDetectionStateRequested, this,
        &PlayerSettingsBridge::onCueDetectionStateRequested);
}

void PlayerSettingsBridge::onBulkLoudnessStarted(int total)
{
    LibraryManager *library = LibraryManager::instance();
    const bool open = library->isOpen();
    // A closed library counts as 0 measured of 0 tracks, so its counts are not asked for. The done
    // count starts at 0 of the total given by the signal.
    m_settingsWindow->setLoudnessAnalysisProgress(
        0, total, open ? library->measuredTrackCount() : 0, open ? library->trackCount() : 0);
    m_settingsWindow->setLoudnessAnalysisRunning(true);
}

void PlayerSettingsBridge::onBulkLoudnessFinished(int measuredTotal, int libraryTotal)
{
    // The library total stands in for both done and total, so the progress ends full even if some
    // tracks could not be measured: with 118 measured of 120 the call is (120, 120, 118, 120).
    m_settingsWindow->setLoudnessAnalysisProgress(
        libraryTotal, libraryTotal, measuredTotal, libraryTotal);
    m_settingsWindow->setLoudnessAnalysisRunning(false);
}

void PlayerSettingsBridge::onCueDetectionStateRequested()
{
    m_settingsWindow->setLoadedTracksNeedCueUpdate(m_playerWindow->loadedTracksNeedCueUpdate());
}

void PlayerSettingsBridge::onLoudnessAnalysisStateRequested()
{
    const bool running = m_playerWindow->isBulkLoudnessRunning();
    // Progress is sent only during a run. When idle, the figures already shown stay and just the
    // running state below is refreshed.
    if (running) {
        LibraryManager *library = LibraryManager::instance();
        const bool open = library->isOpen();
        m_settingsWindow->setLoudnessAnalysisProgress(m_playerWindow->bulkLoudnessDone(),
            m_playerWindow->bulkLoudnessTotal(), open ? library->measuredTrackCount() : 0,
            open ? library->trackCount() : 0);
    }
    m_settingsWindow->setLoudnessAnalysisRunning(running);
}
