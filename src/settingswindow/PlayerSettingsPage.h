#pragma once

#include "SettingsPage.h"

#include <memory>

namespace Ui {
class PlayerSettingsPage;
}

// The Audio Player page: the library and shows folders, how added files are
// kept, loudness normalization and its bulk analysis, silence skipping and
// the legacy metadata encoding. GUI thread; owned by the settings window.
class PlayerSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    PlayerSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~PlayerSettingsPage() override;

    void load() override;
    void setLoudnessAnalysisRunning(bool running);
    void setLoudnessAnalysisProgress(int done, int total, int measuredTotal, int libraryTotal);
    void refreshLoudnessStats();
    void setLoadedTracksNeedCueUpdate(bool needed);
    void refreshLibraryStats();
    // Returns whether it switched; an empty path means the default folder.
    bool switchLibraryFolder(const QString &path);

signals:
    void libraryPathChangedSignal();
    void cleanupLibraryRequestedSignal();
    void analyzeAllLoudnessRequested();
    void cancelAnalyzeAllLoudnessRequested();
    void updateLoadedTracksCuesRequested();
    void resetAllStartEndCuesRequested();

private slots:
    void on_libraryChooseButton_clicked();
    void on_libraryOpenFolderButton_clicked();
    void on_libraryResetDefaultButton_clicked();
    void on_libraryCleanUpButton_clicked();
    void on_showsFolderChooseButton_clicked();
    void on_showsFolderOpenButton_clicked();
    void on_showsFolderResetButton_clicked();

private:
    void updateImportHint();
    void updateShowsFolderField();
    void normalizationStateChanged(Qt::CheckState state);
    void openFolder(const QString &displayPath);
    // The library is open, or its database exists and opens now.
    static bool libraryAvailable();

    std::unique_ptr<Ui::PlayerSettingsPage> m_ui;
    bool m_loudnessAnalysisRunning = false;
};
