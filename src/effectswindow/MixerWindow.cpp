#include "effectswindow/MixerWindow.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_MixerWindow.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "widgets/VUMeterWidget.h"

#include <QGraphicsOpacityEffect>
#include <QSignalBlocker>

#include <cmath>

namespace {
constexpr double kGainMinimum = -60.0;
constexpr double kGainMaximum = 12.0;
} // namespace

MixerWindow::MixerWindow(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MixerWindow>())
{
    m_ui->setupUi(this);
    for (SliderSpinBoxWidget *slider : { m_ui->input1GainSlider, m_ui->input2GainSlider,
             m_ui->playerGainSlider, m_ui->orvixLinkGainSlider, m_ui->streamingGainSlider,
             m_ui->recordingGainSlider, m_ui->monitorGainSlider, m_ui->masterGainSlider }) {
        slider->setRange(kGainMinimum, kGainMaximum);
        slider->setDefaultValue(0.0);
        slider->setSpinBoxSuffix(QStringLiteral(" dB"));
    }
    m_ui->crossFaderSlider->setFloatRange(-100.0f, 100.0f);
    m_ui->crossFaderSlider->setDefaultValue(0.0f);
    loadFromSettings();
    connectControls();
    setOrvixLinkStatus(false, {}, 0, 0, 0);
    applyLufsVisibility();
}

MixerWindow::~MixerWindow() = default;

// ---- accessors ---------------------------------------------------------------------------

VUMeterWidget *MixerWindow::getInput1VUMeter() const
{
    return m_ui->input1VUMeter;
}
VUMeterWidget *MixerWindow::getInput2VUMeter() const
{
    return m_ui->input2VUMeter;
}
VUMeterWidget *MixerWindow::getPlayerVUMeter() const
{
    return m_ui->playerVUMeter;
}
VUMeterWidget *MixerWindow::getOrvixLinkVUMeter() const
{
    return m_ui->orvixLinkVUMeter;
}
VUMeterWidget *MixerWindow::getMonitorVUMeter() const
{
    return m_ui->monitorVUMeter;
}
VUMeterWidget *MixerWindow::getStreamingVUMeter() const
{
    return m_ui->streamingVUMeter;
}
VUMeterWidget *MixerWindow::getRecordingVUMeter() const
{
    return m_ui->recordingVUMeter;
}

SliderSpinBoxWidget *MixerWindow::getInput1GainSlider() const
{
    return m_ui->input1GainSlider;
}
SliderSpinBoxWidget *MixerWindow::getInput2GainSlider() const
{
    return m_ui->input2GainSlider;
}
SliderSpinBoxWidget *MixerWindow::getPlayerGainSlider() const
{
    return m_ui->playerGainSlider;
}
SliderSpinBoxWidget *MixerWindow::getOrvixLinkGainSlider() const
{
    return m_ui->orvixLinkGainSlider;
}
SliderSpinBoxWidget *MixerWindow::getStreamingGainSlider() const
{
    return m_ui->streamingGainSlider;
}
SliderSpinBoxWidget *MixerWindow::getRecordingGainSlider() const
{
    return m_ui->recordingGainSlider;
}
SliderSpinBoxWidget *MixerWindow::getMonitorGainSlider() const
{
    return m_ui->monitorGainSlider;
}
SliderSpinBoxWidget *MixerWindow::getMasterGainSlider() const
{
    return m_ui->masterGainSlider;
}

QPushButton *MixerWindow::getInput1MuteButton() const
{
    return m_ui->input1MuteButton;
}
QPushButton *MixerWindow::getInput2MuteButton() const
{
    return m_ui->input2MuteButton;
}
QPushButton *MixerWindow::getPlayerMuteButton() const
{
    return m_ui->playerMuteButton;
}
QPushButton *MixerWindow::getOrvixLinkMuteButton() const
{
    return m_ui->orvixLinkMuteButton;
}
QPushButton *MixerWindow::getMonitorMuteButton() const
{
    return m_ui->monitorMuteButton;
}
QPushButton *MixerWindow::getStreamingMuteButton() const
{
    return m_ui->streamingMuteButton;
}
QPushButton *MixerWindow::getRecordingMuteButton() const
{
    return m_ui->recordingMuteButton;
}

QPushButton *MixerWindow::getInput1MonitorButton() const
{
    return m_ui->input1MonitorButton;
}
QPushButton *MixerWindow::getInput2MonitorButton() const
{
    return m_ui->input2MonitorButton;
}
QPushButton *MixerWindow::getPlayerMonitorButton() const
{
    return m_ui->playerMonitorButton;
}
QPushButton *MixerWindow::getOrvixLinkMonitorButton() const
{
    return m_ui->orvixLinkMonitorButton;
}
QPushButton *MixerWindow::getStreamingMonitorButton() const
{
    return m_ui->streamingMonitorButton;
}
QPushButton *MixerWindow::getRecordingMonitorButton() const
{
    return m_ui->recordingMonitorButton;
}

FloatSlider *MixerWindow::getCrossFaderSlider() const
{
    return m_ui->crossFaderSlider;
}

bool MixerWindow::isChannelAvailable(const QString &channel) const
{
    static const QStringList words = { "INPUT1", "INPUT2", "PLAYER", "ORVIX-LINK", "STREAM",
        "RECORDING", "MONITOR", "MASTER" };
    const QGroupBox *boxes[] = { m_ui->input1ChannelGroupBox, m_ui->input2ChannelGroupBox,
        m_ui->playerChannelGroupBox, m_ui->orvixLinkChannelGroupBox, m_ui->streamingChannelGroupBox,
        m_ui->recordingChannelGroupBox, m_ui->monitorChannelGroupBox, m_ui->masterChannelGroupBox };
    const int index = int(words.indexOf(channel));
    if (index < 0)
        return false;
    // "Shown" is the strip's own state: the window itself may be closed.
    return !boxes[index]->isHidden() && boxes[index]->isEnabled();
}

bool MixerWindow::isCrossFaderAvailable() const
{
    return m_ui->crossFaderGroupBox->isEnabled();
}

// ---- monitor choice ----------------------------------------------------------------------

QPushButton *MixerWindow::monitorButton(int source) const
{
    switch (source) {
    case Input1:
        return m_ui->input1MonitorButton;
    case Input2:
        return m_ui->input2MonitorButton;
    case Player:
        return m_ui->playerMonitorButton;
    case OrvixLink:
        return m_ui->orvixLinkMonitorButton;
    case Streaming:
        return m_ui->streamingMonitorButton;
    case Recording:
        return m_ui->recordingMonitorButton;
    default:
        return nullptr;
    }
}

bool *MixerWindow::monitorFlag(int source) const
{
    auto &mixer = SettingsManager::instance()->mixerSettings;
    switch (source) {
    case Input1:
        return &mixer.input1MonitorEnabled;
    case Input2:
        return &mixer.input2MonitorEnabled;
    case Player:
        return &mixer.playerMonitorEnabled;
    case OrvixLink:
        return &mixer.remoteMonitorEnabled;
    case Streaming:
        return &mixer.streamingMonitorEnabled;
    case Recording:
        return &mixer.recordingMonitorEnabled;
    default:
        return nullptr;
    }
}

void MixerWindow::uncheckMonitorsQuietly()
{
    for (int source = 0; source < SourceCount; ++source) {
        QPushButton *button = monitorButton(source);
        const QSignalBlocker blocker(button);
        button->setChecked(false);
        *monitorFlag(source) = false;
    }
}

void MixerWindow::onMonitorToggled(int source, bool checked)
{
    uncheckMonitorsQuietly();
    if (checked) {
        *monitorFlag(source) = true;
        const QSignalBlocker blocker(monitorButton(source));
        monitorButton(source)->setChecked(true);
    }
    saveSettings();
    emit monitorSelectionChanged();
}

void MixerWindow::selectMonitor(int source)
{
    uncheckMonitorsQuietly();
    *monitorFlag(source) = true;
    {
        const QSignalBlocker blocker(monitorButton(source));
        monitorButton(source)->setChecked(true);
    }
    saveSettings();
    emit monitorSelectionChanged();
}

void MixerWindow::selectInput1Monitor()
{
    selectMonitor(Input1);
}
void MixerWindow::selectInput2Monitor()
{
    selectMonitor(Input2);
}
void MixerWindow::selectPlayerMonitor()
{
    selectMonitor(Player);
}
void MixerWindow::selectOrvixLinkMonitor()
{
    selectMonitor(OrvixLink);
}
void MixerWindow::selectStreamingMonitor()
{
    selectMonitor(Streaming);
}
void MixerWindow::selectRecordingMonitor()
{
    selectMonitor(Recording);
}

void MixerWindow::clearMonitorSelection()
{
    uncheckMonitorsQuietly();
    saveSettings();
}

void MixerWindow::setMonitorMuted(bool muted)
{
    {
        const QSignalBlocker blocker(m_ui->monitorMuteButton);
        m_ui->monitorMuteButton->setChecked(muted);
    }
    SettingsManager::instance()->mixerSettings.monitorMuted = muted;
    saveSettings();
    emit monitorMuteClicked(muted);
}

// ---- strips ------------------------------------------------------------------------------

void MixerWindow::setInput1ChannelVisible(bool visible)
{
    m_ui->input1ChannelGroupBox->setVisible(visible);
}
void MixerWindow::setInput2ChannelVisible(bool visible)
{
    m_ui->input2ChannelGroupBox->setVisible(visible);
}
void MixerWindow::setOrvixLinkChannelVisible(bool visible)
{
    m_ui->orvixLinkChannelGroupBox->setVisible(visible);
}
void MixerWindow::setMonitorChannelVisible(bool visible)
{
    m_ui->monitorChannelGroupBox->setVisible(visible);
}
void MixerWindow::setCrossFaderEnabled(bool enabled)
{
    m_ui->crossFaderGroupBox->setEnabled(enabled);
}

void MixerWindow::setInput1MonitorButtonEnabled(bool enabled)
{
    m_ui->input1MonitorButton->setEnabled(enabled);
}
void MixerWindow::setInput2MonitorButtonEnabled(bool enabled)
{
    m_ui->input2MonitorButton->setEnabled(enabled);
}
void MixerWindow::setPlayerMonitorButtonEnabled(bool enabled)
{
    m_ui->playerMonitorButton->setEnabled(enabled);
}
void MixerWindow::setOrvixLinkMonitorButtonEnabled(bool enabled)
{
    m_ui->orvixLinkMonitorButton->setEnabled(enabled);
}
void MixerWindow::setStreamingMonitorButtonEnabled(bool enabled)
{
    m_ui->streamingMonitorButton->setEnabled(enabled);
}
void MixerWindow::setRecordingMonitorButtonEnabled(bool enabled)
{
    m_ui->recordingMonitorButton->setEnabled(enabled);
}

void MixerWindow::setMeterSampleRate(int sampleRate)
{
    for (VUMeterWidget *meter :
        { m_ui->input1VUMeter, m_ui->input2VUMeter, m_ui->playerVUMeter, m_ui->orvixLinkVUMeter,
            m_ui->monitorVUMeter, m_ui->streamingVUMeter, m_ui->recordingVUMeter })
        meter->setLoudnessSampleRate(sampleRate);
}

void MixerWindow::setShowShortTermLUFS(bool show)
{
    m_showLufs = show;
    applyLufsVisibility();
}

void MixerWindow::applyLufsVisibility()
{
    const bool on = m_showLufs && !m_compact;
    const struct
    {
        VUMeterWidget *meter;
        QLabel *label;
    } strips[] = { { m_ui->input1VUMeter, m_ui->input1LUFSLabel },
        { m_ui->input2VUMeter, m_ui->input2LUFSLabel },
        { m_ui->playerVUMeter, m_ui->playerLUFSLabel },
        { m_ui->orvixLinkVUMeter, m_ui->orvixLinkLUFSLabel },
        { m_ui->monitorVUMeter, m_ui->monitorLUFSLabel },
        { m_ui->streamingVUMeter, m_ui->streamingLUFSLabel },
        { m_ui->recordingVUMeter, m_ui->recordingLUFSLabel } };
    for (const auto &strip : strips) {
        strip.meter->setLufsEnabled(on);
        strip.label->setVisible(on);
    }
}

void MixerWindow::setOrvixLinkStatus(
    bool connected, const QString &codec, int kbps, int sampleRate, int channels)
{
    QWidget *strip = m_ui->orvixLinkChannelGroupBox;
    if (connected) {
        QString tip = tr("ORVIX Link connected");
        QStringList details;
        if (!codec.isEmpty())
            details << codec;
        if (kbps > 0)
            details << tr("%1 kbps").arg(kbps);
        if (sampleRate > 0)
            details << tr("%1 Hz").arg(sampleRate);
        if (channels > 0)
            details << tr("%1 ch").arg(channels);
        if (!details.isEmpty())
            tip += QStringLiteral(": ") + details.join(QStringLiteral(" · "));
        strip->setToolTip(tip);
        strip->setGraphicsEffect(nullptr);
    } else {
        strip->setToolTip(tr("ORVIX Link: waiting for a connection"));
        auto *effect = new QGraphicsOpacityEffect(strip);
        effect->setOpacity(0.3);
        strip->setGraphicsEffect(effect);
    }
}

// ---- docking -----------------------------------------------------------------------------

QWidget *MixerWindow::takeMixerWidget()
{
    layout()->removeWidget(m_ui->mixerGroupBox);
    m_ui->mixerGroupBox->setParent(nullptr);
    m_docked = true;
    return m_ui->mixerGroupBox;
}

void MixerWindow::restoreMixerWidget()
{
    m_ui->mixerGroupBox->setParent(this);
    layout()->addWidget(m_ui->mixerGroupBox);
    m_ui->mixerGroupBox->show();
    m_docked = false;
}

void MixerWindow::setCompactMode(bool compact)
{
    m_compact = compact;
    m_ui->crossFaderGroupBox->setVisible(!compact);
    m_ui->mixerGroupBox->setMinimumHeight(compact ? 60 : 0);
    setMinimumHeight(compact ? 60 : 200);
    setWindowTitle(compact ? QString() : tr("Audio Mixer"));
    applyLufsVisibility();
}

void MixerWindow::saveWindowGeometry()
{
    SettingsManager *store = SettingsManager::instance();
    if (m_docked || !store->miscSettings.rememberWindowGeometry)
        return;
    store->mixerSettings.windowGeometry = saveGeometry();
}

// ---- settings ----------------------------------------------------------------------------

void MixerWindow::loadFromSettings()
{
    const auto &mixer = SettingsManager::instance()->mixerSettings;
    const struct
    {
        SliderSpinBoxWidget *slider;
        double value;
    } gains[] = { { m_ui->input1GainSlider, mixer.input1Gain },
        { m_ui->input2GainSlider, mixer.input2Gain }, { m_ui->playerGainSlider, mixer.playerGain },
        { m_ui->orvixLinkGainSlider, mixer.remoteGain },
        { m_ui->streamingGainSlider, mixer.streamingGain },
        { m_ui->recordingGainSlider, mixer.recordingGain },
        { m_ui->monitorGainSlider, mixer.monitorGain },
        { m_ui->masterGainSlider, mixer.masterGain } };
    for (const auto &gain : gains) {
        const QSignalBlocker blocker(gain.slider);
        gain.slider->setValue(gain.value);
    }
    const struct
    {
        QPushButton *button;
        bool checked;
    } buttons[] = { { m_ui->input1MuteButton, mixer.input1Muted },
        { m_ui->input2MuteButton, mixer.input2Muted },
        { m_ui->playerMuteButton, mixer.playerMuted },
        { m_ui->orvixLinkMuteButton, mixer.remoteMuted },
        { m_ui->monitorMuteButton, mixer.monitorMuted },
        { m_ui->streamingMuteButton, mixer.streamingMuted },
        { m_ui->recordingMuteButton, mixer.recordingMuted } };
    for (const auto &entry : buttons) {
        const QSignalBlocker blocker(entry.button);
        entry.button->setChecked(entry.checked);
    }
    for (int source = 0; source < SourceCount; ++source) {
        const QSignalBlocker blocker(monitorButton(source));
        monitorButton(source)->setChecked(*monitorFlag(source));
    }
    {
        const QSignalBlocker blocker(m_ui->crossFaderSlider);
        m_ui->crossFaderSlider->setFloatValue(mixer.crossFader);
    }
    showCrossFaderLevels(mixer.crossFader);
    if (!mixer.windowGeometry.isEmpty()
        && SettingsManager::instance()->miscSettings.rememberWindowGeometry)
        restoreGeometry(mixer.windowGeometry);
}

void MixerWindow::saveSettings()
{
    SettingsManager::instance()->saveToFile();
}

void MixerWindow::showCrossFaderLevels(float value)
{
    const int rounded = int(std::lround(value));
    const int input1 = value <= 0.0f ? 100 : 100 - rounded;
    const int input2 = value <= 0.0f ? 100 + rounded : 100;
    m_ui->input1CrossFaderLabel->setText(tr("%1 %").arg(input1));
    m_ui->input2CrossFaderLabel->setText(tr("%1 %").arg(input2));
}

void MixerWindow::connectControls()
{
    auto &mixer = SettingsManager::instance()->mixerSettings;
    const auto mute = [this](QPushButton *button, bool *flag, void (MixerWindow::*signal)(bool)) {
        connect(button, &QPushButton::toggled, this, [this, flag, signal](bool checked) {
            *flag = checked;
            saveSettings();
            emit(this->*signal)(checked);
        });
    };
    mute(m_ui->input1MuteButton, &mixer.input1Muted, &MixerWindow::input1MuteClicked);
    mute(m_ui->input2MuteButton, &mixer.input2Muted, &MixerWindow::input2MuteClicked);
    mute(m_ui->playerMuteButton, &mixer.playerMuted, &MixerWindow::playerMuteClicked);
    mute(m_ui->orvixLinkMuteButton, &mixer.remoteMuted, &MixerWindow::orvixLinkMuteClicked);
    mute(m_ui->monitorMuteButton, &mixer.monitorMuted, &MixerWindow::monitorMuteClicked);
    mute(m_ui->streamingMuteButton, &mixer.streamingMuted, &MixerWindow::streamingMuteClicked);
    mute(m_ui->recordingMuteButton, &mixer.recordingMuted, &MixerWindow::recordingMuteClicked);

    const auto gain = [this](SliderSpinBoxWidget *slider, double *value,
                          void (MixerWindow::*signal)(double)) {
        connect(slider, &SliderSpinBoxWidget::valueChanged, this, [this, value, signal](double db) {
            *value = db;
            saveSettings();
            emit(this->*signal)(db);
        });
    };
    gain(m_ui->input1GainSlider, &mixer.input1Gain, &MixerWindow::input1GainChanged);
    gain(m_ui->input2GainSlider, &mixer.input2Gain, &MixerWindow::input2GainChanged);
    gain(m_ui->playerGainSlider, &mixer.playerGain, &MixerWindow::playerGainChanged);
    gain(m_ui->orvixLinkGainSlider, &mixer.remoteGain, &MixerWindow::orvixLinkGainChanged);
    gain(m_ui->streamingGainSlider, &mixer.streamingGain, &MixerWindow::streamingGainChanged);
    gain(m_ui->recordingGainSlider, &mixer.recordingGain, &MixerWindow::recordingGainChanged);
    gain(m_ui->monitorGainSlider, &mixer.monitorGain, &MixerWindow::monitorGainChanged);
    gain(m_ui->masterGainSlider, &mixer.masterGain, &MixerWindow::masterGainChanged);

    for (int source = 0; source < SourceCount; ++source) {
        connect(monitorButton(source), &QPushButton::toggled, this,
            [this, source](bool checked) { onMonitorToggled(source, checked); });
    }
    connect(
        m_ui->crossFaderSlider, &FloatSlider::floatValueChanged, this, [this, &mixer](float value) {
            showCrossFaderLevels(value);
            mixer.crossFader = value;
            saveSettings();
            emit crossFaderChanged(value);
        });
}
