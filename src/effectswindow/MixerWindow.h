#pragma once

#include "foundation/LastError.h"

#include <QDialog>
#include <QList>

#include <memory>

class FloatSlider;
class MeterPoints;
class MixerControls;
class QBoxLayout;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;
class SettingsManager;
class QGroupBox;
class QLabel;
class QPushButton;
class SliderSpinBoxWidget;
class SwitchButtonBinding;
class SwitchValue;
class VUMeterWidget;

namespace Ui {
class MixerWindow;
}

// The audio mixer: one strip per channel of the audio chain (inputs, player,
// link, streaming and recording buses, monitor, master) with meter, gain,
// mute and monitor choice, and the input crossfader. Its sliders and buttons
// show the values of a MixerControls (its own when given none), its meters
// the analyses of a MeterPoints (their own when given none). It stores
// every change in the Mixer settings record at once (the file is written by
// whoever saves the settings next) and announces it by a signal that the main
// window applies to the chain's nodes; it holds no audio logic itself. GUI
// thread; a top-level window without parent, created and deleted by the main
// window. Its panel can be lent, in a compact form, to the player window's
// dock.
class MixerWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    explicit MixerWindow(QWidget *parent = nullptr);
    // Shows the given controls and meter points, which outlive the window.
    explicit MixerWindow(
        MixerControls *controls, MeterPoints *meters = nullptr, QWidget *parent = nullptr);
    ~MixerWindow() override;

    MixerControls *controls() const { return m_controls; }

    VUMeterWidget *getInput1VUMeter() const;
    VUMeterWidget *getInput2VUMeter() const;
    VUMeterWidget *getPlayerVUMeter() const;
    VUMeterWidget *getOrvixLinkVUMeter() const;
    VUMeterWidget *getMonitorVUMeter() const;
    VUMeterWidget *getStreamingVUMeter() const;
    VUMeterWidget *getRecordingVUMeter() const;
    VUMeterWidget *getMasterVUMeter() const;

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
    // A channel word's mute, its monitor choice: the values the buttons show
    // (the controls'); null for words without that button.
    SwitchValue *muteSwitch(const QString &channel) const;
    SwitchValue *monitorSwitch(const QString &channel) const;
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
    void setInput1ChannelEnabled(bool enabled);
    void setInput2ChannelEnabled(bool enabled);
    void setOrvixLinkChannelEnabled(bool enabled);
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
    // A strip's meter column, for layout checks.
    QVBoxLayout *meterColumn(int strip) const;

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

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void input1MuteButton_toggled(bool checked);
    void input2MuteButton_toggled(bool checked);
    void playerMuteButton_toggled(bool checked);
    void orvixLinkMuteButton_toggled(bool checked);
    void monitorMuteButton_toggled(bool checked);
    void streamingMuteButton_toggled(bool checked);
    void recordingMuteButton_toggled(bool checked);
    void input1MonitorButton_toggled(bool checked);
    void input2MonitorButton_toggled(bool checked);
    void playerMonitorButton_toggled(bool checked);
    void orvixLinkMonitorButton_toggled(bool checked);
    void streamingMonitorButton_toggled(bool checked);
    void recordingMonitorButton_toggled(bool checked);
    void input1GainSlider_valueChanged(double value);
    void input2GainSlider_valueChanged(double value);
    void playerGainSlider_valueChanged(double value);
    void orvixLinkGainSlider_valueChanged(double value);
    void streamingGainSlider_valueChanged(double value);
    void recordingGainSlider_valueChanged(double value);
    void monitorGainSlider_valueChanged(double value);
    void masterGainSlider_valueChanged(double value);
    void crossFaderSlider_valueChanged(float value);

private:
    enum MonitorSource { Input1, Input2, Player, OrvixLink, Streaming, Recording, SourceCount };

    // One strip's widgets and layouts, for compact mode.
    struct Strip
    {
        QLabel *lufsLabel = nullptr;
        SliderSpinBoxWidget *gainSlider = nullptr;
        VUMeterWidget *meter = nullptr;
        QSpacerItem *topSpacer = nullptr;
        QSpacerItem *bottomSpacer = nullptr;
        QVBoxLayout *meterColumn = nullptr;
        QHBoxLayout *buttonsRow = nullptr;
        QPushButton *muteButton = nullptr;
        QPushButton *monitorButton = nullptr;
        SwitchValue *mute = nullptr;
        SwitchValue *monitor = nullptr;
        QHBoxLayout *compactRow = nullptr;
        QVBoxLayout *compactButtons = nullptr;
    };

    void buildStripTable();
    void bindSliders();
    void loadFromSettings();
    void connectControls();
    void layOutStrip(Strip &strip, bool compact);
    QPushButton *monitorButton(int source) const;
    bool *monitorFlag(int source) const;
    void onMonitorToggled(int source, bool checked);
    void clearMonitorsQuietly();
    // After buttons were set with their signals blocked.
    void syncSwitches();
    void bindSwitches();
    // The channel meters show the meter points' analyses.
    void bindMeters(MeterPoints *meters);
    void fitWidth();
    void widen(int budget);
    int widthForEveryStrip() const;

    std::unique_ptr<Ui::MixerWindow> m_ui;
    QList<Strip> m_strips;
    QList<SwitchButtonBinding *> m_switchBindings;
    SettingsManager *m_settings;
    MixerControls *m_controls;
    QGraphicsOpacityEffect *m_linkMeterEffect = nullptr;
    bool m_firstShowHandled = false;
    bool m_compact = false;
    bool m_docked = false;
};
