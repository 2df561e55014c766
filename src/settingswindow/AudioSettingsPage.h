#pragma once

#include "SettingsPage.h"
#include "settings/SettingsManager.h"

#include <functional>
#include <memory>

class AudioDebugRecorder;
class PortAudioWrapper;
class QCheckBox;
class QComboBox;

namespace Ui {
class AudioSettingsPage;
}

// The Audio page: the devices and their channels, rate and buffer, channel
// modes, ducking, signal and silence detection and the debug taps. A device
// change is asked of the main window, which rebuilds the chain. GUI thread;
// owned by the settings window.
class AudioSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    AudioSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~AudioSettingsPage() override;

    void load() override;
    void setPortAudioWrapper(PortAudioWrapper *wrapper) { m_portAudioWrapper = wrapper; }
    // While on air or recording the devices, rate and buffer stay as they are.
    void setAudioDeviceWidgetsEnabled(bool enabled);
    // The three device lists and the channel lists of the chosen devices,
    // from the stored names.
    void populateAudioDeviceList();
    // A DirectSound device cannot run below 50 ms: raises the candidate's
    // buffer to 50 ms and says so.
    static bool enforceDirectSoundBufferMinimum(SettingsManager::AudioSettings &audioSettings);
    // Support asks for the raw taps now and then; nothing hides them again.
    void showDeveloperSection();

signals:
    void audioDeviceSettingsChangedSignal(
        SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback);
    void audioDuckingSettingsChangedSignal();
    void audioSignalDetectionSettingsChangedSignal();
    void audioInput1ChannelChangedSignal();
    void audioInput2ChannelChangedSignal();
    void audioMonitorChannelChangedSignal();

private slots:
    void on_audioSearchDevicesButton_clicked();
    void on_sampleRateComboBox_currentIndexChanged(int index);
    void on_bufferSizeComboBox_currentIndexChanged(int index);
    void on_input1ComboBox_currentIndexChanged(int index);
    void on_input2ComboBox_currentIndexChanged(int index);
    void on_monitorComboBox_currentIndexChanged(int index);
    void on_input1LeftChannelComboBox_currentIndexChanged(int index);
    void on_input1RightChannelComboBox_currentIndexChanged(int index);
    void on_input2LeftChannelComboBox_currentIndexChanged(int index);
    void on_input2RightChannelComboBox_currentIndexChanged(int index);
    void on_monitorLeftChannelComboBox_currentIndexChanged(int index);
    void on_monitorRightChannelComboBox_currentIndexChanged(int index);
    void on_streamChannelModeComboBox_currentIndexChanged(int index);
    void on_recordChannelModeComboBox_currentIndexChanged(int index);
    void on_duckingGroupBox_clicked(bool checked);
    void on_duckingDestinationComboBox_currentIndexChanged(int index);
    void on_duckingThresholdSpinBox_valueChanged(int value);
    void on_duckingAmountSpinBox_valueChanged(int value);
    void on_duckingEnvelopeAttackSpinBox_valueChanged(int value);
    void on_duckingEnvelopeReleaseSpinBox_valueChanged(int value);
    void on_signalThresholdSpinBox_valueChanged(int value);
    void on_silenceThresholdSpinBox_valueChanged(int value);
    void on_signalDetectionDurationSpinBox_valueChanged(double value);
    void on_silenceDetectionDurationSpinBox_valueChanged(double value);
    void on_openDebugFilesLocationButton_clicked();

private:
    // Connected by hand: this toolkit has no checkStateChanged signal yet.
    void on_input1SumToMonoCheckBox_checkStateChanged(Qt::CheckState state);
    void on_input2SumToMonoCheckBox_checkStateChanged(Qt::CheckState state);
    void on_enableASIOCheckBox_checkStateChanged(Qt::CheckState state);
    void on_ditheringCheckBox_checkStateChanged(Qt::CheckState state);
    void on_enableAudioDebugCheckBox_checkStateChanged(Qt::CheckState state);
    // Asks the main window to rebuild the chain from the candidate; true when
    // it runs. On false the caller warns and reverts, then the stored record
    // is asked for again.
    enum class ApplyResult { Applied, Failed, Unanswered };
    ApplyResult requestAudioApply(const SettingsManager::AudioSettings &candidate);
    void rebuildFromStore();
    // A stream or recording channel mode goes to the store and the chain; a
    // refused one is put back with the warning.
    void applyChannelMode(
        int &mode, int index, QComboBox *box, const QString &title, const QString &text);
    void handleAudioDeviceChanged(bool isInput, QComboBox *combo);
    // Device lists as wide as their names; the window follows.
    void fitDeviceCombos();
    void fillChannelCombos(
        QComboBox *left, QComboBox *right, int channels, int leftIndex, int rightIndex);
    void runDeviceSearch();
    // Roles on a device that stopped answering fall back to "None", with one
    // notice naming the devices.
    void releaseRolesOfLostDevices();
    void showLostDevicesNotice(const QStringList &names);
    void showDirectSoundBufferRestriction();
    void updateSumToMonoEnabled(const QString &deviceName, QCheckBox *box);
    void refreshSumToMonoEnabled();
    void selectRateItem();
    void selectBufferItem();

    std::unique_ptr<Ui::AudioSettingsPage> m_ui;
    PortAudioWrapper *m_portAudioWrapper = nullptr;
    AudioDebugRecorder *m_debugRecorder = nullptr;
    bool m_lostRolesReleasePending = false;
    bool m_audioDevicesLocked = false;
};
