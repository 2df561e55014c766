/*
 * Backs the mixer window: eight channel strips of gain slider, meter and buttons, plus a cross
 * fader between the two inputs. A user change runs from widget to slot, which writes the mixer
 * record in the settings store and then emits a signal for the audio side to act on. The strip
 * table built at construction drives everything done per strip: binding controls and meters,
 * loudness display and the switch between wide and compact layout. At most one source is left as
 * the monitor choice after a toggle, and code that sets buttons itself does so quietly and then
 * syncs the switch bindings. The mixer's group box can be lent to another window; while it is out,
 * this window neither stores nor restores its geometry.
 */
#include "effectswindow/MixerWindow.h"

#include "audio/MeterPoints.h"
#include "audio/MixerControls.h"
#include "audio/SwitchValue.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_MixerWindow.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "widgets/SwitchButtonBinding.h"
#include "widgets/VUMeterWidget.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

// With no shared controls and no meter points, the main constructor makes its own MixerControls as
// a child of this window, and bindMeters returns without attaching anything.
MixerWindow::MixerWindow(QWidget *parent)
    : MixerWindow(nullptr, nullptr, parent)
{
}

// The order of the body matters. The strip table must exist before anything is bound to it, the
// stored values are loaded before connectControls hooks up the slots, and the opacity effect must
// be in place before the first link status is set.
MixerWindow::MixerWindow(MixerControls *controls, MeterPoints *meters, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MixerWindow>())
    , m_settings(SettingsManager::instance())
    // On its own the window keeps controls of its own, read from the record.
    , m_controls(controls ? controls : new MixerControls(m_settings, this))
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    buildStripTable();
    bindSliders();
    bindSwitches();
    bindMeters(meters);
    for (const Strip &strip : std::as_const(m_strips))
        strip.lufsLabel->setAutoFillBackground(true);

    // The shortcut goes through close(), so closeEvent runs and the geometry is saved as with the
    // title bar button.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    for (const Strip &strip : std::as_const(m_strips)) {
        strip.meter->setAttribute(Qt::WA_StyledBackground);
        strip.meter->setStyleSheet(QString());
        // The same choice of style, 3 for the master and 2 for the rest, is made again in
        // setCompactMode when it returns to the wide form; change both together.
        strip.meter->setMeterStyle(strip.meter == m_ui->masterVUMeter ? 3 : 2);
        strip.meter->setScaleSide(1);
        strip.gainSlider->setStyleSheet(QString());
    }

    // The toggled and valueChanged slots are not connected yet, so filling the widgets does not
    // write the record back or announce changes. The cross fader slot is the exception: the load
    // calls it directly, at a time when no outside receiver can be connected to this window.
    loadFromSettings();
    m_ui->masterVUMeter->hide();
    connectControls();

    // setGraphicsEffect hands ownership to the meter, so the window keeps only a pointer.
    // setOrvixLinkStatus does nothing while that pointer is null, hence the effect first and the
    // status after it.
    m_linkMeterEffect = new QGraphicsOpacityEffect(m_ui->orvixLinkVUMeter);
    m_ui->orvixLinkVUMeter->setGraphicsEffect(m_linkMeterEffect);
    setOrvixLinkStatus(false, QString(), 0, 0, 0);
}

MixerWindow::~MixerWindow()
{
    // Out of every layout while compact: nothing else would delete them.
    for (Strip &strip : m_strips) {
        // compactRow is set exactly while a strip is in compact form, so it tells whether the
        // button row is detached. In wide form the meter column owns the row and deleting it here
        // would be a second owner at work. For the master strip the row is null and delete does
        // nothing.
        if (strip.compactRow)
            delete strip.buttonsRow;
    }
}

void MixerWindow::buildStripTable()
{
    // Relies on the form: each meter column must begin and end with a spacer, because the first
    // and last items are taken as such and setCompactMode uses both without a null check. It must
    // also run before any layout change, while the columns are still as the form made them.
    const auto strip = [](QLabel *label, SliderSpinBoxWidget *slider, VUMeterWidget *meter,
                           QVBoxLayout *column, QHBoxLayout *buttons, QPushButton *mute,
                           QPushButton *monitor) {
        Strip s;
        s.lufsLabel = label;
        s.gainSlider = slider;
        s.meter = meter;
        s.meterColumn = column;
        s.topSpacer = column->itemAt(0)->spacerItem();
        s.bottomSpacer = column->itemAt(column->count() - 1)->spacerItem();
        s.buttonsRow = buttons;
        s.muteButton = mute;
        s.monitorButton = monitor;
        return s;
    };
    Ui::MixerWindow *ui = m_ui.get();
    // The order is a contract shared with MixerControls::channelWords() and with the box list in
    // isChannelAvailable, and it defines the index that meterColumn takes: 0 is input 1, 7 is the
    // master. The monitor strip has no monitor button, and the master has no buttons at all.
    m_strips = {
        strip(ui->input1LUFSLabel, ui->input1GainSlider, ui->input1VUMeter, ui->input1MeterLayout,
            ui->input1ButtonsLayout, ui->input1MuteButton, ui->input1MonitorButton),
        strip(ui->input2LUFSLabel, ui->input2GainSlider, ui->input2VUMeter, ui->input2MeterLayout,
            ui->input2ButtonsLayout, ui->input2MuteButton, ui->input2MonitorButton),
        strip(ui->playerLUFSLabel, ui->playerGainSlider, ui->playerVUMeter, ui->playerMeterLayout,
            ui->playerButtonsLayout, ui->playerMuteButton, ui->playerMonitorButton),
        strip(ui->orvixLinkLUFSLabel, ui->orvixLinkGainSlider, ui->orvixLinkVUMeter,
            ui->orvixLinkMeterLayout, ui->orvixLinkButtonsLayout, ui->orvixLinkMuteButton,
            ui->orvixLinkMonitorButton),
        strip(ui->streamingLUFSLabel, ui->streamingGainSlider, ui->streamingVUMeter,
            ui->streamingMeterLayout, ui->streamingButtonsLayout, ui->streamingMuteButton,
            ui->streamingMonitorButton),
        strip(ui->recordingLUFSLabel, ui->recordingGainSlider, ui->recordingVUMeter,
            ui->recordingMeterLayout, ui->recordingButtonsLayout, ui->recordingMuteButton,
            ui->recordingMonitorButton),
        strip(ui->monitorLUFSLabel, ui->monitorGainSlider, ui->monitorVUMeter, ui->monitorMeterLayout,
            ui->monitorButtonsLayout, ui->monitorMuteButton, nullptr),
        strip(ui->masterLUFSLabel, ui->masterGainSlider, ui->masterVUMeter, ui->masterMeterLayout,
            nullptr, nullptr, nullptr),
    };
}

void MixerWindow::bindSliders()
{
    // The strip table runs in the order of the controls' channel words.
    const QStringList &words = MixerControls::channelWords();
    // The words are indexed without a check, so the word list must be at least as long as the
    // strip table. The same holds for the loops in bindSwitches and bindMeters.
    for (qsizetype i = 0; i < m_strips.size(); ++i)
        m_strips[i].gainSlider->setControl(m_controls->gain(words[i]));
    m_ui->crossFaderSlider->setControl(m_controls->crossFader());
}

void MixerWindow::bindSwitches()
{
    for (qsizetype i = 0; i < m_strips.size(); ++i) {
        Strip &strip = m_strips[i];
        const QString &word = MixerControls::channelWords()[i];
        // Gives null when the strip lacks the button or the controls lack the value, so a strip's
        // mute and monitor may be null. Otherwise the binding is also kept in the list that
        // syncSwitches walks.
        const auto bind = [this](QPushButton *button, SwitchValue *value) -> SwitchValue * {
            if (!button || !value)
                return nullptr;
            m_switchBindings.append(new SwitchButtonBinding(button, value));
            return value;
        };
        strip.mute = bind(strip.muteButton, m_controls->mute(word));
        strip.monitor = bind(strip.monitorButton, m_controls->monitor(word));
    }
}

void MixerWindow::bindMeters(MeterPoints *meters)
{
    // Without meter points, or for a channel that has no analysis, the meter stays as setupUi
    // created it.
    if (!meters)
        return;
    // Before any setting reaches a meter: each one passes its settings on to
    // the analysis it shows.
    const QStringList &words = MixerControls::channelWords();
    for (qsizetype i = 0; i < m_strips.size(); ++i) {
        if (MeterAnalysis *analysis = meters->channel(words[i]))
            m_strips[i].meter->setAnalysis(analysis);
    }
}

// Needed after buttons were changed by code through Util::setCheckedQuietly: the bindings are
// realigned explicitly instead of relying on a toggled signal. A new quiet change of a mute or
// monitor button needs this call after it.
void MixerWindow::syncSwitches()
{
    for (SwitchButtonBinding *binding : std::as_const(m_switchBindings))
        binding->sync();
}

SwitchValue *MixerWindow::muteSwitch(const QString &channel) const
{
    return m_controls->mute(channel);
}

SwitchValue *MixerWindow::monitorSwitch(const QString &channel) const
{
    return m_controls->monitor(channel);
}

QVBoxLayout *MixerWindow::meterColumn(int strip) const
{
    // The index follows the strip table; anything outside it, negative included, gives null.
    return strip >= 0 && strip < m_strips.size() ? m_strips[strip].meterColumn : nullptr;
}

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

VUMeterWidget *MixerWindow::getMasterVUMeter() const
{
    return m_ui->masterVUMeter;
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
    // Listed in the order of channelIndex, which is used as a direct subscript: only a negative
    // index, meaning an unknown word, is caught. A channel added to the controls needs a box here
    // too.
    const QGroupBox *boxes[] = { m_ui->input1GroupBox, m_ui->input2GroupBox, m_ui->playerGroupBox,
        m_ui->orvixLinkGroupBox, m_ui->streamingGroupBox, m_ui->recordingGroupBox,
        m_ui->monitorGroupBox, m_ui->masterGainGroupBox };
    const int index = MixerControls::channelIndex(channel);
    if (index < 0)
        return false;
    // The strip's own state: the window itself may be closed or docked.
    return !boxes[index]->isHidden() && boxes[index]->isEnabled();
}

bool MixerWindow::isCrossFaderAvailable() const
{
    // Looks at the enabled state only, so the cross fader still counts as available in compact
    // form, where its box is hidden.
    return m_ui->crossFaderGroupBox->isEnabled();
}

// ---- monitor choice ----------------------------------------------------------------------

QPushButton *MixerWindow::monitorButton(int source) const
{
    // Every source below SourceCount needs a case here and in monitorFlag, since
    // clearMonitorsQuietly and loadFromSettings use both results for the whole range without a
    // null check.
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
    // The result points into the live settings record, so writing through it changes the stored
    // choice at once.
    auto &mixer = m_settings->mixerSettings;
    switch (source) {
    case Input1:
        return &mixer.input1MonitorEnabled;
    case Input2:
        return &mixer.input2MonitorEnabled;
    case Player:
        return &mixer.playerMonitorEnabled;
    case OrvixLink:
        // The record calls the ORVIX Link channel "remote"; its mute and gain fields follow the
        // same naming.
        return &mixer.remoteMonitorEnabled;
    case Streaming:
        return &mixer.streamingMonitorEnabled;
    case Recording:
        return &mixer.recordingMonitorEnabled;
    default:
        return nullptr;
    }
}

void MixerWindow::clearMonitorsQuietly()
{
    // Drops button and record flag together so the two cannot disagree. This relies on the quiet
    // setter not raising toggled, which would lead back into onMonitorToggled. No signal is
    // emitted here; that is left to the caller.
    for (int source = 0; source < SourceCount; ++source) {
        Util::setCheckedQuietly(monitorButton(source), false);
        *monitorFlag(source) = false;
    }
    syncSwitches();
}

// Makes the six buttons act like a radio group that may also be empty. With input 1 chosen and the
// player button clicked, all six flags and buttons are cleared, the clicked one among them, and
// then the player's flag and button are set again, leaving only the player. Switching the active
// one off ends after the clearing, with no source chosen. Either way receivers get one signal,
// after the record is final.
void MixerWindow::onMonitorToggled(int source, bool checked)
{
    clearMonitorsQuietly();
    if (checked) {
        *monitorFlag(source) = true;
        Util::setCheckedQuietly(monitorButton(source), true);
        syncSwitches();
    }
    emit monitorSelectionChanged();
}

void MixerWindow::input1MonitorButton_toggled(bool checked)
{
    onMonitorToggled(Input1, checked);
}

void MixerWindow::input2MonitorButton_toggled(bool checked)
{
    onMonitorToggled(Input2, checked);
}

void MixerWindow::playerMonitorButton_toggled(bool checked)
{
    onMonitorToggled(Player, checked);
}

void MixerWindow::orvixLinkMonitorButton_toggled(bool checked)
{
    onMonitorToggled(OrvixLink, checked);
}

void MixerWindow::streamingMonitorButton_toggled(bool checked)
{
    onMonitorToggled(Streaming, checked);
}

void MixerWindow::recordingMonitorButton_toggled(bool checked)
{
    onMonitorToggled(Recording, checked);
}

// The select functions take the same path as a click that checks the button, signal included. The
// signal comes even if the source was chosen already.
void MixerWindow::selectInput1Monitor()
{
    onMonitorToggled(Input1, true);
}

void MixerWindow::selectInput2Monitor()
{
    onMonitorToggled(Input2, true);
}

void MixerWindow::selectPlayerMonitor()
{
    onMonitorToggled(Player, true);
}

void MixerWindow::selectOrvixLinkMonitor()
{
    onMonitorToggled(OrvixLink, true);
}

void MixerWindow::selectStreamingMonitor()
{
    onMonitorToggled(Streaming, true);
}

void MixerWindow::selectRecordingMonitor()
{
    onMonitorToggled(Recording, true);
}

// Unlike the select functions this emits no monitorSelectionChanged, so a caller that needs the
// audio side to follow must see to that itself.
void MixerWindow::clearMonitorSelection()
{
    clearMonitorsQuietly();
}

// Because the button is set quietly, monitorMuteButton_toggled is not counted on: the record and
// the signal are handled here, once. The signal goes out even when the state was already the one
// asked for.
void MixerWindow::setMonitorMuted(bool muted)
{
    Util::setCheckedQuietly(m_ui->monitorMuteButton, muted);
    syncSwitches();
    m_settings->mixerSettings.monitorMuted = muted;
    emit monitorMuteClicked(muted);
}

// ---- mutes and gains ----------------------------------------------------------------------

void MixerWindow::input1MuteButton_toggled(bool checked)
{
    // In all the mute and gain slots the record is written before the signal, so a receiver that
    // reads the settings instead of the argument already finds the new value.
    m_settings->mixerSettings.input1Muted = checked;
    emit input1MuteClicked(checked);
}

void MixerWindow::input2MuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.input2Muted = checked;
    emit input2MuteClicked(checked);
}

void MixerWindow::playerMuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.playerMuted = checked;
    emit playerMuteClicked(checked);
}

void MixerWindow::orvixLinkMuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.remoteMuted = checked;
    emit orvixLinkMuteClicked(checked);
}

void MixerWindow::monitorMuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.monitorMuted = checked;
    emit monitorMuteClicked(checked);
}

void MixerWindow::streamingMuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.streamingMuted = checked;
    emit streamingMuteClicked(checked);
}

void MixerWindow::recordingMuteButton_toggled(bool checked)
{
    m_settings->mixerSettings.recordingMuted = checked;
    emit recordingMuteClicked(checked);
}

void MixerWindow::input1GainSlider_valueChanged(double value)
{
    // Gains are stored and passed on as the slider delivers them; nothing is clamped at this
    // point.
    m_settings->mixerSettings.input1Gain = value;
    emit input1GainChanged(value);
}

void MixerWindow::input2GainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.input2Gain = value;
    emit input2GainChanged(value);
}

void MixerWindow::playerGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.playerGain = value;
    emit playerGainChanged(value);
}

void MixerWindow::orvixLinkGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.remoteGain = value;
    emit orvixLinkGainChanged(value);
}

void MixerWindow::streamingGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.streamingGain = value;
    emit streamingGainChanged(value);
}

void MixerWindow::recordingGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.recordingGain = value;
    emit recordingGainChanged(value);
}

void MixerWindow::monitorGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.monitorGain = value;
    emit monitorGainChanged(value);
}

void MixerWindow::masterGainSlider_valueChanged(double value)
{
    m_settings->mixerSettings.masterGain = value;
    emit masterGainChanged(value);
}

// Turns the fader position into two percentages, of which at least one is 100. At 30, input 1
// shows 70 % and input 2 shows 100 %; at -30 it is the reverse, and at 0 both show 100 %. The
// formula expects a position from -100 to 100. Only the labels use the percentages; the record and
// the signal carry the position itself.
void MixerWindow::crossFaderSlider_valueChanged(float value)
{
    // Halves away from zero: -0.5 leaves input 2 at 100 %.
    const int input1 = value <= 0.0f ? 100 : int(std::lround(100.0f - value));
    const int input2 = value <= 0.0f ? int(std::lround(100.0f + value)) : 100;
    m_ui->crossFaderInput1VolumeLabel->setText(tr("%1 %").arg(input1));
    m_ui->crossFaderInput2VolumeLabel->setText(tr("%1 %").arg(input2));
    m_settings->mixerSettings.crossFader = value;
    emit crossFaderChanged(value);
}

// ---- availability --------------------------------------------------------------------------

void MixerWindow::setInput1ChannelVisible(bool visible)
{
    // Visibility and enabling act on the strip's group box alone, leaving gain, mute and monitor
    // choice in the record untouched. Both feed isChannelAvailable, so hiding a strip makes its
    // channel unavailable as well.
    m_ui->input1GroupBox->setVisible(visible);
}

void MixerWindow::setInput2ChannelVisible(bool visible)
{
    m_ui->input2GroupBox->setVisible(visible);
}

void MixerWindow::setOrvixLinkChannelVisible(bool visible)
{
    m_ui->orvixLinkGroupBox->setVisible(visible);
}

void MixerWindow::setMonitorChannelVisible(bool visible)
{
    m_ui->monitorGroupBox->setVisible(visible);
}

void MixerWindow::setInput1ChannelEnabled(bool enabled)
{
    m_ui->input1GroupBox->setEnabled(enabled);
}

void MixerWindow::setInput2ChannelEnabled(bool enabled)
{
    m_ui->input2GroupBox->setEnabled(enabled);
}

void MixerWindow::setOrvixLinkChannelEnabled(bool enabled)
{
    m_ui->orvixLinkGroupBox->setEnabled(enabled);
}

void MixerWindow::setCrossFaderEnabled(bool enabled)
{
    m_ui->crossFaderGroupBox->setEnabled(enabled);
}

void MixerWindow::setInput1MonitorButtonEnabled(bool enabled)
{
    // Only the button is blocked. A source that is already being monitored stays checked and stays
    // chosen in the record until something clears it.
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

// ---- loudness and link status ------------------------------------------------------------

void MixerWindow::setMeterSampleRate(int sampleRate)
{
    for (const Strip &strip : std::as_const(m_strips))
        strip.meter->setLoudnessSampleRate(sampleRate);
}

void MixerWindow::setShowShortTermLUFS(bool show)
{
    // The compact form overrides the request, since its strips have no room for labels. The
    // request is not remembered here: on the way back to the wide form setCompactMode asks the
    // settings again, so a lasting change belongs in miscSettings too. The master's label stays
    // hidden in either case, as its meter is hidden.
    const bool on = show && !m_compact;
    for (const Strip &strip : std::as_const(m_strips)) {
        strip.meter->setLufsEnabled(on);
        strip.lufsLabel->setVisible(on && strip.meter != m_ui->masterVUMeter);
    }
}

// Shows the link state on its meter: dimmed with a waiting note, or at full opacity with the
// details in the tooltip. For "opus", 128, 48000 and 2 the tooltip reads "ORVIX Link connected",
// then "OPUS · 128 kbps", then "48000 Hz · 2 ch". Numbers of zero or below count as unknown and
// are left out.
void MixerWindow::setOrvixLinkStatus(
    bool connected, const QString &codec, int kbps, int sampleRate, int channels)
{
    if (!m_linkMeterEffect)
        return;
    if (!connected) {
        m_linkMeterEffect->setOpacity(0.3);
        m_ui->orvixLinkVUMeter->setToolTip(tr("ORVIX Link: waiting for a connection"));
        return;
    }
    m_linkMeterEffect->setOpacity(1.0);
    QString tip = tr("ORVIX Link connected");
    // The peer names its codec: shown as plain text, never as markup, and short.
    const QString name = codec.left(32).toUpper().toHtmlEscaped();
    // The cut to 32 characters and the upper-casing come before the escaping; done afterwards they
    // could split an entity or change its case. The bit rate belongs to the codec line, so without
    // a name it is dropped as well.
    if (!name.isEmpty()) {
        tip += QLatin1Char('\n') + name;
        if (kbps > 0)
            tip += tr(" · %1 kbps").arg(kbps);
    }
    if (sampleRate > 0 || channels > 0) {
        tip += QLatin1Char('\n');
        if (sampleRate > 0)
            tip += tr("%1 Hz").arg(sampleRate);
        if (sampleRate > 0 && channels > 0)
            tip += QStringLiteral(" · ");
        if (channels > 0)
            tip += tr("%1 ch").arg(channels);
    }
    m_ui->orvixLinkVUMeter->setToolTip(tip);
}

// ---- compact form and docking ------------------------------------------------------------

void MixerWindow::layOutStrip(Strip &strip, bool compact)
{
    // A strip is compact exactly when compactRow is set, so asking again for the form it already
    // has does nothing. The compact form puts the meter and a column of buttons side by side; the
    // wide form stacks the meter above the button row.
    if (compact && !strip.compactRow) {
        strip.meterColumn->removeWidget(strip.meter);
        if (strip.buttonsRow) {
            // The mute button is used unchecked because a strip with a button row has one; the
            // monitor strip is the case that has the row but no monitor button.
            strip.buttonsRow->removeWidget(strip.muteButton);
            if (strip.monitorButton)
                strip.buttonsRow->removeWidget(strip.monitorButton);
            // removeItem neither deletes the row nor changes its parent. The parent must be
            // cleared as well, because Qt refuses to insert a layout that still has one, and
            // insertLayout is how the row returns.
            strip.meterColumn->removeItem(strip.buttonsRow);
            // Kept for the way back; the window deletes it if it ends compact.
            strip.buttonsRow->setParent(nullptr);
        }
        strip.compactRow = new QHBoxLayout;
        strip.compactRow->setSpacing(6);
        strip.compactRow->setContentsMargins(0, 0, 0, 0);
        strip.compactRow->addWidget(strip.meter);
        if (strip.muteButton || strip.monitorButton) {
            strip.compactButtons = new QVBoxLayout;
            strip.compactButtons->setSpacing(2);
            strip.compactButtons->setContentsMargins(2, 0, 6, 0);
            // The stretch above the buttons pushes them to the lower end, beside the foot of the
            // meter.
            strip.compactButtons->addStretch();
            if (strip.monitorButton)
                strip.compactButtons->addWidget(strip.monitorButton);
            if (strip.muteButton)
                strip.compactButtons->addWidget(strip.muteButton);
            strip.compactRow->addLayout(strip.compactButtons);
        }
        // Position 1 is directly below the top spacer, the place the meter has just left.
        strip.meterColumn->insertLayout(1, strip.compactRow);
    } else if (!compact && strip.compactRow) {
        // The way back, in reverse: the widgets leave the compact layouts before those are
        // deleted, and the kept button row takes the buttons again.
        strip.compactRow->removeWidget(strip.meter);
        if (strip.compactButtons) {
            if (strip.monitorButton)
                strip.compactButtons->removeWidget(strip.monitorButton);
            if (strip.muteButton)
                strip.compactButtons->removeWidget(strip.muteButton);
        }
        strip.meterColumn->removeItem(strip.compactRow);
        delete strip.compactRow; // deletes the button column with it
        // Clearing both pointers marks the strip as wide and keeps the next change from touching
        // deleted layouts.
        strip.compactRow = nullptr;
        strip.compactButtons = nullptr;
        // Meter at 1 and buttons at 2 restore the order below the top spacer. The second index is
        // only right once the meter is back in place.
        strip.meterColumn->insertWidget(1, strip.meter);
        if (strip.buttonsRow) {
            strip.buttonsRow->addWidget(strip.muteButton);
            if (strip.monitorButton)
                strip.buttonsRow->addWidget(strip.monitorButton);
            strip.meterColumn->insertLayout(2, strip.buttonsRow);
        }
    }
}

void MixerWindow::setCompactMode(bool compact)
{
    if (compact == m_compact)
        return;
    // Set before the strips are changed, because setShowShortTermLUFS near the end reads it to
    // decide whether labels may show.
    m_compact = compact;
    for (Strip &strip : m_strips) {
        // A rough setting for every strip, the master's label included; the setShowShortTermLUFS
        // call below settles which labels really show.
        strip.lufsLabel->setVisible(!compact);
        strip.gainSlider->setCompact(compact);
        strip.gainSlider->setMinimumHeight(compact ? 60 : 200);
        if (compact) {
            strip.meter->setMeterStyle(1);
            strip.meter->setBarWidth(6);
            strip.meter->setMonoMaxMode(true);
        } else {
            strip.meter->setBarWidth(8);
            strip.meter->setMeterStyle(strip.meter == m_ui->masterVUMeter ? 3 : 2);
            strip.meter->setMonoMaxMode(false);
        }
        layOutStrip(strip, compact);
        strip.topSpacer->changeSize(20, compact ? 2 : 30, QSizePolicy::Fixed, QSizePolicy::Fixed);
        strip.bottomSpacer->changeSize(20, compact ? 2 : 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
        strip.meterColumn->setSpacing(compact ? 2 : 10);
        // changeSize on a spacer already in a layout takes effect only after the layout is
        // invalidated.
        strip.meterColumn->invalidate();
    }
    m_ui->channelsLayout->setSpacing(compact ? 4 : 20);
    m_ui->channelsContentsLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->crossFaderGroupBox->setVisible(!compact);
    m_ui->mixerGroupBox->setTitle(compact ? QString() : tr("Audio Mixer"));
    setShowShortTermLUFS(m_settings->miscSettings.showShortTermLUFS);
    m_ui->channelsScrollArea->setMinimumHeight(compact ? 100 : 0);
}

QWidget *MixerWindow::takeMixerWidget()
{
    // Lends the group box out, once: a second call gives null until restoreMixerWidget has run.
    // The box is only taken out of this layout and remains a child of this window until the caller
    // places it elsewhere. The slots and accessors go on working, as they hold the widgets
    // directly.
    if (m_docked)
        return nullptr;
    layout()->removeWidget(m_ui->mixerGroupBox);
    m_docked = true;
    return m_ui->mixerGroupBox;
}

void MixerWindow::restoreMixerWidget()
{
    if (!m_docked)
        return;
    layout()->addWidget(m_ui->mixerGroupBox);
    // Adding the box to the layout makes it a child of this window again, and a change of parent
    // hides a widget, so it is shown explicitly. Neither lending nor restoring changes the compact
    // form; that stays a separate call.
    m_ui->mixerGroupBox->show();
    m_docked = false;
}

// ---- window geometry -----------------------------------------------------------------------

void MixerWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_docked)
        WindowPlacement::keepOnScreenWhenShown(this);
    // A show while the mixer is lent out does not use up the first-show handling, so the stored
    // geometry is still applied at the first show with the mixer inside.
    if (m_docked || m_firstShowHandled)
        return;
    m_firstShowHandled = true;
    const auto &misc = m_settings->miscSettings;
    const QByteArray &geometry = m_settings->mixerSettings.windowGeometry;
    // A remembered size wins and is not widened afterwards, even if it leaves strips to scroll to.
    if (misc.rememberWindowGeometry && !geometry.isEmpty()) {
        restoreGeometry(geometry);
        return;
    }
    // Deferred to the event loop, so that the strips have been laid out by the time the width is
    // measured.
    QTimer::singleShot(0, this, &MixerWindow::fitWidth);
}

// The width the strips need, from the content's own hint: under a window manager
// a resize lands later, and the scroll bar alone still tells of the width before it.
int MixerWindow::widthForEveryStrip() const
{
    QScrollArea *area = m_ui->channelsScrollArea;
    // Activating the layout brings a pending change into the size hint before it is read.
    if (QLayout *content = area->widget()->layout())
        content->activate();
    // The window width less the viewport width is what margins and frames take up. With a content
    // hint of 900, a window of 640 and a viewport of 600, the result is 900 + 40 = 940.
    return area->widget()->sizeHint().width() + width() - area->viewport()->width();
}

void MixerWindow::fitWidth()
{
    // No narrowing: a hint taken before the strips were laid out shrank the
    // window to half its width, Monitor and Master out of sight. Only the
    // widening passes change the width.
    QTimer::singleShot(0, this, [this] { widen(4); });
}

// One widening pass; the budget counts the passes left, this one included. Starting from 4 it runs
// at budgets 4, 3, 2 and 1 at most, and ends sooner once there is nothing left to scroll. The
// limit keeps it from repeating without end where the window cannot grow far enough.
void MixerWindow::widen(int budget)
{
    // The scroll bar's maximum is the number of pixels out of view, so zero means that every strip
    // fits.
    const int more = m_ui->channelsScrollArea->horizontalScrollBar()->maximum();
    if (more <= 0)
        return;
    // Takes the larger of two estimates, since either the scroll range or the content's hint may
    // lag behind. The height is kept.
    resize(std::max(width() + more, widthForEveryStrip()), height());
    WindowPlacement::keepOnScreen(this);
    // The next pass waits for the event loop, so it measures after this resize has had a chance to
    // take effect.
    if (budget >= 2)
        QTimer::singleShot(0, this, [this, budget] { widen(budget - 1); });
}

void MixerWindow::saveWindowGeometry()
{
    // While the mixer is lent out this window is an empty shell, and its size must not replace the
    // one stored for the full window.
    if (m_docked || !m_settings->miscSettings.rememberWindowGeometry)
        return;
    m_settings->mixerSettings.windowGeometry = saveGeometry();
}

void MixerWindow::closeEvent(QCloseEvent *event)
{
    // Saved before the base class handles the close, while the window still has its on-screen
    // geometry.
    saveWindowGeometry();
    QDialog::closeEvent(event);
}

// ---- settings ----------------------------------------------------------------------------

void MixerWindow::loadFromSettings()
{
    const auto &mixer = m_settings->mixerSettings;
    const QPair<QPushButton *, bool> mutes[] = { { m_ui->input1MuteButton, mixer.input1Muted },
        { m_ui->input2MuteButton, mixer.input2Muted }, { m_ui->playerMuteButton, mixer.playerMuted },
        { m_ui->orvixLinkMuteButton, mixer.remoteMuted },
        { m_ui->monitorMuteButton, mixer.monitorMuted },
        { m_ui->streamingMuteButton, mixer.streamingMuted },
        { m_ui->recordingMuteButton, mixer.recordingMuted } };
    // Uses the plain setter, so this has to run before connectControls. With the slots connected,
    // checking a monitor button would pass through onMonitorToggled, which clears the very flags
    // the next loop is reading.
    for (const auto &[button, checked] : mutes)
        button->setChecked(checked);
    for (int source = 0; source < SourceCount; ++source)
        monitorButton(source)->setChecked(*monitorFlag(source));
    // The pairs hold copies of the gains, so a write to the record while one slider is being set
    // cannot alter the values still to come.
    const QPair<SliderSpinBoxWidget *, double> gains[] = { { m_ui->input1GainSlider, mixer.input1Gain },
        { m_ui->input2GainSlider, mixer.input2Gain }, { m_ui->playerGainSlider, mixer.playerGain },
        { m_ui->orvixLinkGainSlider, mixer.remoteGain },
        { m_ui->streamingGainSlider, mixer.streamingGain },
        { m_ui->recordingGainSlider, mixer.recordingGain },
        { m_ui->monitorGainSlider, mixer.monitorGain }, { m_ui->masterGainSlider, mixer.masterGain } };
    for (const auto &[slider, gain] : gains)
        slider->setValue(gain);
    const float crossFader = mixer.crossFader;
    m_ui->crossFaderSlider->setFloatValue(crossFader);
    // Called by hand because the slider's signal is not connected yet at construction; without it
    // the two percentage labels would not reflect the stored position.
    crossFaderSlider_valueChanged(crossFader);
}

// The slots lack the on_ prefix, so setupUi does not connect them by name and these are their only
// connections from the widgets. Adding the prefix would make Qt connect them as well, and each
// change would arrive twice.
void MixerWindow::connectControls()
{
    connect(m_ui->input1MuteButton, &QPushButton::toggled, this, &MixerWindow::input1MuteButton_toggled);
    connect(m_ui->input2MuteButton, &QPushButton::toggled, this, &MixerWindow::input2MuteButton_toggled);
    connect(m_ui->playerMuteButton, &QPushButton::toggled, this, &MixerWindow::playerMuteButton_toggled);
    connect(m_ui->orvixLinkMuteButton, &QPushButton::toggled, this,
        &MixerWindow::orvixLinkMuteButton_toggled);
    connect(m_ui->monitorMuteButton, &QPushButton::toggled, this, &MixerWindow::monitorMuteButton_toggled);
    connect(m_ui->streamingMuteButton, &QPushButton::toggled, this,
        &MixerWindow::streamingMuteButton_toggled);
    connect(m_ui->recordingMuteButton, &QPushButton::toggled, this,
        &MixerWindow::recordingMuteButton_toggled);
    connect(m_ui->input1MonitorButton, &QPushButton::toggled, this,
        &MixerWindow::input1MonitorButton_toggled);
    connect(m_ui->input2MonitorButton, &QPushButton::toggled, this,
        &MixerWindow::input2MonitorButton_toggled);
    connect(m_ui->playerMonitorButton, &QPushButton::toggled, this,
        &MixerWindow::playerMonitorButton_toggled);
    connect(m_ui->orvixLinkMonitorButton, &QPushButton::toggled, this,
        &MixerWindow::orvixLinkMonitorButton_toggled);
    connect(m_ui->streamingMonitorButton, &QPushButton::toggled, this,
        &MixerWindow::streamingMonitorButton_toggled);
    connect(m_ui->recordingMonitorButton, &QPushButton::toggled, this,
        &MixerWindow::recordingMonitorButton_toggled);
    connect(m_ui->input1GainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::input1GainSlider_valueChanged);
    connect(m_ui->input2GainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::input2GainSlider_valueChanged);
    connect(m_ui->playerGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::playerGainSlider_valueChanged);
    connect(m_ui->orvixLinkGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::orvixLinkGainSlider_valueChanged);
    connect(m_ui->streamingGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::streamingGainSlider_valueChanged);
    connect(m_ui->recordingGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::recordingGainSlider_valueChanged);
    connect(m_ui->monitorGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::monitorGainSlider_valueChanged);
    connect(m_ui->masterGainSlider, &SliderSpinBoxWidget::valueChanged, this,
        &MixerWindow::masterGainSlider_valueChanged);
    connect(m_ui->crossFaderSlider, &FloatSlider::floatValueChanged, this,
        &MixerWindow::crossFaderSlider_valueChanged);
    for (const Strip &strip : std::as_const(m_strips)) {
        QLabel *label = strip.lufsLabel;
        // The label is the context object, so the connection ends with it and the captured pointer
        // is not used after the label is gone.
        connect(strip.meter, &VUMeterWidget::lufsUpdated, label,
            [label](float lufs) { label->setText(VUMeterWidget::lufsText(lufs)); });
    }
}
