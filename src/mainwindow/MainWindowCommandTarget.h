#pragma once

#include "remote/CommandTarget.h"

#include <memory>

class MainWindow;
class MixerWindow;
class PlayerWindowCommandTarget;

// The remote side's way into the windows: carries out what the commands, the
// status documents and the MIDI set-up ask by calling the main window, the
// mixer's controls, the meter points and the mixer; the player's part through the player adapter
// it owns. Holds no state
// of its own. GUI thread; owned by the main window.
class MainWindowCommandTarget : public CommandTarget
{
public:
    explicit MainWindowCommandTarget(MainWindow *window);
    ~MainWindowCommandTarget() override;

    WindowPrompts &prompts() const override;
    void quitWithoutAsking() override;
    const QList<Station *> &stations() const override;
    void connectAllStations() override;
    void disconnectAllStations() override;
    bool isRecording() const override;
    void startRecording() override;
    void stopRecording() override;
    void splitRecording() override;
    RecordingSink *recordingSink() const override;
    double lostAudioSeconds() const override;
    bool isLosingAudio() const override;
    double recordingLostSeconds() const override;
    QString currentSong() const override;
    int linkRefusedLogins() const override;
    void setSongTitle(const QString &song) override;
    bool isSchedulerWindowOpen() const override;
    void reloadSchedules() override;
    QJsonObject schedulersJson() const override;
    void cancelPendingShowStart(const QString &reason) override;

    ControlValue *gainControlForChannel(const QString &channel) const override;
    SwitchValue *monitorSwitchForChannel(const QString &channel) const override;
    QPair<APGainNode *, SwitchValue *> muteTargetForChannel(const QString &channel) const override;
    const LevelSource *meterForChannel(const QString &channel) const override;
    const LevelSource *streamMeter() const override;
    bool isMixerCrossFaderAvailable() const override;
    void setMixerCrossFader(float value) override;
    QJsonArray audioDevicesJson() const override;

    QList<MidiBinding> midiBindings() const override;
    PlayerCommandTarget &player() const override;

private:
    MixerWindow *mixer() const;

    MainWindow *m_window;
    std::unique_ptr<PlayerWindowCommandTarget> m_player;
};
