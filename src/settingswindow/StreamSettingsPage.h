#pragma once

#include "SettingsPage.h"
#include "settings/SettingsManager.h"

#include <memory>

class QLineEdit;

namespace Ui {
class StreamSettingsPage;
}

// The Stream page: when stations connect and reconnect, the listener count
// and the on-air jingles. GUI thread; owned by the settings window.
class StreamSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    StreamSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~StreamSettingsPage() override;

    void load() override;
    // The "ask before disconnecting all" box from the store.
    void refreshConfirmationCheckBox();

signals:
    void audioSignalDetectionSettingsChangedSignal();
    void streamerWidgetRelatedSettingsChangedSignal();

private slots:
    void on_reconnectDelaySpinBox_valueChanged(double value);
    void on_reconnectModeComboBox_currentIndexChanged(int index);
    void on_listenerUpdateIntervalSpinBox_valueChanged(int value);
    void on_connectAudioPathLineEdit_editingFinished();
    void on_connectAudioBrowseButton_clicked();
    void on_disconnectAudioPathLineEdit_editingFinished();
    void on_disconnectAudioBrowseButton_clicked();

private:
    void updateOnAirAudioControls();
    void chooseOnAirAudioFile(QString SettingsManager::StreamSettings::*path, QLineEdit *edit);

    std::unique_ptr<Ui::StreamSettingsPage> m_ui;
};
