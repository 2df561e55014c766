#pragma once

#include <QWidget>

#include <memory>

class FloatSlider;
class QGroupBox;
class QLabel;
class QPushButton;
class SliderSpinBoxWidget;
class VUMeterWidget;

namespace Ui {
class MixerWindow;
}

// The audio mixer: one strip per channel of the audio chain (inputs, player,
// link, monitor, streaming and recording buses, master) with meter, gain,
// mute and monitor choice, and the input crossfader. It stores every change in
// the Mixer settings at once and announces it by a signal that the audio chain
// applies to its nodes; it holds no audio logic itself. GUI thread; a top-level
// window without parent, created and deleted by the main window. Its panel can
// be lent to the player window's dock.
class MixerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MixerWindow(QWidget *parent = nullptr);
    ~MixerWindow() override;

    VUMeterWidget *getInput1VUMeter() const;
    VUMeterWidget *getInput2VUMeter() const;
    VUMeterWidget *getPlayerVUMeter() const;
    VUMeterWidget *getOrvixLinkVUMeter() const;
    VUMeterWidget *getMonitorVUMeter() const;
    VUMeterWidget *getStreamingVUMeter() const;
    VUMeterWidget *getRecordingVUMeter() const;

    SliderSpinBoxWidget *getInput1GainSlider() const;
    SliderSpinBoxWidget *getInput2GainSlider() const;
    SliderSpinBoxWidget *getPlayerGainSlider() const;
    SliderSpinBoxWidget *getOrvixLinkGainSlider() const;
    SliderSpinBoxWidget *getStreamingGainSlider() const;
    SliderSpinBoxWidget *getRecordingGainSlider() const;
    SliderSpinBoxWidget *getMonitorGainSlider() const;
    SliderSpinBoxWidget *getMasterGainSlider() const;

    QPushButton *getInput1MuteButton() const;
    QPushButton *getInput2MuteButton() const;
    QPushButton *getPlayerMuteButton() const;
    QPushButton *getOrvixLinkMuteButton() const;
    QPushButton *getMonitorMuteButton() const;
    QPushButton *getStreamingMuteButton() const;
    QPushButton *getRecordingMuteButton() const;

    QPushButton *getInput1MonitorButton() const;
    QPushButton *getInput2MonitorButton() const;
    QPushButton *getPlayerMonitorButton() const;
    QPushButton *getOrvixLinkMonitorButton() const;
    QPushButton *getStreamingMonitorButton() const;
    QPushButton *getRecordingMonitorButton() const;

    FloatSlider *getCrossFaderSlider() const;

    // INPUT1, INPUT2, PLAYER, ORVIX-LINK, STREAM, RECORDING, MONITOR, MASTER.
    bool isChannelAvailable(const QString &channel) const;
    bool isCrossFaderAvailable() const;

    void selectInput1Monitor();
    void selectInput2Monitor();
    void selectPlayerMonitor();
    void selectOrvixLinkMonitor();
    void selectStreamingMonitor();
    void selectRecordingMonitor();
    void clearMonitorSelection();
    void setMonitorMuted(bool muted);

    void setInput1ChannelVisible(bool visible);
    void setInput2ChannelVisible(bool visible);
    void setOrvixLinkChannelVisible(bool visible);
    void setMonitorChannelVisible(bool visible);
    void setCrossFaderEnabled(bool enabled);

    void setInput1MonitorButtonEnabled(bool enabled);
    void setInput2MonitorButtonEnabled(bool enabled);
    void setPlayerMonitorButtonEnabled(bool enabled);
    void setOrvixLinkMonitorButtonEnabled(bool enabled);
    void setStreamingMonitorButtonEnabled(bool enabled);
    void setRecordingMonitorButtonEnabled(bool enabled);

    void setMeterSampleRate(int sampleRate);
    void setShowShortTermLUFS(bool show);
    void setOrvixLinkStatus(
        bool connected, const QString &codec, int kbps, int sampleRate, int channels);

    // Docking into the player window.
    bool isDocked() const { return m_docked; }
    QWidget *takeMixerWidget();
    void restoreMixerWidget();
    void setCompactMode(bool compact);
    bool isCompactMode() const { return m_compact; }
    void saveWindowGeometry();

signals:
    void input1MuteClicked(bool muted);
    void input2MuteClicked(bool muted);
    void playerMuteClicked(bool muted);
    void orvixLinkMuteClicked(bool muted);
    void monitorMuteClicked(bool muted);
    void streamingMuteClicked(bool muted);
    void recordingMuteClicked(bool muted);

    void input1GainChanged(double gain);
    void input2GainChanged(double gain);
    void playerGainChanged(double gain);
    void orvixLinkGainChanged(double gain);
    void streamingGainChanged(double gain);
    void recordingGainChanged(double gain);
    void monitorGainChanged(double gain);
    void masterGainChanged(double gain);

    void crossFaderChanged(float value);
    void monitorSelectionChanged();

private:
    enum MonitorSource { Input1, Input2, Player, OrvixLink, Streaming, Recording, SourceCount };

    void loadFromSettings();
    void connectControls();
    QPushButton *monitorButton(int source) const;
    bool *monitorFlag(int source) const;
    void onMonitorToggled(int source, bool checked);
    void selectMonitor(int source);
    void uncheckMonitorsQuietly();
    void showCrossFaderLevels(float value);
    void applyLufsVisibility();
    void saveSettings();

    std::unique_ptr<Ui::MixerWindow> m_ui;
    bool m_docked = false;
    bool m_compact = false;
    bool m_showLufs = false;
};
