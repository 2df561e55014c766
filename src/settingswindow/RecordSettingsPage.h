#pragma once

#include "SettingsPage.h"

#include <memory>

namespace Ui {
class RecordSettingsPage;
}

// The Record page: encoder, folder and file name of the recording, its
// splits, when it starts and stops, and the clean-up of old recordings.
// GUI thread; owned by the settings window.
class RecordSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    RecordSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~RecordSettingsPage() override;

    void load() override;
    QList<CloseProblem> closeProblems() const override;
    // What a running recording uses cannot change; a split can only be asked
    // for while one runs.
    void setRecordWidgetsEnabled(bool enabled);
    // The "ask before stopping recording" box from the store.
    void refreshConfirmationCheckBox();
    void updateRecordEncoderList();

signals:
    void audioSignalDetectionSettingsChangedSignal();
    void recordingFileSplitNowSignal();
    void editEncoderButtonClicked(int encoderIndex);
    void runRecordingsCleanUpSignal();

private slots:
    void on_recordFolderLineEdit_editingFinished();
    void on_recordFolderButton_clicked();
    void on_fileSplitIntervalSpinBox_valueChanged(int value);
    void on_deleteRecordingsOlderThanDaysSpinBox_valueChanged(int value);
    void on_editEncoderButton_clicked();
    void on_fileSplitNowButton_clicked();
    void on_runRecordingsCleanUpButton_clicked();
    void on_recordEncoderComboBox_currentIndexChanged(int index);
    void on_recordFileNameLineEdit_editingFinished();

private:
    void recordAsM4AStateChanged(Qt::CheckState state);
    void setRecordFolder(const QString &folder);
    void updateRecordFilePreview();

    std::unique_ptr<Ui::RecordSettingsPage> m_ui;
};
